/*
 * Lists the dimensions of a feature and gives each an object of its own. ListItems gathers
 * dimension nodes from the feature, or from the member features when the owner is a group.
 * WrapItem turns a node into its object through GetOrCreateDimensionObject, which draws on a cache
 * and refuses to be re-entered for the same dimension. The owner feature supplies the occurrence
 * that the dimension objects are seen through.
 */
#include "features/dimensions/feature_dimensions.h"

#include <algorithm>

#include "compmodel/client_feature.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/direct_feature.h"
#include "featsvc/feature_service.h"
#include "features/base/part_feature_base.h"
#include "features/dimensions/feature_dimension.h"
#include "objpaths/pathed_object.h"

namespace {

// The features whose dimensions count as those of `owner`.
HRESULT GetDimensionedFeatures(const CKxPartFeatureBase& owner, RDxNodes& features) {
  // A group's dimensions are those of the features gathered under it.
  const RDxBrowserCollector* group = owner.NodeAs<RDxClientFeature>();
  // The owner is tried as a client feature first and as a direct feature second; one that is
  // neither falls through to the single-feature case below.
  if (!group) {
    group = owner.NodeAs<RDxDirectFeature>();
  }
  if (group) {
    features = group->GetChildren();
    // Children of other kinds are dropped: a group of three children, two of them features, leaves
    // two nodes. A group without features leaves an empty list, which is no error.
    std::erase_if(features, [](const RDxNode* child) { return !KxIsA<RDxFeature>(child); });
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  KX_TRY(owner.GetFeature(feature));
  features = {feature};
  return S_OK;
}

}  // namespace

CKxFeatureDimensions::CKxFeatureDimensions(CKxPartFeatureBase& feature) : KxCollection(feature) {}

CKxFeatureDimensions::~CKxFeatureDimensions() = default;

CKxPartFeatureBase& CKxFeatureDimensions::Feature() const {
  return OwnerAs<CKxPartFeatureBase>();
}

HRESULT CKxFeatureDimensions::GetOrCreateDimensionObject(UCxFeatureDimensionStateAttr& dimension,
                                                         REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  // A request that comes back here for the same dimension, by way of the private factory, would
  // never end.
  KX_REQUIRE(std::ranges::find(underWay_, &dimension) == underWay_.end(), E_FAIL);
  underWay_.push_back(&dimension);
  const HRESULT made = MakeDimensionObject(dimension, iid, result);
  // The entry goes whether or not the making succeeded. Left behind, it would make each later
  // request for this dimension fail.
  std::erase(underWay_, &dimension);
  return made;
}

HRESULT CKxFeatureDimensions::MakeDimensionObject(UCxFeatureDimensionStateAttr& dimension,
                                                  REFIID iid, void** result) {
  return KxHandOut(dimensions_.GetOrCreate(&dimension, *this, &dimension, Feature().Occurrence()),
                   iid, result);
}

HRESULT CKxFeatureDimensions::ApplyDimensionsOperation() {
  IKxFeatureService* service = nullptr;
  FBxPathedObject feature;
  // Trouble in reaching the service or the path is reported as E_FAIL, whatever its own code was;
  // the result of the operation itself passes through unchanged.
  KX_REQUIRE(SUCCEEDED(Factory()->GetFeatureService(service)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(Feature().GetPathedObject(&feature)), E_FAIL);
  return service->FeatureDimensionsOperation(feature);
}

HRESULT CKxFeatureDimensions::ListItems(Entries& dimensions) {
  RDxNodes features;
  KX_TRY(GetDimensionedFeatures(Feature(), features));
  for (const RDxNode* feature : features) {
    for (UCxFeatureDimensionStateAttr* dimension : UCxFeatureDimensionsOf(*feature)) {
      // A dimension whose parameter was deleted has nothing left to show.
      const RDxReal* parameter = dimension->GetFeatureDimReal();
      // Internal parameters are passed over too. Of three dimensions, one without a parameter and
      // one with an internal parameter, a single entry is listed.
      if (parameter && !parameter->IsInternalParameter()) {
        dimensions.push_back(dimension);
      }
    }
  }
  return S_OK;
}

HRESULT CKxFeatureDimensions::WrapItem(UCxFeatureDimensionStateAttr* const& dimension,
                                       FeatureDimension** result) {
  return GetOrCreateDimensionObject(*dimension, KX_IID_AND_OUT(result));
}

KxItemRules CKxFeatureDimensions::ItemRules() const {
  return {.names = KxNameMatch::kExact, .outOfRange = E_FAIL, .unknownName = E_FAIL};
}

KxItemNames CKxFeatureDimensions::NamesOf(UCxFeatureDimensionStateAttr* const& dimension) {
  const RDxReal* parameter = dimension->GetFeatureDimReal();
  // A dimension goes by the name of its parameter; without one it has no names, which is not
  // treated as a failure.
  return parameter ? KxItemNames{parameter->GetName()} : KxItemNames();
}
