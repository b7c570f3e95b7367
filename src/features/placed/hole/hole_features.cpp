#include "features/placed/hole/hole_features.h"

#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/value_or_text.h"
#include "core/not_yet_available.h"
#include "featsvc/placed/hole_operations.h"
#include "features/extents/extent.h"
#include "features/placed/hole/hole_feature.h"
#include "idl/collections.h"
#include "idl/geometry.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"

namespace {

// The older members take a flag for a flat drill point or an angled one.
VARIANT DrillPointOfFlag(VARIANT_BOOL flat) {
  VARIANT code = {};
  code.vt = VT_I4;
  code.lVal = flat != VARIANT_FALSE ? kFlatDrillPoint : kAngledDrillPoint;
  return code;
}

HRESULT ReadShape(RDxHoleTypeEnum kind, const VARIANT* first, const VARIANT* second,
                  KxHoleShape& shape) {
  shape.kind = kind;
  if (kind == RDxHoleTypeEnum::kPlain) {
    return S_OK;
  }
  KX_TRY(KxReadValueOrText(*first, kHostValueRules, shape.boreDiameter));
  return KxReadValueOrText(*second, kHostValueRules, shape.boreValue);
}

HRESULT ReadDrillPoint(const VARIANT& drillPointType, const VARIANT& angle, KxHoleExtent& extent) {
  KX_TRY(KxVariantToHoleEnum(drillPointType, extent.drillPointType));
  if (extent.drillPointType == kFlatDrillPoint ||
      extent.drillPointType == kFlatWithRadiusDrillPoint) {
    return S_OK;
  }
  return KxReadDrillPointAngle(angle, extent.drillPointAngle);
}

// A planar face or a work plane.
HRESULT CheckPlacementPlane(IDispatch* plane) {
  if (const CComQIPtr<Face> face = plane) {
    SurfaceTypeEnum type = {};
    KX_TRY(face->get_SurfaceType(&type));
    return type == kPlaneSurface ? S_OK : E_INVALIDARG;
  }
  return KxAnswers(plane, kWorkPlaneId) ? S_OK : E_INVALIDARG;
}

// E_INVALIDARG unless it is an edge along a curve of the type.
HRESULT CheckEdge(IDispatch* edge, CurveTypeEnum curve) {
  const CComQIPtr<Edge> read = edge;
  KX_REQUIRE(read, E_INVALIDARG);
  CurveTypeEnum type = {};
  KX_TRY(read->get_CurveType(&type));
  return type == curve ? S_OK : E_INVALIDARG;
}

}  // namespace

HRESULT KxDecodeHolePlacement(IDispatch* placement, KxHolePlacementRecord& record) {
  KX_REQUIRE(placement, E_INVALIDARG);
  record = {};
  if (!KxAnswers(placement, IidOf<IEnumUnknown>())) {
    // Placement definitions are read by what they describe, which no class serves yet.
    return KxNotYetAvailable("holes");
  }
  KxObjectList items;
  KX_TRY(KxCollectItems(placement, items));
  for (IUnknown* item : items) {
    const auto* point = KxMetaCast<RDxPoint2>(KxGetInternalObject(item));
    KX_REQUIRE(KxAnswers(item, kSketchPointId) && point, E_INVALIDARG);
    record.points.emplace_back(point);
  }
  KX_REQUIRE(!record.points.empty(), E_INVALIDARG);
  record.kind = 0;
  return S_OK;
}

HRESULT CKxHoleFeatures::ListItems(RDxNodes& features) {
  RDxNodes all;
  KX_TRY(KxFeatureCollection::ListItems(all));
  for (RDxNode* node : all) {
    const auto* feature = KxMetaCast<RDxFeature>(node);
    if (feature && !RDxHoleUtil::IsSlotFeature(*feature)) {
      features.push_back(node);
    }
  }
  return S_OK;
}

HRESULT CKxHoleFeatures::Create(KxHoleInputs& inputs, HoleFeature** result) {
  IKxFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(GetFeatureService(service)) && service, E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  RDxFeature* hole = nullptr;
  KX_TRY(service->Holes().CreateHole(*root, inputs, hole));
  return WrapNewFeature(hole, result);
}

