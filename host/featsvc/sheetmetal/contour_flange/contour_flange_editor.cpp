/*
 * Builds a contour flange from two cooperating features, a sheet and a bend, and rewrites their
 * inputs on later edits. Creating or modifying runs CheckValues before any change, then Apply
 * inside a transaction, and finally asks both features whether they still make something. The
 * smaller setters skip Apply and go through EditSheet, which finds the two features, opens the
 * transaction and runs the same closing check. A flange is in one of two modes, along edges or
 * pushed out by a distance extent, and the sheet's kDistanceMode value tells later edits which one
 * holds. In both modes the bend's edges must follow the edges the sheet was given.
 */
#include "contour_flange_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/sheetmetal/bend.h"
#include "featsvc/model_paths.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"

namespace {

using Sheet = MBxContourFlange;

// The transaction name shared by every edit that goes through EditSheet.
constexpr wchar_t kEditName[] = L"Edit Contour Flange";

// A contour flange joins sheet to a body, or starts one.
bool IsContourFlangeOperation(LONG operation) {
  return operation == kJoinOperation || operation == kNewBodyOperation;
}

bool IsDistanceKind(LONG kind) {
  return kind == kDistanceExtent || kind == kToExtent || kind == kFromToExtent;
}

// Tests a range, so it depends on the width kinds being numbered without other kinds between these
// two ends.
bool IsWidthKind(LONG kind) {
  return kind >= kEdgeWidthExtent && kind <= kCenteredWidthExtent;
}

// Also true for an empty list, so a caller that needs at least one edge has to test for that
// itself.
bool AreStraight(const std::vector<MIxEDGE>& edges) {
  return std::all_of(edges.begin(), edges.end(),
                     [](const MIxEDGE& edge) { return edge.IsLinear(); });
}

// True when presence matches need: a needed reference must be given, and one that is not needed
// must be empty. A surplus reference therefore fails just as a lacking one does.
bool IsReferenceOf(const KxPlacementReference& reference, bool needed) {
  return reference.IsEmpty() != needed;
}

// What the model can hold: every check before the first change.
// Each refusal names the definition's property that holds what is refused.
HRESULT CheckValues(RDxFragment& fragment, const KxContourFlangeValues& values) {
  using enum KxArgumentFault;
  // Comes first because Apply dereferences the path without testing it again.
  KX_REQUIRE(values.path, KxRefuseArgument(E_INVALIDARG, L"Path", kNotGiven));
  KX_REQUIRE(KxOffsetDirectionOfCode(values.offsetDirection),
             KxRefuseArgument(E_INVALIDARG, L"OffsetDirection", kUnknownCode));
  KX_REQUIRE(IsContourFlangeOperation(values.operation),
             KxRefuseArgument(E_INVALIDARG, L"Operation", kOutOfRange,
                              L"a contour flange joins or starts a body"));
  if (IsDistanceKind(values.extentType)) {
    KX_REQUIRE(values.edgeSets.empty(),
               KxFailBecause(E_INVALIDARG,
                             L"Edges are given to a flange pushed out of its "
                             L"path's plane, which stands on DistanceExtentEdges"));
    KX_REQUIRE(
        AreStraight(values.distanceExtentEdges),
        KxRefuseArgument(E_INVALIDARG, L"DistanceExtentEdges", kWrongKind, L"straight edges"));
    // With the next check this ties the references to the kind: kDistanceExtent takes neither,
    // kToExtent takes only the end, and kFromToExtent takes both.
    KX_REQUIRE(IsReferenceOf(values.to, values.extentType != kDistanceExtent),
               KxFailBecause(E_INVALIDARG, L"the extent's end is not given"));
    KX_REQUIRE(IsReferenceOf(values.from, values.extentType == kFromToExtent),
               KxFailBecause(E_INVALIDARG, L"the extent's start is not given"));
    KX_REQUIRE(values.distanceDirection >= kDefaultExtentDirection &&
                   values.distanceDirection <= kSymmetricExtentDirection,
               KxRefuseArgument(E_INVALIDARG, L"direction", kUnknownCode));
  } else {
    KX_REQUIRE(IsWidthKind(values.extentType),
               KxRefuseArgument(E_INVALIDARG, L"ExtentType", kUnknownCode));
    // Apply finds the body to join through the first edge of the first set, so both must exist
    // before it runs.
    KX_REQUIRE(!values.edgeSets.empty() && values.edgeSets.front() &&
                   !values.edgeSets.front()->Edges.empty(),
               KxRefuseArgument(E_INVALIDARG, L"Edges", kEmpty));
    const RDxBody* body = values.edgeSets.front()->Edges.front().Body();
    KX_REQUIRE(body && !body->IsDeleted(), KxRefuseArgument(E_INVALIDARG, L"Edges", kGone));
  }
  // Done for both modes, since the bend takes an unfold style whichever way the flange is
  // extended.
  KX_TRY(KxRequireUnfoldMethodOf(fragment, values.unfoldStyle));
  KX_REQUIRE(MBxUserSettingsAttribute::Of(fragment), E_FAIL);
  return S_OK;
}

// A length, kept in the parameter that the state holds, or a new one. What the flange makes of it
// its sheet's and its bend's own checks judge.
template <class Node>
HRESULT SetLength(Node& node, RDxStateSlot<RDxReal> slot, const KxFeatureValue& value) {
  // A parameter already in the slot is changed in place, so the state goes on holding the same
  // object; only an empty slot gets a new one. This lets Apply serve both creation and
  // modification.
  RDxReal* parameter = node.GetState(slot);
  if (parameter) {
    KX_TRY(RDxParamUtil::SetParameter(*parameter, value.Input()));
  } else {
    KX_TRY(RDxParamUtil::MakeModelParameter(*node.GetFragment(), value.Input(),
                                            RDxUnitKind::kLength, parameter));
    node.SetState(slot, parameter);
  }
  // The length is judged after it has been written, so a refusal must travel out through the
  // caller's transaction.
  return RDxFeature::RefuseUnmeasurableLength(*parameter);
}

// Makes a new parameter on each call, unlike SetLength, because MakeDistanceExtent builds a new
// extent each time instead of changing the present one.
HRESULT MakeLengthParameter(RDxFragment& fragment, const KxFeatureValue& value,
                            RDxReal*& parameter) {
  return RDxParamUtil::MakeModelParameter(fragment, value.Input(), RDxUnitKind::kLength, parameter);
}

// Within the caller's transaction: refused where the sheet or the bend makes nothing.
HRESULT RefuseWhatMakesNothing(const RDxFeature& sheet, const MBxBend& bend) {
  // The sheet is asked first, so its error is the one reported when both would refuse.
  KX_TRY(sheet.RefuseWhatMakesNothing());
  return bend.RefuseWhatMakesNothing();
}

// Where a reference stands in the model: a work plane or a point, or the plane of a flat face or
// the point of a vertex, which follow the body.
HRESULT PlaceReference(RDxFragment& fragment, const KxPlacementReference& reference,
                       RDxPlane*& plane, RDxPoint3*& point) {
  // Both results are cleared up front, so an empty reference succeeds with two nulls and a caller
  // may reuse its variables for the next reference.
  plane = nullptr;
  point = nullptr;
  if (reference.IsEmpty()) {
    return S_OK;
  }
  // A given work plane or point wins over the entity, which is looked at only when neither is set.
  if (reference.plane || reference.point) {
    plane = reference.plane;
    point = reference.point;
    KX_REQUIRE(!(plane && plane->IsDeleted()) && !(point && point->IsDeleted()), E_INVALIDARG);
    return S_OK;
  }
  if (reference.entity.Kind() == MIxKind::kVertex) {
    point = RDxGeometryOf<RDxVertexPointId>(fragment, reference.entity);
    return point ? S_OK : E_INVALIDARG;
  }
  // Whatever is not a vertex must be a flat face; another kind of entity, or a curved face, ends
  // in E_INVALIDARG.
  const MIxFACE face(reference.entity);
  KX_REQUIRE(face && face.Plane(), E_INVALIDARG);
  plane = RDxGeometryOf<RDxFacePlaneId>(fragment, face);
  return plane ? S_OK : E_INVALIDARG;
}

// Within the caller's transaction: the extent of a pushed-out flange, whose parameters are the
// part's.
HRESULT MakeDistanceExtent(RDxFragment& fragment, const KxContourFlangeValues& values,
                           RDxEdgeSet& edges, MBxFlangeDistanceExtent*& extent) {
  using Termination = MBxFlangeDistanceExtent::Termination;
  // Any kind other than the two reference kinds falls to kDistance, so the caller must already
  // have ruled out the width kinds.
  const Termination termination = values.extentType == kToExtent       ? Termination::kTo
                                  : values.extentType == kFromToExtent ? Termination::kFromTo
                                                                       : Termination::kDistance;
  extent = fragment.CreateHelper<MBxFlangeDistanceExtent>(edges, termination);
  if (termination == Termination::kDistance) {
    // Lengths are made only for a plain distance; an extent that ends at a reference gets none.
    // The second stays null unless the values are asymmetric, and SetDistances receives it as
    // such.
    RDxReal* distance = nullptr;
    RDxReal* second = nullptr;
    KX_TRY(
        KxNameTheProperty(MakeLengthParameter(fragment, values.distance, distance), L"distance"));
    if (values.asymmetric) {
      KX_TRY(KxNameTheProperty(MakeLengthParameter(fragment, values.secondDistance, second),
                               L"distance"));
    }
    extent->SetDistances(distance, second);
  }
  // One pair of variables serves the start and then the end, which works because PlaceReference
  // resets both. For a plain distance both references are empty, so start and end are set to
  // nulls.
  RDxPlane* plane = nullptr;
  RDxPoint3* point = nullptr;
  KX_TRY(PlaceReference(fragment, values.from, plane, point));
  extent->SetStart(plane, point);
  KX_TRY(PlaceReference(fragment, values.to, plane, point));
  extent->SetEnd(plane, point);
  // The direction becomes two flags, reversed and symmetric: the default gives false and false,
  // kReversedExtentDirection true and false, kSymmetricExtentDirection false and true.
  // EditDistanceExtent reads the flags back the same way.
  extent->SetDirection(values.distanceDirection == kReversedExtentDirection,
                       values.distanceDirection == kSymmetricExtentDirection);
  return S_OK;
}

}  // namespace

