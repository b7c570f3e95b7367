#pragma once

#include "basekit/guid.h"
#include "core/collection.h"
#include "features/base/feature_list.h"
#include "features/base/twin_feature.h"

struct Path;

class CKxPartFeatures;

// What the features hub of an assembly (assembly/features/hub/) lends the collections of each
// kind: the features of a kind by its number (RDxAssemblyFeatureKind), in browser order, and the
// one object of each.
class KxAssemblyFeatureLists {
 public:
  virtual HRESULT CollectFeaturesOfKind(LONG kind, RDxNodes& features) = 0;
  // A kind that has no number there, by its class's `g_guid`, as client features.
  virtual HRESULT CollectFeaturesOfClass(const UTxGUID& kind, RDxNodes& features) = 0;
  virtual HRESULT GetFeatureObject(RDxNode* feature, IKxComponentOccurrence* context, REFIID iid,
                                   void** result) = 0;

 protected:
  ~KxAssemblyFeatureLists() = default;
};

// Where the collection of a kind stands: in the features of a part or in those of an assembly.
// What it lists and how it wraps differ with the hub that owns it; the kind's own members, its
// `Add` among them, are written once over this.
class KxTwinCollectionSide {
 public:
  virtual bool IsPart() const = 0;
  // The features of the kind, in the order of the browser.
  virtual HRESULT ListFeatures(RDxNodes& features) = 0;
  // The feature's object, seen directly.
  virtual HRESULT WrapFeature(RDxNode* feature, REFIID iid, void** result) = 0;

 protected:
  ~KxTwinCollectionSide() = default;
};

// In the features of a part.
class KxPartCollectionSide final : public KxTwinCollectionSide {
 public:
  KxPartCollectionSide(CKxPartFeatures* hub, const UTxGUID& kind) : hub_(hub), kind_(kind) {}

  CKxPartFeatures* Hub() const { return hub_; }
  bool IsPart() const override { return true; }
  HRESULT ListFeatures(RDxNodes& features) override;
  HRESULT WrapFeature(RDxNode* feature, REFIID iid, void** result) override;

 private:
  CKxPartFeatures* hub_;
  UTxGUID kind_;
};

// In the features of an assembly, for a kind by its number; 0 for a kind that the assembly's
// features do not list by number, which they list by its class.
class KxAssemblyCollectionSide final : public KxTwinCollectionSide {
 public:
  KxAssemblyCollectionSide(KxAssemblyFeatureLists* hub, LONG kind, const UTxGUID& guid)
      : hub_(hub), kind_(kind), guid_(guid) {}

  bool IsPart() const override { return false; }
  HRESULT ListFeatures(RDxNodes& features) override;
  HRESULT WrapFeature(RDxNode* feature, REFIID iid, void** result) override;

 private:
  KxAssemblyFeatureLists* hub_;
  LONG kind_;
  UTxGUID guid_;
};

// The side for a hub: a part's features hub, or else an assembly's.
CKxPartFeatures* KxAsPartFeaturesHub(KxObject& hub);
KxAssemblyFeatureLists* KxAsAssemblyFeaturesHub(KxObject& hub);
// A path that the hub makes of a client's curve, whichever hub it is.
HRESULT KxCreatePathOnHub(KxObject& hub, IDispatch* curve, Path** result);

// The number under which an assembly's features know a kind: `Kind::kAssemblyKind` where the
// kind has one, else 0.
template <class Kind>
constexpr LONG KxAssemblyKindOf() {
  if constexpr (requires { Kind::kAssemblyKind; }) {
    return static_cast<LONG>(Kind::kAssemblyKind);
  } else {
    return 0;
  }
}

// The collection of the features of a twin kind, made from `Kind` (a class with a `g_guid`) and
// owned by the hub of a part or an assembly. The kind adds its `TypeCode` and its own members:
//
//   class CKxFinishFeatures final
//       : public KxTwinFeatureCollection<FinishFeatures, FinishFeature, CMxFinishConstraint> {
//     ...
//     KX_TRY(GetFeatureService(service));
//     KX_TRY(service->Finishes().CreateFinish(record, feature));
//     return WrapNewFeature(feature, result);
//
// The hub keeps it while clients hold it (KxKeep::kWhileInUse), and it keeps the hub alive.
template <class Automation, class ItemInterface, class Kind>
class KxTwinFeatureCollection
    : public KxFeatureList<KxAutomation<KxObject, Automation>, ItemInterface> {
 public:
  explicit KxTwinFeatureCollection(KxObject& hub)
      : KxTwinFeatureCollection::KxFeatureList(hub),
        part_(KxAsPartFeaturesHub(hub), Kind::g_guid),
        assembly_(KxAsAssemblyFeaturesHub(hub), KxAssemblyKindOf<Kind>(), Kind::g_guid),
        side_(KxAsPartFeaturesHub(hub) ? static_cast<KxTwinCollectionSide*>(&part_) : &assembly_) {}

 protected:
  KxTwinCollectionSide& Side() const { return *side_; }
  // Null on the side of an assembly.
  CKxPartFeatures* PartHub() const { return part_.Hub(); }
  // The one test of a member that a part's collection has and an assembly's refuses: S_OK on
  // the side of a part, `refusal` on that of an assembly, before the member reads anything.
  HRESULT OnlyInPart(HRESULT refusal) const { return Side().IsPart() ? S_OK : refusal; }

  // E_FAIL without a factory, or for one that has no document.
  HRESULT GetFactory(CCalvoraPvtFactory*& factory) {
    factory = this->Factory();
    return KxHasDocument(factory) ? S_OK : E_FAIL;
  }
  HRESULT GetFeatureService(IKxFeatureService*& service) {
    return KxGetFeatureServiceOf(this->Factory(), service);
  }

  // The end of every Add member.
  HRESULT WrapNewFeature(RDxNode* feature, ItemInterface** result, HRESULT whenMissing = E_FAIL) {
    return feature ? WrapItem(feature, result) : whenMissing;
  }

  HRESULT ListItems(RDxNodes& features) override { return side_->ListFeatures(features); }

  HRESULT WrapItem(RDxNode* const& feature, ItemInterface** result) override {
    return side_->WrapFeature(feature, KX_IID_AND_OUT(result));
  }

 private:
  KxPartCollectionSide part_;
  KxAssemblyCollectionSide assembly_;
  KxTwinCollectionSide* side_;
};