HRESULT CKxHoleFeatures::AddDistanceHole(RDxHoleTypeEnum shape, IDispatch* placement,
                                         const VARIANT& diameter, const VARIANT& depth,
                                         LONG direction, const VARIANT* first,
                                         const VARIANT* second, const VARIANT& drillPointType,
                                         const VARIANT& angle, HoleFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(placement, E_INVALIDARG);
  KxHoleInputs inputs;
  KX_TRY(KxDecodeHolePlacement(placement, inputs.placement));
  inputs.extent.termination = RDxTerminationEnum::kDistance;
  inputs.extent.direction = direction;
  KX_TRY(ReadDrillPoint(drillPointType, angle, inputs.extent));
  KX_TRY(KxReadValueOrText(diameter, kHostValueRules, inputs.diameter));
  KX_TRY(KxReadValueOrText(depth, kHostValueRules, inputs.extent.depth));
  KX_TRY(ReadShape(shape, first, second, inputs.shape));
  return Create(inputs, result);
}

HRESULT CKxHoleFeatures::AddToHole(RDxHoleTypeEnum shape, IDispatch* placement,
                                   const VARIANT& diameter, IDispatch* termination,
                                   VARIANT_BOOL terminationFlag, const VARIANT* first,
                                   const VARIANT* second, const VARIANT& drillPointType,
                                   const VARIANT& angle, HoleFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(placement, E_INVALIDARG);
  KxHoleInputs inputs;
  KX_TRY(KxDecodeHolePlacement(placement, inputs.placement));
  KX_REQUIRE(KxIsTerminationInDocument(termination, Factory()->DocumentSupport()), E_INVALIDARG);
  inputs.extent.termination = RDxTerminationEnum::kTo;
  inputs.extent.flag = terminationFlag != VARIANT_FALSE;
  KX_TRY(KxReadFaceOrPlaneEnd(nullptr, termination, inputs.extent.to));
  KX_TRY(ReadDrillPoint(drillPointType, angle, inputs.extent));
  KX_TRY(KxReadValueOrText(diameter, kHostValueRules, inputs.diameter));
  KX_TRY(ReadShape(shape, first, second, inputs.shape));
  return Create(inputs, result);
}

HRESULT CKxHoleFeatures::AddThroughAllHole(RDxHoleTypeEnum shape, IDispatch* placement,
                                           const VARIANT& diameter, LONG direction,
                                           const VARIANT* first, const VARIANT* second,
                                           HoleFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(placement, E_INVALIDARG);
  KxHoleInputs inputs;
  KX_TRY(KxDecodeHolePlacement(placement, inputs.placement));
  inputs.extent.termination = RDxTerminationEnum::kThroughAll;
  inputs.extent.direction = direction;
  KX_TRY(KxReadValueOrText(diameter, kHostValueRules, inputs.diameter));
  KX_TRY(ReadShape(shape, first, second, inputs.shape));
  return Create(inputs, result);
}

HRESULT CKxHoleFeatures::AddDistanceHole1(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                          LONG direction, VARIANT drillPointType, VARIANT angle,
                                          HoleFeature** result) {
  return AddDistanceHole(RDxHoleTypeEnum::kPlain, placement, diameter, depth, direction, nullptr,
                         nullptr, drillPointType, angle, result);
}

HRESULT CKxHoleFeatures::AddToHole1(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                                    VARIANT_BOOL terminationFlag, VARIANT drillPointType,
                                    VARIANT angle, HoleFeature** result) {
  return AddToHole(RDxHoleTypeEnum::kPlain, placement, diameter, termination, terminationFlag,
                   nullptr, nullptr, drillPointType, angle, result);
}

HRESULT CKxHoleFeatures::AddThroughAllHole1(IDispatch* placement, VARIANT diameter, LONG direction,
                                            HoleFeature** result) {
  return AddThroughAllHole(RDxHoleTypeEnum::kPlain, placement, diameter, direction, nullptr,
                           nullptr, result);
}

HRESULT CKxHoleFeatures::AddThroughAllHole2(IDispatch* placement, VARIANT diameter, LONG direction,
                                            VARIANT value1, VARIANT value2, HoleFeature** result) {
  return AddThroughAllHole(RDxHoleTypeEnum::kCounterbore, placement, diameter, direction, &value1,
                           &value2, result);
}

