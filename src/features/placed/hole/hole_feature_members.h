/*
 * Reads and edits a hole feature for its API object, over either base. Getters take states or hole
 * data straight from the internal feature, while setters read their arguments into plain records
 * and pass these to the feature service through BeginHoleEdit. The object caches only what it
 * hands out: extent, thread information, placement and clearance. Those caches have to be dropped
 * when an edit makes them stale, which is why several setters end with a Drop on success. Many
 * getters return S_OK with a null result for a property that the present kind of hole does not
 * have, so callers must test the result as well as the code.
 */
#pragma once

// The members of CKxHoleOf, for the part's hole and the assembly's; each includes this once.

#include "features/placed/hole/hole_extent_type.h"
#include "features/placed/hole/hole_feature.h"

#include <array>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/optional_codes.h"
#include "core/arguments/value_or_text.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "core/transient.h"
#include "dsgmodel/features/placed/thread.h"
#include "dsgmodel/work/sketch_sources.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/hole_operations.h"
#include "features/placed/placement/hole_placement.h"
#include "features/placed/thread/hole_threads.h"
#include "idl/collections.h"
#include "idl/sketch/planar_sketch.h"
#include "paramcore/parameters/real.h"
#include "parameters/units/value_text.h"

namespace KxHoleMembers {

// Indexed by the value of RDxHoleTypeEnum in the state, so the order must follow that enum: a
// stored 1 reads as kCountersinkHole, a stored 2 as kCounterboreHole. GetHoleKind keeps the index
// within the array.
inline constexpr std::array<LONG, 4> kHoleKinds = {kDrilledHole, kCountersinkHole, kCounterboreHole,
                                                   kSpotfaceHole};

// The two flat codes have no angle, so the setters leave an angle given with them unread.
inline bool TakesDrillPointAngle(LONG code) {
  return code != kFlatDrillPoint && code != kFlatWithRadiusDrillPoint;
}

// The sketch points of a hole placed on them: those of its point set, then those that its 3D
// points follow.
inline HRESULT CollectSketchPoints(const RDxFeature& hole, std::vector<RDxIPoint2>& points) {
  // A hole may have either state or both; having neither is a failure, since its centres are then
  // unknown. A failure midway leaves the points gathered so far in the vector, so callers use it
  // only on success.
  const RDxPoint2dSet* set = hole.GetState(RDxHole::kSketchPoints);
  const RDxGeometry3Set* followers = hole.GetState(RDxHole::kPoints3d);
  KX_REQUIRE(set || followers, E_FAIL);
  if (set) {
    for (const RDxSketchOccGeom& point : set->GetPoints()) {
      points.emplace_back(point);
    }
  }
  if (followers) {
    for (const RDxGeometry3* geometry : followers->GetGeometries()) {
      KX_REQUIRE(geometry, E_FAIL);
      // A 3D point does not hold its sketch point; that is found as the predecessor from which the
      // geometry is computed.
      const auto* point = RDxFragment::GetImmediateKindOfPredecessor<RDxSketchPoint>(*geometry);
      KX_REQUIRE(point, E_FAIL);
      points.emplace_back(point->GetRefPoint2());
    }
  }
  return S_OK;
}

}  // namespace KxHoleMembers

template <class Base>
bool CKxHoleOf<Base>::FitsFeature() const {
  // A wrapper whose feature is gone still fits. Only a live feature that proves to be a slot is
  // turned away.
  const RDxFeature* feature = this->GetInternalFeature();
  return !feature || !RDxHoleUtil::IsSlotFeature(*feature);
}

template <class Base>
HRESULT CKxHoleOf<Base>::GetExtentType(PartFeatureExtentEnum& kind) const {
  RDxTerminationEnum termination = {};
  KX_TRY(this->GetStateValue(RDxHole::kTermination, termination));
  return KxHoleExtentType(termination, kind);
}

template <class Base>
HRESULT CKxHoleOf<Base>::BeginHoleEdit(RDxFeature*& feature, IKxHoleOperations*& operations) {
  // Nulled first, so that a caller never holds a stale pointer when a later step fails. On success
  // the pointer is borrowed from the service, and callers do not release it.
  operations = nullptr;
  KX_TRY(this->GetFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(*this, service));
  operations = &service->Holes();
  return S_OK;
}

