/*
 * Answers questions about features that need no editor: input entities, the state and place of
 * feature dimensions, and the box around an object. The calls work on the node they are given and
 * keep nothing in between. Showing an object's dimensions is the one call here that changes the
 * model, and it does so in a single transaction.
 */
#include "service.h"

#include "annomodel/feature_dimension.h"
#include "apikit/early_return.h"
#include "cloudsvc/point_cloud_service.h"
#include "compmodel/point_clouds.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/feature_faces.h"
#include "dsgmodel/features/group_faces.h"
#include "modelquery/entity.h"
#include "objpaths/pathed_object.h"

// Nothing needs to be made ready here, which leaves the deletion a single step to undo.
HRESULT KxFeatureService::ApplyTwoFlagOperation(RDxNode& feature, bool, bool) {
  return feature.IsDeleted() ? E_FAIL : S_OK;
}

// No feature of this modeler consumes an entity, so an input is still what its handle names.
HRESULT KxFeatureService::FindInputEntity(const RSeIDed& feature, const MIxENTITY& input,
                                          MIxENTITY& entity) {
  // Only a live feature and a non-null input are asked for; whether the input belongs to the
  // feature is not tested.
  KX_REQUIRE(!feature.IsDeleted() && input, E_FAIL);
  entity = input;
  return S_OK;
}

HRESULT KxFeatureService::GetFeatureDimensionFlag(const UCxFeatureDimensionStateAttr& dimension,
                                                  bool& shown) {
  shown = dimension.IsShown();
  return S_OK;
}

HRESULT KxFeatureService::GetFeatureDimensionPoints(const UCxFeatureDimensionStateAttr& dimension,
                                                    std::vector<ZmGePoint3d>& points) {
  const auto* feature = KxMetaCast<RDxFeature>(dimension.OwnerNode());
  KX_REQUIRE(feature && dimension.GetFeatureDimReal(), E_FAIL);
  points = feature->LocateDimension(*dimension.GetFeatureDimReal());
  // An empty list counts as a failure, which is why GetFeatureDimensionPoint can take the front
  // and back untested.
  return points.empty() ? E_FAIL : S_OK;
}

HRESULT KxFeatureService::GetFeatureDimensionPoint(const UCxFeatureDimensionStateAttr& dimension,
                                                   ZmGePoint3d& point) {
  std::vector<ZmGePoint3d> points;
  KX_TRY(GetFeatureDimensionPoints(dimension, points));
  // A single point gives itself; of several, only the first and the last count.
  point = points.front().midwayTo(points.back());
  return S_OK;
}

HRESULT KxFeatureService::FeatureDimensionsOperation(const FBxPathedObject& feature) {
  const auto* node = KxMetaCast<RDxObject>(feature.StoredObject());
  KX_REQUIRE(node, E_FAIL);
  return node->Transact(L"Show Dimensions", [&] {
    for (UCxFeatureDimensionStateAttr* dimension : UCxFeatureDimensionsOf(*node)) {
      dimension->SetShown(true);
    }
  });
}

HRESULT KxFeatureService::GetRangeOfObject(const FBxPathedObject& object, ZmGePoint3d& minimum,
                                           ZmGePoint3d& maximum) {
  const auto* node = KxMetaCast<RDxNode>(object.StoredObject());
  KX_REQUIRE(node && !node->IsDeleted(), E_FAIL);
  if (KxIsA<RDxPointCloudHolder>(node))
    return KxGetPointCloudRange(object, minimum, maximum);
  // The box starts from the caller's two points, so they must hold values that may take part in
  // the result. A node that is neither a group nor a feature adds nothing to it and still
  // succeeds.
  ZmGeBoundBlock3d range{minimum, maximum};
  if (const auto* group = KxMetaCast<RDxBrowserCollector>(node)) {
    range.add(RDxKxUtil::GetBoundsOfGroup(*group));
  } else if (const auto* feature = KxMetaCast<RDxFeature>(node)) {
    range.add(RDxKxUtil::GetBoundsOf(RDxKxUtil::GetFacesOf(*feature)));
  }
  minimum = range.minPoint;
  maximum = range.maxPoint;
  return S_OK;
}