// Expects values that passed CheckValues and an open transaction. It writes every input instead of
// comparing with what is there, so it also moves an existing flange from one mode to the other.
HRESULT KxContourFlangeEditor::Apply(RDxFeature& sheet, MBxBend& bend,
                                     const KxContourFlangeValues& values) {
  RDxFragment& fragment = *sheet.GetFragment();
  RDxPath* path = nullptr;
  KX_TRY(KxMakeModelPath(fragment, *values.path, path));
  sheet.SetState(Sheet::kPath, path);
  // Dereferenced without a test because CheckValues has refused the codes that give no direction.
  sheet.SetValue(Sheet::kOffsetDirection, *KxOffsetDirectionOfCode(values.offsetDirection));

  KX_TRY(
      KxNameTheProperty(SetLength(bend, MBxBend::kBendRadius, values.bendRadius), L"BendRadius"));
  bend.SetValue(MBxBend::kExtendAligned, values.bendExtendAligned);
  bend.SetUnfoldStyleState(MBxUnfoldStyleState(values.unfoldStyle));
  KX_TRY(KxWriteBendOptions(bend, values.bendOptions));
  KX_TRY(KxWriteCornerRelief(sheet, values.cornerRelief));
  // The miter flag and the gap live in the sheet's corner state, which is fetched only after the
  // relief has been written and must exist by then.
  MBxCornerState* corner = sheet.GetState(MBxOptionSlots::kCorner);
  KX_REQUIRE(corner, E_FAIL);
  corner->SetValue(MBxCornerState::kAutoMiter, values.autoMiter);
  KX_TRY(
      KxNameTheProperty(SetLength(*corner, MBxCornerState::kGapSize, values.gapSize), L"GapSize"));

  // From here the two modes part. Each branch also removes or replaces what the other mode may
  // have left on the sheet.
  const bool distanceMode = IsDistanceKind(values.extentType);
  sheet.SetValue(Sheet::kDistanceMode, distanceMode);
  if (distanceMode) {
    // The sheet, its extent and the bend all receive this one edge set. The list may be empty,
    // since CheckValues does not demand edges in this mode.
    RDxEdgeSet* edges = RDxEdgeSet::Create(fragment, values.distanceExtentEdges);
    MBxFlangeDistanceExtent* extent = nullptr;
    KX_TRY(MakeDistanceExtent(fragment, values, *edges, extent));
    sheet.SetState(Sheet::kDistanceExtentEdges, edges);
    sheet.SetState(Sheet::kDistanceExtent, extent);
    bend.SetState(MBxBend::kEdges, edges);
    // A flange modified from the along-edges mode may still carry edge sets, so an empty list is
    // written over them.
    KX_TRY(KxWriteEdgeSets(sheet, {}));
    KX_TRY(sheet.SetOperation(values.operation, values.bodies));
    // The body that it starts takes its style in the same step.
    RDxBody* started = sheet.GetStartedBody();
    // No started body means that the flange joined existing sheet, and then the body style in the
    // values is not used.
    return started ? styles_.SetBodyStyle({started}, values.bodyStyle) : S_OK;
  }
  // Drops what a pushed-out flange leaves behind, so that a modified flange does not keep an
  // extent that no longer applies.
  sheet.ClearState(Sheet::kDistanceExtentEdges);
  sheet.ClearState(Sheet::kDistanceExtent);
  KX_TRY(KxWriteEdgeSets(sheet, values.edgeSets));
  // The sheet keeps its edges grouped by set, each with its own width, while the bend needs one
  // flat list. Sets of edges {a, b} and {c} give the bend a, b, c in that order.
  std::vector<MIxEDGE> all;
  for (const FlangeWidthExtentData* set : values.edgeSets) {
    all.insert(all.end(), set->Edges.begin(), set->Edges.end());
  }
  bend.SetState(MBxBend::kEdges, RDxEdgeSet::Create(fragment, all));
  // Along edges it joins the body of its edges.
  RDxBody* body = values.edgeSets.front()->Edges.front().Body();
  // The join is fixed here, whatever operation the values hold. The span covers one local pointer
  // and is valid only for the length of this call.
  return sheet.SetOperation(kJoinOperation, std::span<RDxBody* const>(&body, 1));
}

