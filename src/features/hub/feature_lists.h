#pragma once

#include <map>
#include <optional>

#include "basekit/guid.h"
#include "objstore/observer.h"
#include "paramcore/node.h"

class CCalvoraPvtFactory;
class RDxComplexTemplate;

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

  HRESULT GetComponent(RDxComplexTemplate*& component) const;
  HRESULT CollectAllFeatures(const RDxComplexTemplate& component, RDxNodes& features) const;

  CCalvoraPvtFactory& factory_;
  Cache cache_;
  std::optional<PartFeaturesTxnObserver> observer_;
};