HRESULT CKxHoleFeatures::AddThroughAllHole3(IDispatch* placement, VARIANT diameter, LONG direction,
                                            VARIANT value1, VARIANT value2, HoleFeature** result) {
  return AddThroughAllHole(RDxHoleTypeEnum::kCountersink, placement, diameter, direction, &value1,
                           &value2, result);
}

HRESULT CKxHoleFeatures::AddThroughAllHole4(IDispatch* placement, VARIANT diameter, LONG direction,
                                            VARIANT value1, VARIANT value2, HoleFeature** result) {
  return AddThroughAllHole(RDxHoleTypeEnum::kSpotface, placement, diameter, direction, &value1,
                           &value2, result);
}

HRESULT CKxHoleFeatures::AddDistanceHoleFlag1(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                              LONG direction, VARIANT_BOOL flat, VARIANT angle,
                                              HoleFeature** result) {
  return AddDistanceHole1(placement, diameter, depth, direction, DrillPointOfFlag(flat), angle,
                          result);
}

HRESULT CKxHoleFeatures::AddDistanceHoleFlag2(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                              LONG direction, VARIANT value1, VARIANT value2,
                                              VARIANT_BOOL flat, VARIANT angle,
                                              HoleFeature** result) {
  return AddDistanceHole2(placement, diameter, depth, direction, value1, value2,
                          DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddDistanceHoleFlag3(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                              LONG direction, VARIANT value1, VARIANT value2,
                                              VARIANT_BOOL flat, VARIANT angle,
                                              HoleFeature** result) {
  return AddDistanceHole3(placement, diameter, depth, direction, value1, value2,
                          DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddDistanceHoleFlag4(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                              LONG direction, VARIANT value1, VARIANT value2,
                                              VARIANT_BOOL flat, VARIANT angle,
                                              HoleFeature** result) {
  return AddDistanceHole4(placement, diameter, depth, direction, value1, value2,
                          DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddToHoleFlag1(IDispatch* placement, VARIANT diameter,
                                        IDispatch* termination, VARIANT_BOOL terminationFlag,
                                        VARIANT_BOOL flat, VARIANT angle, HoleFeature** result) {
  return AddToHole1(placement, diameter, termination, terminationFlag, DrillPointOfFlag(flat),
                    angle, result);
}

HRESULT CKxHoleFeatures::AddToHoleFlag2(IDispatch* placement, VARIANT diameter,
                                        IDispatch* termination, VARIANT_BOOL terminationFlag,
                                        VARIANT value1, VARIANT value2, VARIANT_BOOL flat,
                                        VARIANT angle, HoleFeature** result) {
  return AddToHole2(placement, diameter, termination, terminationFlag, value1, value2,
                    DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddToHoleFlag3(IDispatch* placement, VARIANT diameter,
                                        IDispatch* termination, VARIANT_BOOL terminationFlag,
                                        VARIANT value1, VARIANT value2, VARIANT_BOOL flat,
                                        VARIANT angle, HoleFeature** result) {
  return AddToHole3(placement, diameter, termination, terminationFlag, value1, value2,
                    DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddToHoleFlag4(IDispatch* placement, VARIANT diameter,
                                        IDispatch* termination, VARIANT_BOOL terminationFlag,
                                        VARIANT value1, VARIANT value2, VARIANT_BOOL flat,
                                        VARIANT angle, HoleFeature** result) {
  return AddToHole4(placement, diameter, termination, terminationFlag, value1, value2,
                    DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::CreateStandardThreadInfo(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL, BSTR,
                                                  BSTR, BSTR, LONG, VARIANT_BOOL, BSTR, VARIANT,
                                                  VARIANT, VARIANT, VARIANT, VARIANT, VARIANT,
                                                  VARIANT, VARIANT, HoleTapInfo** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("threads");
}

HRESULT CKxHoleFeatures::CreateStandardThreadInfoFromTable(VARIANT_BOOL, BSTR, BSTR, BSTR,
                                                           VARIANT_BOOL, VARIANT,
                                                           HoleTapInfo** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("threads");
}

HRESULT CKxHoleFeatures::CreateTaperedThreadInfo(VARIANT_BOOL, BSTR, BSTR,
                                                 TaperedThreadInfo** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("threads");
}

// The placement definitions are made from what is read here, which no class serves yet.
HRESULT CKxHoleFeatures::CreateSketchPlacement(ObjectCollection* points,
                                               SketchHolePlacementDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(points, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(points->get_Count(&count));
  KX_REQUIRE(count > 0, E_INVALIDARG);
  for (LONG index = count; index >= 1; --index) {
    CComPtr<IDispatch> item;
    KX_TRY(points->get_Item(index, &item));
    KX_REQUIRE(KxIsApiObjectInDocument(item, Factory()->DocumentSupport()), E_INVALIDARG);
  }
  return KxNotYetAvailable("holes");
}

HRESULT CKxHoleFeatures::CreateLinearPlacement(IDispatch* plane, IDispatch* firstEdge,
                                               VARIANT firstDistance, IDispatch* secondEdge,
                                               VARIANT secondDistance, IDispatch* point,
                                               LinearHolePlacementDefinition** result) {
  KX_REQUIRE(plane && firstEdge && secondEdge && result, E_INVALIDARG);
  _IKxTarvelonDocumentSupport* document = Factory()->DocumentSupport();
  for (IDispatch* input : {plane, firstEdge, secondEdge}) {
    KX_REQUIRE(KxIsTerminationInDocument(input, document), E_INVALIDARG);
  }
  KX_CLEAR_OUT(result);
  KX_TRY(CheckPlacementPlane(plane));
  KX_TRY(CheckEdge(firstEdge, kLineCurve));
  KX_TRY(CheckEdge(secondEdge, kLineCurve));
  KxFeatureValue first;
  KxFeatureValue second;
  KX_TRY(KxReadValueOrText(firstDistance, kHostValueRules, first));
  KX_TRY(KxReadValueOrText(secondDistance, kHostValueRules, second));
  const CComQIPtr<Point> position = point;
  KX_REQUIRE(position, E_INVALIDARG);
  return KxNotYetAvailable("holes");
}

HRESULT CKxHoleFeatures::CreateConcentricPlacement(IDispatch* plane, IDispatch* reference,
                                                   ConcentricHolePlacementDefinition** result) {
  KX_REQUIRE(plane && reference && result, E_INVALIDARG);
  _IKxTarvelonDocumentSupport* document = Factory()->DocumentSupport();
  KX_REQUIRE(KxIsTerminationInDocument(plane, document), E_INVALIDARG);
  KX_REQUIRE(KxIsTerminationInDocument(reference, document), E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KX_TRY(CheckPlacementPlane(plane));
  if (const CComQIPtr<Face> face = reference) {
    SurfaceTypeEnum type = {};
    KX_TRY(face->get_SurfaceType(&type));
    KX_REQUIRE(type == kCylinderSurface, E_INVALIDARG);
  } else {
    KX_TRY(CheckEdge(reference, kCircleCurve));
  }
  return KxNotYetAvailable("holes");
}

HRESULT CKxHoleFeatures::CreatePointPlacement(IDispatch* point, IDispatch* direction,
                                              PointHolePlacementDefinition** result) {
  KX_REQUIRE(point && direction && result, E_INVALIDARG);
  _IKxTarvelonDocumentSupport* document = Factory()->DocumentSupport();
  KX_REQUIRE(KxIsTerminationInDocument(point, document), E_INVALIDARG);
  KX_REQUIRE(KxIsTerminationInDocument(direction, document), E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KX_REQUIRE(KxAnswers(point, kWorkPointId), E_INVALIDARG);
  if (const CComQIPtr<Face> face = direction) {
    SurfaceTypeEnum type = {};
    KX_TRY(face->get_SurfaceType(&type));
    KX_REQUIRE(type == kPlaneSurface, E_INVALIDARG);
  } else if (KxAnswers(direction, IidOf<Edge>())) {
    KX_TRY(CheckEdge(direction, kLineCurve));
  } else {
    KX_REQUIRE(KxAnswersAny<WorkPlane>(direction) || KxAnswers(direction, kWorkAxisId),
               E_INVALIDARG);
  }
  return KxNotYetAvailable("holes");
}

HRESULT CKxHoleFeatures::CreateClearanceInfo(BSTR, BSTR, BSTR, VARIANT,
                                             HoleClearanceInfo** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("threads");
}
