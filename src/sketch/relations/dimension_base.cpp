#include "sketch/relations/dimension_base.h"

#include <utility>
#include <vector>

#include "apikit/get_value.h"
#include "apikit/object_collection.h"
#include "core/factory/private_factory.h"
#include "core/model/dependencies.h"
#include "core/transient.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/feature_library.h"
#include "dsgmodel/sketch/distance_dimension2.h"
#include "idl/geometry.h"
#include "idl/parameters/parameter.h"
#include "objstore/services.h"
#include "sketchsvc/dimension_operations.h"
#include "sketchsvc/sketch_service.h"

namespace {

// Whether a feature placed from a library is built on the sketch. Each feature's answer replaces
// the one before, so the last of them decides.
bool FeedsLibraryFeature(const RDxPlanarSketch& sketch) {
  const IFxFeatExtLibUtil* library = KxGetStaticInterface<IFxFeatExtLibUtil>();
  RDxNodeSet dependents;
  bool fromLibrary = false;
  if (SUCCEEDED(KxCollectDependents(&sketch, dependents))) {
    for (const RDxNode* dependent : dependents) {
      if (const auto* feature = KxMetaCast<RDxFeature>(dependent)) {
        fromLibrary = library && library->IsLibraryFeature(*feature);
      }
    }
  }
  return fromLibrary;
}

}  // namespace

template <class Operation, class... Arguments>
HRESULT CKxSketchDimensionBase::Call(Operation operation, Arguments&&... arguments) {
  RDxDimension2* dimension = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(GetNodeAndService(dimension, service));
  return (service->Dimensions().*operation)(*dimension, std::forward<Arguments>(arguments)...);
}

HRESULT CKxSketchDimensionBase::get_Position(Point2d** result) {
  KX_CLEAR_OUT(result);
  RDxDimension2* dimension = nullptr;
  KX_TRY(GetNode(dimension));
  return KxMakeTransient(Factory(), dimension->GetDisplay().textPosition, result);
}

HRESULT CKxSketchDimensionBase::put_Position(Point2d* value) {
  ZmGePoint2d position;
  KX_TRY(KxReadTransient(value, position));
  return Call(&IKxSketchDimensionOperations::SetTextPosition, position);
}

HRESULT CKxSketchDimensionBase::get_Driven(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxDimension2* dimension = nullptr;
  KX_TRY(GetNodeWithParameter(dimension));
  return KxGetFlag(dimension->IsDriven(), value);
}

HRESULT CKxSketchDimensionBase::put_Driven(VARIANT_BOOL value) {
  RDxDimension2* dimension = nullptr;
  KX_TRY(GetNodeWithParameter(dimension));
  const bool driven = value != VARIANT_FALSE;
  return driven == dimension->IsDriven() ? S_OK
                                         : Call(&IKxSketchDimensionOperations::SetDriven, driven);
}

HRESULT CKxSketchDimensionBase::get_Parameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxDimension2* dimension = nullptr;
  KX_TRY(GetNodeWithParameter(dimension));
  RDxReal* parameter = dimension->GetParameter();
  if (parameter->IsInternalParameter()) {
    RDxPlanarSketch* sketch = nullptr;
    KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
    KX_REQUIRE(!FeedsLibraryFeature(*sketch), S_OK);
  }
  return Factory()->GetObjectFromRef(parameter, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchDimensionBase::GetNodeWithParameter(RDxDimension2*& dimension) const {
  KX_TRY(GetNode(dimension));
  return dimension->GetParameter() ? S_OK : E_FAIL;
}

HRESULT CKxSketchDimensionBase::get_Value(double* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  return Call(&IKxSketchDimensionOperations::GetValue, *value);
}

HRESULT CKxSketchDimensionBase::put_Value(double value) {
  return Call(&IKxSketchDimensionOperations::SetValue, value);
}

HRESULT CKxSketchDimensionBase::get_DimensionFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxDimension2* dimension = nullptr;
  KX_TRY(GetNode(dimension));
  return KxGetFlag(dimension->GetDisplay().flag, value);
}

HRESULT CKxSketchDimensionBase::put_DimensionFlag(VARIANT_BOOL value) {
  return Call(&IKxSketchDimensionOperations::SetDimensionFlag, value != VARIANT_FALSE);
}

HRESULT CKxSketchDimensionBase::get_SecondPoint(Point2d** result) {
  KX_CLEAR_OUT(result);
  std::vector<ZmGePoint2d> places;
  KX_TRY(Call(&IKxSketchDimensionOperations::GetPlaces, places));
  return KxMakeTransient(Factory(), places.back(), result);
}

HRESULT CKxSketchDimensionBase::get_PointList(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  std::vector<ZmGePoint2d> places;
  KX_TRY(Call(&IKxSketchDimensionOperations::GetPlaces, places));
  KxObjectList points;
  for (const ZmGePoint2d& place : places) {
    KX_TRY(KxMakeTransient(Factory(), place, &points.emplace_back()));
  }
  return KxCreate<CKxObjectCollection>(result, std::move(points));
}

HRESULT CKxSketchDimensionBase::get_IsLinearDiametric(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxDistanceDimension2* distance = nullptr;
  KX_TRY(GetNode(distance));
  return KxGetFlag(distance->IsLinearDiametric(), value);
}

HRESULT CKxSketchDimensionBase::GetTangencyPoint(std::size_t position, Point2d** result) {
  KX_CLEAR_OUT(result);
  RDxDistanceDimension2* distance = nullptr;
  KX_TRY(GetNode(distance));
  const std::optional<ZmGePoint2d> point = distance->GetTangencyPoint(position);
  return point ? KxMakeTransient(Factory(), *point, result) : E_FAIL;
}

HRESULT CKxSketchDimensionBase::ApplyDistanceDimensionOperation() {
  return Call(&IKxSketchDimensionOperations::Remeasure);
}