namespace {

// Returns null both when the flange has no plate and when its plate was made from another
// template, so the contour flange slots are never used on a foreign feature.
RDxFeature* SheetOf(const MBxContourFlangeFeature& flange) {
  RDxFeature* sheet = flange.GetPlate();
  return sheet && sheet->GetTemplateGUID() == Sheet::g_guid ? sheet : nullptr;
}

// The common frame of all edits: find the live sheet and bend, or fail with E_FAIL before a
// transaction opens, then run the given edit on them. An edit only writes its inputs and returns
// its result.
HRESULT EditSheet(MBxContourFlangeFeature& flange, const auto& edit) {
  RDxFeature* sheet = SheetOf(flange);
  auto* bend = KxMetaCast<MBxBend>(flange.GetBend());
  KX_REQUIRE(sheet && !sheet->IsDeleted() && bend && !bend->IsDeleted(), E_FAIL);
  return sheet->Transact(kEditName, [&]() -> HRESULT {
    KX_TRY(edit(*sheet, *bend));
    // Touched after each edit, even one that wrote only to the bend, as SetBendExtendAligned does.
    // The check that follows needs all inputs in place, so it stays last.
    sheet->Touch();
    return RefuseWhatMakesNothing(*sheet, *bend);
  });
}

// The extent of a pushed-out flange, to be replaced by one of another end.
HRESULT EditDistanceExtent(MBxContourFlangeFeature& flange, LONG kind,
                           const KxPlacementReference& from, const KxPlacementReference& to) {
  // An end is needed for either kind. A start is needed for kFromToExtent and refused for
  // kToExtent.
  KX_REQUIRE(!to.IsEmpty() && IsReferenceOf(from, kind == kFromToExtent), E_INVALIDARG);
  return EditSheet(flange, [&](RDxFeature& sheet, MBxBend&) -> HRESULT {
    // Only a flange already in distance mode can be given another end; one that runs along edges
    // fails with E_FAIL.
    const MBxFlangeDistanceExtent* present = sheet.GetState(Sheet::kDistanceExtent);
    KX_REQUIRE(present && sheet.GetValue(Sheet::kDistanceMode).value_or(false), E_FAIL);
    // Only the fields that MakeDistanceExtent reads for a reference extent are filled in. The
    // distances stay at their defaults because neither caller passes kDistanceExtent.
    KxContourFlangeValues values;
    values.extentType = kind;
    values.from = from;
    values.to = to;
    // Carries the present direction over, since the callers give none. Symmetric is tested first
    // and so wins over reversed.
    values.distanceDirection = present->GetMidPlaneDistance()  ? kSymmetricExtentDirection
                               : present->GetReverseDistance() ? kReversedExtentDirection
                                                               : kDefaultExtentDirection;
    // The new extent is built on the edge set the sheet already holds, so the bend's edges need no
    // change.
    RDxEdgeSet* edges = sheet.GetState(Sheet::kDistanceExtentEdges);
    KX_REQUIRE(edges, E_FAIL);
    MBxFlangeDistanceExtent* extent = nullptr;
    KX_TRY(MakeDistanceExtent(*sheet.GetFragment(), values, *edges, extent));
    sheet.SetState(Sheet::kDistanceExtent, extent);
    return S_OK;
  });
}

}  // namespace

