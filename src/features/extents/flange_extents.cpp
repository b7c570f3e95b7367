/*
 * Serves the width and distance extents of sheet-metal flanges, whose data lies in an
 * MBxFlangeExtent and not in the states of the feature. Each object works with that extent and
 * with its keeper, the feature definition, which supplies the feature, the factory and the
 * occurrence. The getters first call RequireKeeperFeature, then cast the extent to the kind they
 * read, and turn parameters, edges or reference points into client objects. KxMakeFlangeExtent
 * picks the class for an extent code, and KxFlangeExtentObjectType gives the object type for the
 * same codes.
 */
#include "features/extents/flange_extents.h"

#include "apikit/gone.h"
#include "core/factory/private_factory.h"
#include "core/model/matching.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/work/point_definitions.h"
#include "features/base/topology_listing.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/width_extent.h"
#include "idl/topology.h"
#include "parameters/parameter_object.h"
#include "sheetmodel/flange_extents.h"

namespace {

bool IsFlangeOrContourPlate(const RDxNode* feature) {
  return KxIsFlangePlate<MBxFlangeFeature>(feature) ||
         KxIsFlangePlate<MBxContourFlangeFeature>(feature);
}

// The first dependency of the node that is a `Kind`.
template <class Kind>
Kind* PredecessorOf(const RDxNode& node) {
  // Looks at direct dependencies only, not at what those depend on in turn; null when none is of
  // the type.
  for (RDxNode* dependency : node.Dependencies()) {
    if (auto* found = KxMetaCast<Kind>(dependency)) {
      return found;
    }
  }
  return nullptr;
}

// A name that finds nothing any more is no object, not a failure.
HRESULT NoneWhenUnmatched(HRESULT matched, IDispatch** result) {
  // Only E_FAIL is taken to mean no match. Any other failure is passed on, so that real errors
  // stay visible.
  if (matched == E_FAIL) {
    *result = nullptr;
    return S_OK;
  }
  return matched;
}

}  // namespace

CKxFlangeExtentBase::CKxFlangeExtentBase(const MBxFlangeExtent& extent,
                                         CKxSheetMetalFeatureDefinitionBase& keeper)
    : extent_(const_cast<MBxFlangeExtent*>(&extent)), keeper_(keeper) {}

// Null both when the target is no longer a flange extent and when it is marked as deleted. It is
// looked up anew on every call, so a deletion is noticed at the next one.
MBxFlangeExtent* CKxFlangeExtentBase::GetInternalExtent() const {
  auto* extent = KxMetaCast<MBxFlangeExtent>(extent_.GetTarget());
  return extent && !extent->IsDeleted() ? extent : nullptr;
}

// `valid` is the outcome of a check made by the caller. It counts only on the path for features
// that are neither flange nor contour flange; the flange path goes by the extent itself.
HRESULT CKxFlangeExtentBase::GetEdges(HRESULT valid, EdgeCollection** edges) const {
  KX_REQUIRE(edges, E_FAIL);
  *edges = nullptr;
  // Also establishes that the extent exists, which the flange path below relies on when it uses
  // the pointer unchecked.
  KX_TRY(RequireKeeperFeature());
  CCalvoraPvtFactory* factory = keeper_.Factory();
  KX_REQUIRE(factory, E_FAIL);
  const RDxFeature* feature = keeper_.GetInternalFeature();
  std::vector<MIxEDGE> found;
  if (IsFlangeOrContourPlate(feature)) {
    const MBxFlangeExtent* extent = GetInternalExtent();
    // An extent without an edge set leaves the list empty, and the listing rule below then governs
    // the answer.
    if (const RDxEdgeSet* edge = extent->GetEdge()) {
      found = edge->GetEdges();
    }
  } else {
    // A hem's widths cover all of its edges.
    KX_TRY(valid);
    KX_TRY(keeper_.CollectWidthEdges(found));
  }
  KxListingRule rule;
  rule.noneWhenEmpty = true;
  rule.occurrence = keeper_.GetContextOccurrence();
  return KxListEdges(*factory, found, rule, edges);
}

// Only a width extent has these two parameters; an extent of another type fails the cast and gives
// E_FAIL.
HRESULT CKxFlangeExtentBase::GetWidthParameter(bool offset, Parameter** result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireKeeperFeature());
  const auto* extent = GetInternalExtentAs<MBxFlangeWidthExtent>();
  KX_REQUIRE(extent, E_FAIL);
  return HandOutParameter(offset ? extent->GetOffset() : extent->GetWidth(), result);
}

HRESULT CKxFlangeExtentBase::GetOffsetParameter(bool second, Parameter** result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireKeeperFeature());
  const auto* extent = GetInternalExtentAs<MBxFlangeOffsetExtent>();
  KX_REQUIRE(extent, E_FAIL);
  return HandOutParameter(second ? extent->GetOffset2() : extent->GetOffset1(), result);
}