template <class Base>
HRESULT CKxHoleOf<Base>::GetHoleKind(RDxHoleTypeEnum& kind) const {
  KX_TRY(this->GetStateValue(RDxHole::kTreatment, kind));
  // The unsigned index lets one comparison reject values past the table and negative ones alike,
  // as a negative value wraps to a huge index.
  const auto index = static_cast<std::size_t>(kind);
  return index < KxHoleMembers::kHoleKinds.size() ? S_OK : E_FAIL;
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_HoleType(LONG* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  RDxHoleTypeEnum kind = {};
  KX_TRY(GetHoleKind(kind));
  *type = KxHoleMembers::kHoleKinds[static_cast<std::size_t>(kind)];
  return S_OK;
}

// The bore kinds share state slots: counterbore, countersink and spotface diameters all read
// kBoreDiameter. The kind therefore decides whether the slot means what the caller asked for.
// Asking a countersunk hole for its counterbore diameter gives S_OK and null, not the
// countersink's parameter.
template <class Base>
HRESULT CKxHoleOf<Base>::GetBoreParameter(LONG kind, RDxStateSlot<RDxReal> slot,
                                          Parameter** result) {
  KX_CLEAR_OUT(result);
  LONG present = 0;
  KX_TRY(get_HoleType(&present));
  return present == kind ? this->GetStateParameter(slot, result) : S_OK;
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_HasThread(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  // The thread is an attribute of the feature and not a state of the hole, so its mere presence is
  // the answer.
  KX_TRY(this->GetFeature(feature));
  return KxGetFlag(KxFindAttribute<RDxThreadAttribute>(feature) != nullptr, value);
}

template <class Base>
HRESULT CKxHoleOf<Base>::put_HasThread(VARIANT_BOOL value) {
  VARIANT_BOOL threaded = VARIANT_FALSE;
  // Read before the value is judged, so a hole that is gone reports its own error first. After
  // that, true is refused even on a threaded hole, and false on an unthreaded one succeeds without
  // opening an edit.
  KX_TRY(get_HasThread(&threaded));
  KX_REQUIRE(value == VARIANT_FALSE,
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kOutOfRange,
                              L"false only: a thread comes with the information of one"));
  if (threaded == VARIANT_FALSE) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxHoleOperations* operations = nullptr;
  KX_TRY(BeginHoleEdit(feature, operations));
  return ForgetThreadInfoAfter(operations->RemoveHoleThread(*feature));
}

// An assembly's hole hands out new thread information after each change of its tapping, and
// after it was found without any; a part's keeps what it made while the kind stays.
template <class Base>
HRESULT CKxHoleOf<Base>::ForgetThreadInfoAfter(HRESULT result) {
  // S_FALSE counts as success here, which get_ThreadInfo relies on to drop the cache of an
  // assembly's hole found without a thread. A failed edit keeps the cache, since the thread did
  // not change.
  if (SUCCEEDED(result) && this->IsAssemblyFeature()) {
    threadInfo_.Drop();
  }
  return result;
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_ThreadInfo(IDispatch** result) {
  const HRESULT read = KxGetHoleThreadInfo(*this, threadInfo_, result);
  return read == S_FALSE ? ForgetThreadInfoAfter(read) : read;
}

template <class Base>
HRESULT CKxHoleOf<Base>::put_ThreadInfo(IUnknown* info) {
  // The record is read before the edit begins, so unusable information is refused without touching
  // the feature.
  NMxThreadInfo* record = nullptr;
  KX_TRY(KxReadHoleThread(info, record));
  RDxFeature* feature = nullptr;
  IKxHoleOperations* operations = nullptr;
  KX_TRY(BeginHoleEdit(feature, operations));
  return ForgetThreadInfoAfter(operations->SetHoleThread(*feature, *record));
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_IsDrillPointFlat(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxReal* angle = nullptr;
  KX_TRY(this->GetState(RDxHole::kDrillPointAngle, angle));
  // Flatness has no state of its own in this test: an angle of exactly zero means flat.
  // SetToExtent uses the same convention.
  return KxGetFlag(angle->GetValue() == 0.0, value);
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_DrillPointAngle(Parameter** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL flat = VARIANT_FALSE;
  LONG extent = 0;
  KX_TRY(get_IsDrillPointFlat(&flat));
  KX_TRY(get_ExtentType(&extent));
  // A flat point has no angle to show, and a hole through all has no drill point at its end. Both
  // give S_OK with a null parameter.
  if (flat != VARIANT_FALSE || extent == kThroughAllExtent) {
    return S_OK;
  }
  return this->GetStateParameter(RDxHole::kDrillPointAngle, result);
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_HoleDiameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL threaded = VARIANT_FALSE;
  KX_TRY(get_HasThread(&threaded));
  // A threaded hole's diameter is its thread's.
  return threaded != VARIANT_FALSE ? S_OK : this->GetStateParameter(RDxHole::kDiameter, result);
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_Sketch(PlanarSketch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  // A hole of a placement definition has no sketch, which is S_FALSE with a null result and not an
  // error.
  if (feature->GetState(RDxHole::kPlacement)) {
    return S_FALSE;
  }
  // The sketch of its first centre: of its point set when it has one, else of what its first 3D
  // point follows.
  RDxIPoint2 first;
  // The point set comes before the 3D points, the same order as in CollectSketchPoints, so this
  // sketch is that of the first object in get_CenterPoints.
  if (const RDxPoint2dSet* set = feature->GetState(RDxHole::kSketchPoints)) {
    KX_REQUIRE(!set->GetPoints().empty(), E_FAIL);
    first = RDxIPoint2(set->GetPoints().front());
  } else {
    const RDxGeometry3Set* followers = feature->GetState(RDxHole::kPoints3d);
    KX_REQUIRE(followers && !followers->GetGeometries().empty(), E_FAIL);
    const RDxGeometry3* geometry = followers->GetGeometries().front();
    KX_REQUIRE(geometry, E_FAIL);
    const auto* point = RDxFragment::GetImmediateKindOfPredecessor<RDxSketchPoint>(*geometry);
    KX_REQUIRE(point, E_FAIL);
    first = RDxIPoint2(point->GetRefPoint2());
  }
  KX_REQUIRE(first, E_FAIL);
  RDxPlanarSketch* sketch = first.GetPlanarSketch();
  KX_REQUIRE(sketch, E_FAIL);
  // Wrapped in the context of this object, so a hole seen through an occurrence gives the sketch
  // as seen through it too.
  return this->WrapInContext(sketch, KX_IID_AND_OUT(result));
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_CenterPoints(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  std::vector<CComPtr<IUnknown>> objects;
  // There are two sources of centres. A placement gives exactly one, computed or taken from its
  // input point; without a placement, each sketch point of the hole gives one object.
  if (const RDxHolePlacementState* placement = feature->GetState(RDxHole::kPlacement)) {
    const RDxHolePlacement* constraint = placement->GetPlacementConstraint();
    KX_REQUIRE(constraint, E_FAIL);
    CComPtr<IUnknown> object;
    switch (constraint->GetKind()) {
      case RDxHolePlacementKind::kOnPoint: {
        RSeIDed* point = placement->GetInputPoint();
        KX_REQUIRE(point, E_FAIL);
        // The centre is the user's own point object here, so the client gets that object and not a
        // copy of its position.
        KX_TRY(this->WrapInContext(point, KX_IID_AND_OUT(&object)));
        break;
      }
      case RDxHolePlacementKind::kLinear:
      case RDxHolePlacementKind::kConcentric: {
        // Where the placement's inputs put the centre now; E_FAIL where they put none.
        const std::optional<ZmGePoint3d> center = placement->GetPlacementPoint();
        KX_REQUIRE(center, E_FAIL);
        ZmGePoint3d point = *center;
        // The computed centre lies in the part's space. Seen through an occurrence it must be
        // moved into the assembly's, which the wrapped objects of the other branches leave to
        // their context.
        if (this->InContext()) {
          ZmGeMatrix3d transform;
          KX_TRY(KxGetOccurrenceTransform(feature, this->Occurrence(), transform));
          point.transformBy(transform);
        }
        // No model object stands at a computed centre, so a transient point carries the position.
        // It does not follow later changes of the hole.
        KX_TRY(KxMakeTransient(this->Factory(), point, &object));
        break;
      }
      default:
        return E_NOTIMPL;
    }
    KX_REQUIRE(object, E_NOTIMPL);
    objects.push_back(object);
  } else {
    std::vector<RDxIPoint2> points;
    KX_TRY(KxHoleMembers::CollectSketchPoints(*feature, points));
    for (const RDxIPoint2& point : points) {
      CComPtr<IUnknown> object;
      KX_TRY(this->Factory()->GetSketchGeometryObject(point, this->Occurrence(),
                                                      KX_IID_AND_OUT(&object)));
      objects.push_back(object);
    }
  }
  return this->Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

template <class Base>
HRESULT CKxHoleOf<Base>::put_CenterPoints(IUnknown* points) {
  if (!points) {
    return KxRefuseArgument(E_INVALIDARG, L"CenterPoints", KxArgumentFault::kNotGiven);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  // Tested before the collection is read, so on such a hole even a good collection gets this
  // reason.
  KX_REQUIRE(!feature->GetState(RDxHole::kPlacement),
             KxFailBecause(E_FAIL, L"a hole of a placement definition has no center points"));
  KX_REQUIRE(KxAnswers(points, IidOf<IEnumUnknown>()),
             KxRefuseArgument(E_FAIL, L"CenterPoints", KxArgumentFault::kWrongKind,
                              L"a collection of points"));
  std::vector<RDxIPoint2> centers;
  // All the centres are read into plain references before the edit begins; one unreadable point
  // refuses the whole collection and leaves the old centres in place.
  KX_TRY(KxReadHoleCenters(points, centers, L"CenterPoints"));
  IKxHoleOperations* operations = nullptr;
  KX_TRY(BeginHoleEdit(feature, operations));
  return operations->SetHoleCenterPoints(*feature, centers);
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_ExtentType(LONG* kind) {
  KX_REQUIRE(kind, E_INVALIDARG);
  PartFeatureExtentEnum read = {};
  KX_TRY(GetExtentType(read));
  *kind = read;
  return S_OK;
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_Extent(PartFeatureExtent** result) {
  KX_CLEAR_OUT(result);
  PartFeatureExtentEnum kind = {};
  KX_TRY(GetExtentType(kind));
  // The kind is read afresh on each call and passed along, so the slot can tell whether an extent
  // handed out earlier still matches the hole.
  return extent_.HandOut(*this, kind, false, result);
}

template <class Base>
HRESULT CKxHoleOf<Base>::SetPlain() {
  RDxFeature* feature = nullptr;
  IKxHoleOperations* operations = nullptr;
  KX_TRY(BeginHoleEdit(feature, operations));
  // The empty shape carries no bore values, which is how the service is asked for a hole without a
  // bore treatment.
  return operations->SetHoleShape(*feature, {});
}

template <class Base>
HRESULT CKxHoleOf<Base>::SetShape(RDxHoleTypeEnum kind, const VARIANT& diameter,
                                  const VARIANT& value) {
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  // The second value depends on the kind: an angle for a countersink, a depth for the others. Both
  // values are read and checked before the edit begins, so a refused one leaves the shape as it
  // was.
  KxHoleShape shape{.kind = kind};
  KX_TRY(KxReadValueOrText(diameter, kHostValueRules, shape.boreDiameter));
  KX_TRY(KxReadValueOrText(value, kHostValueRules, shape.boreValue));
  const bool isCountersink = kind == RDxHoleTypeEnum::kCountersink;
  // CheckExpression accepts everything on a part's hole; an override may refuse text that does not
  // suit the unit. The wrapper adds the argument's name to such a refusal.
  KX_TRY(KxNameTheArgument(CheckExpression(shape.boreDiameter, RDxUnitKind::kLength), L"diameter"));
  KX_TRY(KxNameTheArgument(
      CheckExpression(shape.boreValue, isCountersink ? RDxUnitKind::kAngle : RDxUnitKind::kLength),
      isCountersink ? L"angle" : L"depth"));
  IKxHoleOperations* operations = nullptr;
  KX_TRY(BeginHoleEdit(feature, operations));
  return operations->SetHoleShape(*feature, shape);
}

template <class Base>
HRESULT CKxHoleOf<Base>::GetHoleData(MIxHoleData& data) const {
  const RDxFeature* feature = this->GetInternalFeature();
  // A feature that is gone and one without hole data end alike in E_FAIL, so callers need no check
  // of their own.
  const std::optional<MIxHoleData> read = feature ? RDxHole::GetHoleData(*feature) : std::nullopt;
  KX_REQUIRE(read, E_FAIL);
  data = *read;
  return S_OK;
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_HoleDepth(double* depth) {
  KX_REQUIRE(depth, E_INVALIDARG);
  *depth = 0;
  MIxHoleData data;
  KX_TRY(GetHoleData(data));
  // The depth is optional in the data. A hole without one fails, with the result left at the 0 set
  // above.
  KX_REQUIRE(data.GetHoleDepth(), E_FAIL);
  *depth = *data.GetHoleDepth();
  return S_OK;
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_ClearanceInfo(HoleClearanceInfo** result) {
  KX_CLEAR_OUT(result);
  MIxHoleData data;
  KX_TRY(GetHoleData(data));
  // Only a clearance hole hands out the object. put_ClearanceInfo relies on this failure to learn
  // that it must make one.
  KX_REQUIRE(data.isClearanceHole, E_FAIL);
  return KxHandOut(clearanceInfo_.GetOrCreate(KxFeatureOwner(*this), KxClearanceOwner::kHole),
                   result);
}

template <class Base>
HRESULT CKxHoleOf<Base>::put_ClearanceInfo(HoleClearanceInfo* info) {
  if (!info) {
    return KxRefuseArgument(E_INVALIDARG, L"ClearanceInfo", KxArgumentFault::kNotGiven);
  }
  CComBSTR standard;
  CComBSTR type;
  CComBSTR size;
  LONG fit = 0;
  // All four values are copied out before anything of this hole changes, so a given object that
  // cannot be read leaves the cache alone.
  KX_TRY(info->get_Standard(&standard));
  KX_TRY(info->get_FastenerType(&type));
  KX_TRY(info->get_Size(&size));
  KX_TRY(info->get_FitType(&fit));
  CComPtr<HoleClearanceInfo> present;
  // Any failure to get the present information leads to a fresh object; the old one is dropped
  // first, or GetOrCreate would return it. An object that was already there stays in the cache
  // even when the change below fails.
  const bool made = FAILED(get_ClearanceInfo(&present));
  if (made) {
    clearanceInfo_.Drop();
    KX_TRY(KxHandOut(clearanceInfo_.GetOrCreate(KxFeatureOwner(*this), KxClearanceOwner::kHole),
                     &present));
  }
  // A clearance made here for a hole that stays without one goes again.
  const HRESULT result = present->SetClearanceInfo(standard, type, size, CComVariant(fit));
  if (FAILED(result) && made) {
    clearanceInfo_.Drop();
  }
  return result;
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_IsClearanceHole(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  MIxHoleData data;
  KX_TRY(GetHoleData(data));
  return KxGetFlag(data.isClearanceHole, value);
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_CountersinkDepth(double* depth) {
  KX_REQUIRE(depth, E_INVALIDARG);
  *depth = 0;
  RDxHoleTypeEnum kind = {};
  KX_TRY(this->GetStateValue(RDxHole::kTreatment, kind));
  // Other kinds fail here, unlike the parameter getters, which answer them with null.
  KX_REQUIRE(kind == RDxHoleTypeEnum::kCountersink, E_FAIL);
  MIxHoleData data;
  KX_TRY(GetHoleData(data));
  const double angle = data.counterboreAngle;
  // The depth of the cone is half the difference of the diameters over the tangent of half the
  // angle, in radians. With diameters 2 and 1 and an angle of 90 degrees: 0.5 / tan(45 degrees) =
  // 0.5. An angle of zero would divide by zero, so it leaves the depth at 0.
  if (angle > 0) {
    *depth =
        std::fabs((data.counterboreDiameter - data.holeDiameter) * 0.5 / std::tan(angle * 0.5));
  }
  return S_OK;
}

template <class Base>
HRESULT CKxHoleOf<Base>::SetDistanceExtent(VARIANT distance, LONG direction, VARIANT_BOOL flat,
                                           VARIANT angle) {
  // Expresses the flag as a drill point code and lets the fuller method do the work. A VT_I4
  // variant owns nothing, so it needs no clearing.
  VARIANT drillPoint = {};
  drillPoint.vt = VT_I4;
  drillPoint.lVal = flat != VARIANT_FALSE ? kFlatDrillPoint : kAngledDrillPoint;
  return SetDistanceExtentWithDrillPoint(distance, direction, drillPoint, angle);
}

template <class Base>
HRESULT CKxHoleOf<Base>::SetExtent(const KxHoleExtent& extent) {
  RDxFeature* feature = nullptr;
  IKxHoleOperations* operations = nullptr;
  KX_TRY(BeginHoleEdit(feature, operations));
  return operations->SetHoleExtent(*feature, extent);
}

template <class Base>
HRESULT CKxHoleOf<Base>::SetDistanceExtentWithDrillPoint(VARIANT distance, LONG direction,
                                                         VARIANT drillPointType, VARIANT angle) {
  RDxFeature* feature = nullptr;
  // Fetched only to report a missing feature before any fault of the arguments; SetExtent fetches
  // it again for the edit.
  KX_TRY(this->GetFeature(feature));
  KxHoleExtent extent{.termination = RDxTerminationEnum::kDistance, .direction = direction};
  KX_TRY(KxReadValueOrText(distance, kHostValueRules, extent.depth));
  KX_TRY(KxVariantToHoleEnum(drillPointType, extent.drillPointType));
  // With kFlatDrillPoint or kFlatWithRadiusDrillPoint the angle stays empty, whatever the caller
  // passed. With the others, an angle left out becomes 118 degrees.
  if (KxHoleMembers::TakesDrillPointAngle(extent.drillPointType)) {
    KX_TRY(KxReadDrillPointAngle(angle, extent.drillPointAngle));
  }
  KX_TRY(CheckExpression(extent.depth, RDxUnitKind::kLength));
  KX_TRY(CheckExpression(extent.drillPointAngle, RDxUnitKind::kAngle));
  return SetExtent(extent);
}

template <class Base>
HRESULT CKxHoleOf<Base>::SetToExtent(IDispatch* termination, VARIANT_BOOL flag) {
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  // This form takes no drill point, so it carries over the present angle. The angle travels as the
  // text of its expression and not as a number, so a formula behind it is kept.
  RDxReal* angle = nullptr;
  KX_TRY(this->GetState(RDxHole::kDrillPointAngle, angle));
  const bool flat = angle->GetValue() == 0;
  std::wstring text;
  if (!flat) {
    KX_REQUIRE(this->Factory() && this->Factory()->DocumentSupport(), E_FAIL);
    KX_REQUIRE(SUCCEEDED(KxGetParameterExpression(*this->Factory(), *angle, text)), E_FAIL);
  }
  VARIANT drillPoint = {};
  drillPoint.vt = VT_I4;
  // A flat point leaves the text empty, and that text is never read, as kFlatDrillPoint takes no
  // angle.
  drillPoint.lVal = flat ? kFlatDrillPoint : kAngledDrillPoint;
  CComVariant expression(text.c_str());
  return SetToExtentWithDrillPoint(termination, flag, drillPoint, expression);
}

template <class Base>
HRESULT CKxHoleOf<Base>::SetToExtentWithDrillPoint(IDispatch* termination, VARIANT_BOOL flag,
                                                   VARIANT drillPointType, VARIANT angle) {
  // The null document limits this to the kind of object: a face or a work plane. It comes first,
  // so a wrong end is refused before the feature is even looked up.
  KX_TRY(KxRequireHoleEnd(termination, nullptr));
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  KxHoleExtent extent{.termination = RDxTerminationEnum::kTo, .flag = flag != VARIANT_FALSE};
  KX_TRY(KxReadFaceOrPlaneEnd(feature, termination, extent.to));
  KX_TRY(KxVariantToHoleEnum(drillPointType, extent.drillPointType));
  if (KxHoleMembers::TakesDrillPointAngle(extent.drillPointType)) {
    KX_TRY(KxReadDrillPointAngle(angle, extent.drillPointAngle));
  }
  return SetExtent(extent);
}

template <class Base>
HRESULT CKxHoleOf<Base>::SetThroughAllExtent(LONG direction) {
  return SetExtent({.termination = RDxTerminationEnum::kThroughAll, .direction = direction});
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_PlacementType(LONG* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  const RDxHolePlacementState* placement = feature->GetState(RDxHole::kPlacement);
  // A hole without a placement state is by definition one placed on sketch points.
  if (!placement) {
    *type = kSketchHolePlacement;
    return S_OK;
  }
  const RDxHolePlacement* constraint = placement->GetPlacementConstraint();
  KX_REQUIRE(constraint, E_FAIL);
  switch (constraint->GetKind()) {
    case RDxHolePlacementKind::kLinear:
      *type = kLinearHolePlacement;
      return S_OK;
    case RDxHolePlacementKind::kConcentric:
      *type = kConcentricHolePlacement;
      return S_OK;
    case RDxHolePlacementKind::kOnPoint:
      *type = kPointHolePlacement;
      return S_OK;
    default:
      return E_FAIL;
  }
}

// The placement made once is kept until the hole is placed another way, also by undo.
template <class Base>
HRESULT CKxHoleOf<Base>::get_PlacementDefinition(HolePlacementDefinition** result) {
  KX_CLEAR_OUT(result);
  LONG type = 0;
  KX_TRY(get_PlacementType(&type));
  // Turns the code into an offset from kSketchHolePlacement, which itself gives 0. Being unsigned,
  // a code below it would wrap to a large number and fail the same test as one above 3.
  const auto kind = static_cast<ULONG>(type - kSketchHolePlacement);
  KX_REQUIRE(kind <= 3, E_NOTIMPL);
  CComPtr<CKxHolePlacementDefinitionBase> placement;
  KX_TRY(placement_.Get(
      [kind](const CKxHolePlacementDefinitionBase& present) { return present.Kind() == kind; },
      [&](CComPtr<CKxHolePlacementDefinitionBase>& made) {
        return KxMakeOwnedHolePlacement(KxFeatureOwner(*this), kind, made);
      },
      placement));
  return KxHandOut(placement, result);
}

template <class Base>
HRESULT CKxHoleOf<Base>::put_PlacementDefinition(HolePlacementDefinition* definition) {
  auto* given = dynamic_cast<CKxHolePlacementDefinitionBase*>(KxObject::From(definition));
  if (!given) {
    return definition
               ? KxRefuseArgument(E_INVALIDARG, L"PlacementDefinition", KxArgumentFault::kWrongKind,
                                  L"a hole placement")
               : KxRefuseArgument(E_INVALIDARG, L"PlacementDefinition", KxArgumentFault::kNotGiven);
  }
  RDxFeature* hole = nullptr;
  KX_TRY(this->GetFeature(hole));
  CComPtr<IDispatch> parent;
  KX_TRY(given->get_Parent(&parent));
  // A definition with a parent already belongs to a hole. Giving this hole its own back changes
  // nothing and succeeds; one that belongs elsewhere is refused. Only a free definition goes on to
  // the edit.
  if (parent) {
    return given == placement_.Get()
               ? S_OK
               : KxFailBecause(E_FAIL, L"PlacementDefinition is the placement of another hole");
  }
  KxHolePlacementRecord record;
  bool firstReversed = false;
  bool secondReversed = false;
  KX_TRY(given->GetPlacementData(record, firstReversed, secondReversed));
  RDxFeature* feature = nullptr;
  IKxHoleOperations* operations = nullptr;
  KX_TRY(BeginHoleEdit(feature, operations));
  const HRESULT placed = operations->SetHolePlacement(*feature, record);
  if (SUCCEEDED(placed)) {
    // The cache test compares kinds only, so a linear placement set over another linear one would
    // otherwise keep handing out the old object. The given definition is not cached; the next get
    // makes one.
    placement_.Drop();
  }
  return placed;
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_TerminationFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const RDxFeature* feature = this->GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  // A hole without this state reads as false.
  return KxGetFlag(feature->GetValue(RDxHole::kTerminationFlag).value_or(false), value);
}

template <class Base>
HRESULT CKxHoleOf<Base>::put_TerminationFlag(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxHoleOperations* operations = nullptr;
  KX_TRY(BeginHoleEdit(feature, operations));
  return operations->SetHoleTerminationFlag(*feature, value != VARIANT_FALSE);
}

template <class Base>
HRESULT CKxHoleOf<Base>::get_DrillPointType(LONG* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  RDxHoleDrillPointTypeEnum kind = {};
  KX_TRY(this->GetStateValue(RDxHole::kDrillPointType, kind));
  const LONG index = static_cast<LONG>(kind);
  // The state counts from 0 and the API codes from kFlatDrillPoint, in the same order: 0 is
  // kFlatDrillPoint, and the last value allowed is kRoundDrillPoint. Anything outside fails and
  // leaves the result unwritten.
  KX_REQUIRE(index >= 0 && index <= kRoundDrillPoint - kFlatDrillPoint, E_FAIL);
  *type = kFlatDrillPoint + index;
  return S_OK;
}

template <class Base>
HRESULT CKxHoleOf<Base>::put_DrillPointType(LONG type) {
  KX_TRY(KxRequireDrillPointType(type, L"DrillPointType"));
  LONG present = 0;
  KX_TRY(get_DrillPointType(&present));
  // Setting the type that the hole already has succeeds without an edit.
  if (present == type) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxHoleOperations* operations = nullptr;
  KX_TRY(BeginHoleEdit(feature, operations));
  return operations->SetHoleDrillPointType(*feature, type);
}
