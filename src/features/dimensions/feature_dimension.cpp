/*
 * Answers a client's questions about one dimension of a feature. The parameter, point and flag
 * queries fetch the dimension's node on each call, and the point and flag queries then go on to
 * the feature service. When the dimension is seen through an occurrence, points are moved by the
 * context transform before they are handed out. The parent feature comes from the owning
 * collection, not from the node.
 */
#include "features/dimensions/feature_dimension.h"

#include "apikit/object_collection.h"
#include "apikit/occurrence.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "featsvc/feature_service.h"
#include "features/base/part_feature_base.h"
#include "features/dimensions/feature_dimensions.h"
#include "geomlib/matrix.h"
#include "idl/geometry.h"
#include "objpaths/pathed_object.h"
#include "parameters/parameter_object.h"

HRESULT CKxFeatureDimension::GetParentFeature(PartFeature** result) {
  return KxHandOut(&OwnerAs<CKxFeatureDimensions>().Feature(), result);
}

HRESULT CKxFeatureDimension::GetParameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  UCxFeatureDimensionStateAttr* dimension = nullptr;
  KX_TRY(GetNode(dimension));
  // The node can stand without its parameter; there is then nothing to wrap, and the call fails.
  KX_REQUIRE(dimension->GetFeatureDimReal(), E_FAIL);
  return KxGetParameterObject(*Factory(), dimension->GetFeatureDimReal(), result);
}

HRESULT CKxFeatureDimension::GetDimensionPoint(Point** result) {
  KX_CLEAR_OUT(result);
  UCxFeatureDimensionStateAttr* dimension = nullptr;
  IKxFeatureService* service = nullptr;
  ZmGePoint3d point;
  KX_TRY(BeginQuery(dimension, service));
  KX_TRY(service->GetFeatureDimensionPoint(*dimension, point));
  return MakeSeenPoint(point, result);
}

HRESULT CKxFeatureDimension::GetDimensionPoints(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  UCxFeatureDimensionStateAttr* dimension = nullptr;
  IKxFeatureService* service = nullptr;
  std::vector<ZmGePoint3d> points;
  KX_TRY(BeginQuery(dimension, service));
  KX_TRY(service->GetFeatureDimensionPoints(*dimension, points));

  KxObjectList objects;
  for (const ZmGePoint3d& point : points) {
    CComPtr<Point> object;
    // One failed point ends the whole call. The result is still null at that time, since the
    // collection is made only after the loop.
    KX_TRY(MakeSeenPoint(point, &object));
    objects.emplace_back(object.p);
  }
  return KxCreate<CKxObjectCollection>(result, objects);
}

HRESULT CKxFeatureDimension::GetDimensionFlag(VARIANT_BOOL* shown) {
  KX_CLEAR_OUT(shown);
  UCxFeatureDimensionStateAttr* dimension = nullptr;
  IKxFeatureService* service = nullptr;
  bool flag = false;
  KX_TRY(BeginQuery(dimension, service));
  KX_TRY(service->GetFeatureDimensionFlag(*dimension, flag));
  return KxGetFlag(flag, shown);
}

HRESULT CKxFeatureDimension::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  UCxFeatureDimensionStateAttr* dimension = nullptr;
  KX_TRY(GetNode(dimension));
  // The path stays empty for a dimension seen directly; only one seen through an occurrence
  // carries the way to it.
  FBxPath path;
  if (InContext()) {
    KX_TRY(Occurrence()->GetPath(&path));
  }
  *result = FBxPathedObject(FBxIDedObject(dimension), std::move(path));
  return S_OK;
}

HRESULT CKxFeatureDimension::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  UCxFeatureDimensionStateAttr* dimension = nullptr;
  KX_TRY(GetNode(dimension));
  // No path is given even when this object has an occurrence, so the factory is asked for the
  // dimension itself and not for the view of it in an assembly.
  return Factory()->GetObjectFromPathedObject(FBxPathedObject(FBxIDedObject(dimension)),
                                              KX_IID_AND_OUT(result));
}

HRESULT CKxFeatureDimension::BeginQuery(UCxFeatureDimensionStateAttr*& dimension,
                                        IKxFeatureService*& service) {
  KX_TRY(GetNode(dimension));
  return Factory()->GetFeatureService(service);
}

// The point comes by value, so the transform changes a copy and the caller's point keeps its
// coordinates.
HRESULT CKxFeatureDimension::MakeSeenPoint(ZmGePoint3d point, Point** result) {
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    point.transformBy(transform);
  }
  return KxMakeTransient(Factory(), point, result);
}

HRESULT CKxFeatureDimension::GetCompanionObject(Companion** result) {
  return GetCompanion(result);
}