// A parameter that the extent does not have arrives as null and is a failure, not an empty answer.
HRESULT CKxFlangeExtentBase::HandOutParameter(RDxReal* parameter, Parameter** result) const {
  KX_REQUIRE(parameter, E_FAIL);
  CCalvoraPvtFactory* factory = keeper_.Factory();
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetObjectFromRef(parameter, KX_IID_AND_OUT(result));
}

// 0 stands for the one point of a width extent. 1 is the first point of an offset extent, and any
// other number its second.
HRESULT CKxFlangeExtentBase::GetReferencePoint(int which, IDispatch** result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireKeeperFeature());
  RDxPoint3* point = nullptr;
  if (which == 0) {
    const auto* extent = GetInternalExtentAs<MBxFlangeWidthExtent>();
    KX_REQUIRE(extent, E_FAIL);
    point = extent->GetRefPoint();
  } else {
    const auto* extent = GetInternalExtentAs<MBxFlangeOffsetExtent>();
    KX_REQUIRE(extent, E_FAIL);
    point = which == 1 ? extent->GetRefPoint1() : extent->GetRefPoint2();
  }
  KX_REQUIRE(point, E_FAIL);
  return MakeReferenceObject(*point, result);
}

// Goes back from the stored point to what it was made from, trying in turn a work point, a vertex,
// the meeting of a curve with a plane, and last a match by name. Where nothing fits it returns
// S_OK and leaves `result` alone, so the caller must have cleared it, as GetReferencePoint does.
HRESULT CKxFlangeExtentBase::MakeReferenceObject(RDxPoint3& point, IDispatch** result) const {
  CCalvoraPvtFactory* factory = keeper_.Factory();
  KX_REQUIRE(factory, E_FAIL);
  IKxComponentOccurrence* occurrence = keeper_.GetContextOccurrence();
  if (point.IsWorkPoint()) {
    return factory->GetObjectFromRefInContext(&point, occurrence, KX_IID_AND_OUT(result));
  }
  KX_REQUIRE(point.GetFragment(), E_FAIL);
  if (auto* vertex = PredecessorOf<RDxVertexPointId>(point)) {
    return NoneWhenUnmatched(KxGetVertexObjectByName(vertex, *factory, occurrence, result), result);
  }
  if (auto* meeting = PredecessorOf<RDxCurveSurfaceIntersectionPoint>(point)) {
    // For a point where a curve meets a plane, the client gets the plane and not the point: the
    // work plane itself, or the face that the plane was taken from.
    auto* plane = KxMetaCast<RDxPlane>(meeting->GetRefSurface());
    if (!plane) {
      return S_OK;
    }
    if (plane->IsWorkPlane()) {
      return factory->GetObjectFromRefInContext(plane, occurrence, KX_IID_AND_OUT(result));
    }
    auto* face = PredecessorOf<RDxFacePlaneId>(*plane);
    if (!face) {
      return S_OK;
    }
    return NoneWhenUnmatched(KxGetEntityObjectByName(face, *factory, occurrence, result), result);
  }
  MIxENTITY entity;
  // The match may also find an edge. Only a vertex is accepted, and an edge ends as no object.
  if (KxMatchEdgeOrVertexByName(&point, entity) == S_OK && entity.Kind() == MIxKind::kVertex) {
    return NoneWhenUnmatched(
        KxGetEntityObjectByName(PredecessorOf<RDxBrepId>(point), *factory, occurrence, result),
        result);
  }
  return S_OK;
}

HRESULT CKxFlangeExtentBase::GetReverseDirection(VARIANT_BOOL* reversed) const {
  KX_CLEAR_OUT(reversed);
  KX_TRY(RequireKeeperFeature());
  const auto* extent = GetInternalExtentAs<MBxFlangeWidthExtent>();
  KX_REQUIRE(extent, E_FAIL);
  const std::optional<bool> reverse = extent->GetReverseDir();
  KX_REQUIRE(reverse, E_FAIL);
  return KxGetFlag(*reverse, reversed);
}

// An extent that is gone and one that has changed its kind give different failures: KxFailGone and
// E_FAIL.
HRESULT CKxFlangeExtentBase::ValidateExtentKind(LONG kind) const {
  const MBxFlangeExtent* extent = GetInternalExtent();
  KX_REQUIRE(extent, KxFailGone());
  LONG code = 0;
  KX_TRY(KxWidthCodeOfExtent(*extent, code));
  return code == kind ? S_OK : E_FAIL;
}