HRESULT KxContourFlangeEditor::CreateContourFlange(const KxContourFlangeValues& values,
                                                   MBxContourFlangeFeature*& flange) {
  flange = nullptr;
  // Tested ahead of CheckValues because the part itself is found through the path: the fragment is
  // that of the sketch of its first step.
  KX_REQUIRE(values.path, E_INVALIDARG);
  const RDxTraversals steps = values.path->GetTraversals();
  KX_REQUIRE(!steps.empty() && steps.front()->GetSketch(), E_INVALIDARG);
  RDxFragment& fragment = *steps.front()->GetSketch()->GetFragment();
  KX_TRY(CheckValues(fragment, values));
  MBxContourFlangeFeature* made = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Contour Flange", [&]() -> HRESULT {
    made = fragment.Create<MBxContourFlangeFeature>();
    made->SetName(fragment.NextName(L"Contour Flange"));
    made->ShowInBrowser();
    RDxFeature* sheet = fragment.Create<RDxFeature>(Sheet::kTemplate);
    auto* bend = fragment.Create<MBxBend>();
    // The flange must know its sheet and bend, because later edits reach them only through
    // GetPlate and GetBend.
    made->SetPlate(*sheet);
    made->SetBend(*bend);
    KX_TRY(Apply(*sheet, *bend, values));
    return RefuseWhatMakesNothing(*sheet, *bend);
  }));
  // Handed out only once the transaction has succeeded; on failure the caller's pointer stays
  // null.
  flange = made;
  return S_OK;
}

