#pragma once

#include "core/factory/private_factory.h"
#include "dsgmodel/feature.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "features/hub/part_features.h"

// The features of a part that are made from one of `Templates`, each a class with a `g_guid`.
// A kind's collection adds its `TypeCode` and its Add members:
//
//   class CKxGrooveFeatures final
//       : public KxFeatureCollection<GrooveFeatures, GrooveFeature, RDxGroove> {
//     ...
//     KX_TRY(GetFeatureCreator(creator));
//     KX_TRY(creator->Grooves().CreateGroove(inputs, feature));
//     return WrapNewFeature(feature, result);
template <class Automation, class ItemInterface, class... Templates>
class KxFeatureCollection
    : public KxFeatureList<KxAutomation<KxObject, Automation>, ItemInterface> {
 public:
  explicit KxFeatureCollection(CKxPartFeatures& hub) : KxFeatureCollection::KxFeatureList(hub) {}

 protected:
  CKxPartFeatures& Hub() const { return this->template OwnerAs<CKxPartFeatures>(); }

  HRESULT GetFeatureCreator(IKxFeatureCreator*& creator) const {
    return Hub().GetFeatureCreator(creator);
  }
  HRESULT GetFeatureService(IKxFeatureService*& service) const {
    return Hub().Factory()->GetFeatureService(service);
  }

  // The end of every Add member.
  HRESULT WrapNewFeature(RDxNode* feature, ItemInterface** result, HRESULT whenMissing = E_FAIL) {
    return feature ? WrapItem(feature, result) : whenMissing;
  }

  HRESULT ListItems(RDxNodes& features) override {
    for (const UTxGUID& kind : {Templates::g_guid...}) {
      RDxNodes ofKind;
      KX_REQUIRE(SUCCEEDED(Hub().Lists().CollectFragmentFeaturesOfType(kind, ofKind)), E_FAIL);
      features.insert(features.end(), ofKind.begin(), ofKind.end());
    }
    return S_OK;
  }

  HRESULT WrapItem(RDxNode* const& feature, ItemInterface** result) override {
    return Hub().GetFeatureObject(feature, nullptr, KX_IID_AND_OUT(result));
  }
};
