#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "basekit/guid.h"
#include "core/model/kept_browser_walk.h"
#include "objstore/observer.h"
#include "paramcore/node.h"

class CCalvoraPvtFactory;
class RDxComplexTemplate;
class RDxFragment;
class RDxPart;
class RSeIDed;

// Stands for every kind of feature together.
inline constexpr UTxGUID kAllFeatureKinds = {};

// The features of a part by kind, remembered until the model changes. A kind is the id of a
// template, or the `g_guid` of a class of collector.
class KxFeatureLists {
 public:
  explicit KxFeatureLists(CCalvoraPvtFactory& factory) : factory_(factory) {}

  // One kind comes in order of creation the first time, and in the browser's order from then on.
  HRESULT CollectFragmentFeaturesOfType(const UTxGUID& kind, RDxNodes& features);
  // Only those that are made from a template, in order of creation. Nothing is remembered.
  HRESULT CollectPartFeaturesOfType(const UTxGUID& kind, RDxNodes& features) const;

 private:
  // A kind's features as first listed, put into the browser's order when it is first read back:
  // a part that changes after every listing never pays for the sort.
  struct Listed {
    RDxNodes features;
    bool inBrowserOrder = false;
  };
  using Cache = std::map<UTxGUID, Listed>;

  // Empties the cache whenever a transaction of the part ends.
  class PartFeaturesTxnObserver final : public RSeTxdSubjNonTxdObserver {
   public:
    PartFeaturesTxnObserver(const RSeIDed& part, Cache& cache)
        : RSeTxdSubjNonTxdObserver(part), cache_(cache) {}

   private:
    void OnChanged() noexcept override { cache_.clear(); }

    Cache& cache_;
  };

  // Every feature of a part, kept from one read to the next. A kept walk of the browser picks the
  // listed features and the kinds found by walking, in the browser's order; whether a node is
  // listed is kept for each node, and read anew only for the nodes that the store stamped since:
  // the node itself, an entry of its, or an attribute of its. It lists the part anew where it
  // cannot follow the stamps, where a feature's standing rests on more than its own fields (under a
  // sheet-metal parent, a derived surface), and where a listed feature stands at no entry of its
  // own or is listed twice, as a feature and as a kind found by walking.
  class KeptListing {
   public:
    KeptListing() = default;
    KeptListing(const KeptListing&) = delete;
    KeptListing& operator=(const KeptListing&) = delete;

    // In the browser's order, as `CollectFragmentFeaturesOfType` lists every kind.
    void List(const RDxPart& part, RDxNodes& features);

   private:
    struct Standing {
      bool listed = false;
      // Whether only a change of its own, its entries' or its attributes' moves `listed`.
      bool followed = true;
    };

    void ListAnew(const RDxPart& part, const RDxFragment& fragment, RDxNodes& features);
    bool Follow(const RDxPart& part, const RDxFragment& fragment,
                std::span<const RSeIDed* const> stamped, std::vector<const RDxNode*>& changed);
    bool Picks(const RDxNode& node);
    const Standing& StandingOf(const RDxPart& part, const RDxNode& node);

    std::optional<KxKeptBrowserWalk> walk_;
    bool kept_ = false;
    const RDxPart* part_ = nullptr;
    KxStampMark mark_;
    std::size_t listed_ = 0;
    std::unordered_map<const RDxNode*, Standing> standings_;
  };

  HRESULT GetComponent(RDxComplexTemplate*& component) const;

  CCalvoraPvtFactory& factory_;
  Cache cache_;
  KeptListing all_;
  std::optional<PartFeaturesTxnObserver> observer_;
};