// Distances are served for contour flanges only; on any other feature the call fails before the
// extent is cast. `extent` is null after every failure.
HRESULT CKxFlangeExtentBase::GetDistanceExtent(const MBxFlangeDistanceExtent*& extent) const {
  extent = nullptr;
  KX_TRY(RequireKeeperFeature());
  KX_REQUIRE(KxIsFlangePlate<MBxContourFlangeFeature>(keeper_.GetInternalFeature()), E_FAIL);
  extent = GetInternalExtentAs<MBxFlangeDistanceExtent>();
  return extent ? S_OK : E_FAIL;
}

HRESULT CKxFlangeExtentBase::GetDistanceDirection(PartFeatureExtentDirectionEnum* value) const {
  KX_CLEAR_OUT(value);
  const MBxFlangeDistanceExtent* extent = nullptr;
  KX_TRY(GetDistanceExtent(extent));
  // Mid-plane is asked first and wins: if both it and the reverse flag are set, the answer is
  // symmetric.
  const LONG direction = extent->GetMidPlaneDistance()  ? kSymmetricExtentDirection
                         : extent->GetReverseDistance() ? kReversedExtentDirection
                                                        : kDefaultExtentDirection;
  return KxGetValue(static_cast<PartFeatureExtentDirectionEnum>(direction), value);
}

// The definition may outlive its feature, and the feature may drop the extent, so both are asked
// for.
HRESULT CKxFlangeExtentBase::RequireKeeperFeature() const {
  return keeper_.GetInternalFeature() && GetInternalExtent() ? S_OK : KxFailGone();
}

// The kinds.

CKxDistanceWidthExtent::CKxDistanceWidthExtent(CKxPartFeatureBase& owner,
                                               const MBxFlangeExtent& extent,
                                               CKxSheetMetalFeatureDefinitionBase& keeper,
                                               bool second)
    : CKxFlangeExtentOf(owner, extent, keeper), second_(second) {}

HRESULT CKxDistanceWidthExtent::get_Distance(Parameter** result) {
  KX_CLEAR_OUT(result);
  // Asked ahead of the extent, so without a factory the answer is E_FAIL even if the extent is
  // gone as well.
  KX_REQUIRE(Keeper().Factory(), E_FAIL);
  const MBxFlangeDistanceExtent* extent = nullptr;
  KX_TRY(GetDistanceExtent(extent));
  return HandOutParameter(second_ ? extent->GetDistanceB() : extent->GetDistance(), result);
}

// Some codes also occur in the table of KxMakeExtent but lead to other classes here: kToExtent
// makes a CKxDistanceToExtent, not a CKxToExtent. `second` matters to kDistanceExtent alone.
HRESULT KxMakeFlangeExtent(CKxPartFeatureBase& owner, const MBxFlangeExtent& extent, LONG code,
                           bool second, CKxSheetMetalFeatureDefinitionBase& keeper,
                           CComPtr<CKxPartFeatureExtentBase>& result) {
  result = nullptr;
  switch (code) {
    case kEdgeWidthExtent:
      result = KxNew<CKxEdgeWidthExtent>(owner, extent, keeper);
      break;
    case kCenteredWidthExtent:
      result = KxNew<CKxCenteredWidthExtent>(owner, extent, keeper);
      break;
    case kWidthOffsetWidthExtent:
      result = KxNew<CKxWidthOffsetWidthExtent>(owner, extent, keeper);
      break;
    case kOffsetWidthExtent:
      result = KxNew<CKxOffsetWidthExtent>(owner, extent, keeper);
      break;
    case kFromToWidthExtent:
      result = KxNew<CKxFromToWidthExtent>(owner, extent, keeper);
      break;
    case kDistanceExtent:
      result = KxNew<CKxDistanceWidthExtent>(owner, extent, keeper, second);
      break;
    case kToExtent:
      result = KxNew<CKxDistanceToExtent>(owner, extent, keeper);
      break;
    case kFromToExtent:
      result = KxNew<CKxDistanceFromToExtent>(owner, extent, keeper);
      break;
    default:
      break;
  }
  return result ? S_OK : E_OUTOFMEMORY;
}

// Tells the object type without making the object. Its cases are the eight codes of
// KxMakeFlangeExtent, so a code added there needs a case here too; any other code gives 0.
LONG KxFlangeExtentObjectType(LONG code) {
  switch (code) {
    case kEdgeWidthExtent:
      return kEdgeWidthExtentObject;
    case kCenteredWidthExtent:
      return kCenteredWidthExtentObject;
    case kWidthOffsetWidthExtent:
      return kWidthOffsetWidthExtentObject;
    case kOffsetWidthExtent:
      return kOffsetWidthExtentObject;
    case kFromToWidthExtent:
      return kFromToWidthExtentObject;
    case kDistanceExtent:
      return kDistanceExtentObject;
    case kToExtent:
      return kToExtentObject;
    case kFromToExtent:
      return kFromToExtentObject;
    default:
      return 0;
  }
}