HRESULT KxContourFlangeEditor::ModifyContourFlange(MBxContourFlangeFeature& flange,
                                                   const KxContourFlangeValues& values) {
  // Checked before EditSheet opens its transaction, so values refused here change nothing.
  KX_TRY(CheckValues(*flange.GetFragment(), values));
  return EditSheet(flange,
                   [&](RDxFeature& sheet, MBxBend& bend) { return Apply(sheet, bend, values); });
}

HRESULT KxContourFlangeEditor::SetOffsetDirection(MBxContourFlangeFeature& flange, LONG direction) {
  const std::optional<MBxOffsetDirectionType> side = KxOffsetDirectionOfCode(direction);
  KX_REQUIRE(side, E_INVALIDARG);
  return EditSheet(flange, [&](RDxFeature& sheet, MBxBend&) {
    sheet.SetValue(Sheet::kOffsetDirection, *side);
    return S_OK;
  });
}

HRESULT KxContourFlangeEditor::SetBendExtendAligned(MBxContourFlangeFeature& flange, bool aligned) {
  return EditSheet(flange, [&](RDxFeature&, MBxBend& bend) {
    bend.SetValue(MBxBend::kExtendAligned, aligned);
    return S_OK;
  });
}

HRESULT KxContourFlangeEditor::SetUnfoldStyle(MBxContourFlangeFeature& flange,
                                              MBxSheetMetalUnfoldStyle* style) {
  // Null is let through here and passed on as it is; only a deleted style is refused at this
  // point.
  KX_REQUIRE(!style || !style->IsDeleted(),
             KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kGone));
  KX_TRY(KxRequireUnfoldMethodOf(flange, style));
  return EditSheet(flange, [&](RDxFeature&, MBxBend& bend) {
    bend.SetUnfoldStyleState(MBxUnfoldStyleState(style));
    return S_OK;
  });
}

HRESULT KxContourFlangeEditor::SetDistanceExtentEdges(MBxContourFlangeFeature& flange,
                                                      const std::vector<MIxEDGE>& edges) {
  // The test for emptiness is separate because AreStraight accepts an empty list.
  KX_REQUIRE(!edges.empty() && AreStraight(edges), E_INVALIDARG);
  return EditSheet(flange, [&](RDxFeature& sheet, MBxBend& bend) -> HRESULT {
    KX_REQUIRE(sheet.GetValue(Sheet::kDistanceMode).value_or(false), E_FAIL);
    // One new set goes into both slots, as in Apply, so the bend keeps to the same edges as the
    // sheet.
    RDxEdgeSet* set = RDxEdgeSet::Create(*sheet.GetFragment(), edges);
    sheet.SetState(Sheet::kDistanceExtentEdges, set);
    bend.SetState(MBxBend::kEdges, set);
    return S_OK;
  });
}

HRESULT KxContourFlangeEditor::SetToExtent(MBxContourFlangeFeature& flange,
                                           const KxPlacementReference& to) {
  // The empty braces stand for a start that is not given, which is what kToExtent demands.
  return EditDistanceExtent(flange, kToExtent, {}, to);
}

HRESULT KxContourFlangeEditor::SetFromToExtent(MBxContourFlangeFeature& flange,
                                               const KxPlacementReference& from,
                                               const KxPlacementReference& to) {
  return EditDistanceExtent(flange, kFromToExtent, from, to);
}
