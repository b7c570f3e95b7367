/*
 * Creates corner seams, rounds and chamfers as features of a part, and lists the edges of a
 * feature that can be filleted. Each creation checks its input and gathers the affected bodies
 * first, builds the feature in one transaction, and hands it out only on success. An existing seam
 * is edited through a CornerData record: KxReadCornerSeam fills it, KxCheckCornerSeam judges it
 * and KxWriteCornerSeam stores it. The check has to come before the write, which casts the corner
 * type without testing it.
 */
#include "corner_editor.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/feature_faces.h"
#include "paramcore/fragment.h"

namespace {

// A measure as a parameter of the feature, whose own check judges it with the rest.
HRESULT WriteMeasure(RDxFeature& feature, RDxStateSlot<RDxReal> slot, const KxFeatureValue& value,
                     RDxUnitKind kind) {
  // The whole feature is judged right after the measure is stored, so callers write the edges and
  // the type before the first measure.
  KX_TRY(feature.SetParameter(slot, value.Input(), kind));
  return feature.RefuseWhatMakesNothing();
}

// The bodies of the edges, each once; E_INVALIDARG for an edge of none.
HRESULT BodiesOf(std::span<const MIxEDGE> edges, RDxBodies& bodies) {
  // Appends to the list without clearing it, which lets CreateCornerRound gather over several
  // sets. Edges on bodies A, B, A give A, B. On failure the bodies found so far remain in the
  // list.
  for (const MIxEDGE& edge : edges) {
    RDxBody* body = edge.Body();
    KX_REQUIRE(body && !body->IsDeleted(), E_INVALIDARG);
    if (std::ranges::find(bodies, body) == bodies.end()) {
      bodies.push_back(body);
    }
  }
  return S_OK;
}

bool IsParallel(const MIxEDGE& edge, const ZmGeVector3d& normal) {
  const ZmGePoint3d* start = edge.StartVertex().Point();
  const ZmGePoint3d* end = edge.EndVertex().Point();
  // A curved edge, or one without both end points, has no single direction and counts as not
  // parallel.
  if (!edge.IsLinear() || !start || !end) {
    return false;
  }
  const ZmGeVector3d along = (*end - *start).normalized();
  // Expects a unit normal. The inner abs accepts either sense: an edge along (0,0,-1) with normal
  // (0,0,1) has dot product -1, then 1, and differs from 1 by 0. A perpendicular edge gives 0 and
  // differs by 1.
  return std::abs(std::abs(along.dot(normal)) - 1) < 1e-9;
}

// A length as the record of a corner takes it: its expression in the document's units.
std::wstring TextOfLength(const RDxReal* parameter) {
  return parameter ? parameter->GetExpression().Text(
                         RDxParamUtil::GetUnitContext(parameter->GetFragment()))
                   : std::wstring();
}

}  // namespace

// Folds two codes into one type. Overlap and reverse overlap give the same type, so the direction
// is lost here and CreateCorner stores it apart in kReverse.
std::optional<MBxCornerTypeEnum> KxCornerTypeOfCodes(LONG seamType, LONG overlapType) {
  // A range test, which relies on the overlap codes lying between these two ends.
  if (overlapType < kOverlapCorner || overlapType > kReverseOverlapCorner) {
    return std::nullopt;
  }
  const bool overlaps = overlapType != kNoOverlapCorner;
  switch (seamType) {
    case kBothEdgesCornerSeam:
      return overlaps ? MBxCornerTypeEnum::kBothEdgesOverlap : MBxCornerTypeEnum::kBothEdges;
    case kSingleEdgeCornerSeam:
      return overlaps ? MBxCornerTypeEnum::kSingleEdgeOverlap : MBxCornerTypeEnum::kSingleEdge;
    default:
      return std::nullopt;
  }
}

// Returns 0 for a number that is no corner type; KxCheckCornerSeam uses this to refuse a bad code,
// so no seam code may be 0.
LONG KxSeamTypeOfCorner(MBxCornerTypeEnum type) {
  switch (type) {
    case MBxCornerTypeEnum::kSingleEdge:
    case MBxCornerTypeEnum::kSingleEdgeOverlap:
      return kSingleEdgeCornerSeam;
    case MBxCornerTypeEnum::kBothEdges:
    case MBxCornerTypeEnum::kBothEdgesOverlap:
      return kBothEdgesCornerSeam;
  }
  return 0;
}

// Undoes KxCornerTypeOfCodes with the help of the stored reverse flag, which has no effect on a
// corner without overlap.
LONG KxOverlapTypeOfCorner(MBxCornerTypeEnum type, bool reverse) {
  switch (type) {
    case MBxCornerTypeEnum::kSingleEdge:
    case MBxCornerTypeEnum::kBothEdges:
      return kNoOverlapCorner;
    case MBxCornerTypeEnum::kSingleEdgeOverlap:
    case MBxCornerTypeEnum::kBothEdgesOverlap:
      return reverse ? kReverseOverlapCorner : kOverlapCorner;
  }
  return 0;
}

HRESULT KxCornerEditor::CreateCorner(const KxCornerValues& values, RDxFeature*& corner) {
  corner = nullptr;
  using enum KxArgumentFault;
  KX_REQUIRE(!values.edges.empty() && values.edges.size() <= 2,
             KxRefuseArgument(E_INVALIDARG, L"Edges", kOutOfRange, L"one or two edges"));
  // A single edge passes only with singleEdge set; two edges pass either way.
  KX_REQUIRE(
      values.edges.size() == 2 || values.singleEdge,
      KxRefuseArgument(E_INVALIDARG, L"Edges", kOutOfRange, L"two edges, unless AllowSingleEdge"));
  const std::optional<MBxCornerTypeEnum> type =
      KxCornerTypeOfCodes(values.seamType, values.overlapType);
  KX_REQUIRE(type, KxFailBecause(E_INVALIDARG, L"SeamType and OverlapType make no corner"));
  // The overlap is a fraction: 0.25 means a quarter, and 25 is refused.
  KX_REQUIRE(values.percentOverlap >= 0 && values.percentOverlap <= 1,
             KxRefuseArgument(E_INVALIDARG, L"PercentOverlap", kOutOfRange, L"0 to 1"));
  RDxBodies bodies;
  // Gathered before the transaction, so an edge without a live body fails before a feature is
  // made.
  KX_TRY(BodiesOf(values.edges, bodies));
  RDxFeature* made = nullptr;
  KX_TRY(part_.Transact(L"Corner", [&]() -> HRESULT {
    made = part_.Create<RDxFeature>(MBxCorner::kTemplate);
    made->SetValue(MBxCorner::kCornerType, *type);
    made->SetValue(MBxCorner::kReverse, values.overlapType == kReverseOverlapCorner);
    made->SetState(MBxCorner::kEdges, RDxEdgeSet::Create(part_, values.edges));
    made->SetValue(MBxCorner::kSingleEdge, values.singleEdge);
    KX_TRY(KxNameTheProperty(WriteMeasure(*made, MBxCorner::kGap, values.gap, RDxUnitKind::kLength),
                             L"GapSize"));
    KX_TRY(made->SetParameter(MBxCorner::kPercentOverlap, values.percentOverlap,
                              RDxUnitKind::kUnitless));
    made->SetValue(MBxCorner::kExtendAligned, values.extendAligned);
    KX_TRY(KxWriteOwnCornerRelief(*made, values.relief, false));
    KX_TRY(KxWriteTransitionOptions(*made, values.transition));
    KX_TRY(made->SetAffectedBodies(bodies));
    return made->RefuseWhatMakesNothing();
  }));
  corner = made;
  return S_OK;
}

HRESULT KxCornerEditor::GetCornerOverlapState(const RDxFeature& corner, bool& reverse) {
  reverse = false;
  KX_REQUIRE(!corner.IsDeleted() && corner.GetTemplateGUID() == MBxCorner::g_guid, E_FAIL);
  // A corner without a stored flag reads as not reversed.
  reverse = corner.GetValue(MBxCorner::kReverse).value_or(false);
  return S_OK;
}

bool KxIsCornerSeam(const RDxFeature& feature) {
  return feature.GetTemplateGUID() == MBxCorner::g_guid;
}

void KxReadCornerSeam(const RDxFeature& corner, CornerData& data) {
  // Edges are added to the record, and those already in it are not cleared here, so pass a fresh
  // record.
  if (const RDxEdgeSet* edges = corner.GetState(MBxCorner::kEdges)) {
    for (const MIxEDGE& edge : edges->GetEdges()) {
      data.AddAPIEdgeSet(edge);
    }
  }
  // Missing inputs read as both edges, not reversed, extend aligned and full overlap (1.0).
  data.SetCornerType(static_cast<LONG>(
      corner.GetValue(MBxCorner::kCornerType).value_or(MBxCornerTypeEnum::kBothEdges)));
  data.SetReverse(corner.GetValue(MBxCorner::kReverse).value_or(false));
  data.SetDistance1Value(TextOfLength(corner.GetState(MBxCorner::kGap)));
  data.SetExtendAligned(corner.GetValue(MBxCorner::kExtendAligned).value_or(true));
  const RDxReal* overlap = corner.GetState(MBxCorner::kPercentOverlap);
  data.SetPercentOverlapValue(overlap ? overlap->GetValue() : 1.0);
}

HRESULT KxCheckCornerSeam(const CornerData& data) {
  KX_REQUIRE(!data.GetAPIEdgeSet().empty(), E_INVALIDARG);
  RDxBodies bodies;
  KX_TRY(BodiesOf(data.GetAPIEdgeSet(), bodies));
  const LONG type = data.GetCornerType();
  // The cast may yield a value outside the enumeration; the 0 that comes back for it is what fails
  // this test. The gap's text is not judged here but by the feature when it is written.
  KX_REQUIRE(KxSeamTypeOfCorner(static_cast<MBxCornerTypeEnum>(type)), E_INVALIDARG);
  const double overlap = data.GetPercentOverlapValue();
  KX_REQUIRE(overlap >= 0 && overlap <= 1, E_INVALIDARG);
  return S_OK;
}

// Opens no transaction itself, so a failure partway leaves the earlier writes for the caller to
// deal with.
HRESULT KxWriteCornerSeam(RDxFeature& corner, const CornerData& data) {
  RDxFragment& fragment = *corner.GetFragment();
  const RDxEdgeSet* present = corner.GetState(MBxCorner::kEdges);
  // Only a changed edge list gets a new set, and the affected bodies are then set again with it,
  // since other edges may lie on other bodies.
  if (!present || present->GetEdges() != data.GetAPIEdgeSet()) {
    RDxBodies bodies;
    KX_TRY(BodiesOf(data.GetAPIEdgeSet(), bodies));
    corner.SetState(MBxCorner::kEdges, RDxEdgeSet::Create(fragment, data.GetAPIEdgeSet()));
    KX_TRY(corner.SetAffectedBodies(bodies));
  }
  corner.SetValue(MBxCorner::kCornerType, static_cast<MBxCornerTypeEnum>(data.GetCornerType()));
  corner.SetValue(MBxCorner::kReverse, data.GetReverse());
  // Compares with the same text that KxReadCornerSeam produced, so a gap the user left alone is
  // not rewritten from its formatted expression.
  if (TextOfLength(corner.GetState(MBxCorner::kGap)) != data.GetDistance1Value()) {
    KX_TRY(WriteMeasure(corner, MBxCorner::kGap, {.text = data.GetDistance1Value()},
                        RDxUnitKind::kLength));
  }
  corner.SetValue(MBxCorner::kExtendAligned, data.GetExtendAligned());
  const RDxReal* overlap = corner.GetState(MBxCorner::kPercentOverlap);
  // An absent parameter is written even when the record holds the 1.0 that reading gave for it.
  if (!overlap || overlap->GetValue() != data.GetPercentOverlapValue()) {
    KX_TRY(corner.SetParameter(MBxCorner::kPercentOverlap, data.GetPercentOverlapValue(),
                               RDxUnitKind::kUnitless));
  }
  return corner.RefuseWhatMakesNothing();
}

HRESULT KxCornerEditor::CreateCornerRound(const std::vector<KxCornerRoundSet>& sets,
                                          RDxFeature*& round) {
  round = nullptr;
  KX_REQUIRE(!sets.empty(), E_INVALIDARG);
  // One list for all sets, so a body that several sets touch is affected once.
  RDxBodies bodies;
  for (const KxCornerRoundSet& set : sets) {
    KX_REQUIRE(!set.edges.empty(), E_INVALIDARG);
    KX_TRY(BodiesOf(set.edges, bodies));
  }
  RDxFeature* made = nullptr;
  KX_TRY(part_.Transact(L"Corner Round", [&]() -> HRESULT {
    made = part_.Create<RDxFeature>(MBxFillet::kTemplate);
    // Each set becomes one item with its own radius, all within a single feature: a set of two
    // edges and a set of one give two items, not three.
    std::vector<RDxEdgeRad*> items;
    for (const KxCornerRoundSet& set : sets) {
      RDxReal* radius = nullptr;
      KX_TRY(RDxParamUtil::MakeModelParameter(part_, set.radius, RDxUnitKind::kLength, radius));
      items.push_back(part_.CreateHelper<RDxEdgeRad>(RDxEdgeSet::Create(part_, set.edges), radius,
                                                     0, false, false));
    }
    made->SetState(MBxFillet::kEdgeRads, part_.CreateHelper<RDxEdgeRadSet>(items));
    KX_TRY(made->SetAffectedBodies(bodies));
    return made->RefuseWhatMakesNothing();
  }));
  round = made;
  return S_OK;
}

HRESULT KxCornerEditor::CreateCornerChamfer(const KxCornerChamferValues& values,
                                            RDxFeature*& chamfer) {
  chamfer = nullptr;
  KX_REQUIRE(!values.edges.empty(), E_INVALIDARG);
  KX_REQUIRE(std::ranges::all_of(values.edges, [](const MIxEDGE& edge) { return edge.IsLinear(); }),
             E_INVALIDARG);
  // Every kind but the plain distance needs a face, because its two measures are not
  // interchangeable.
  const bool withFace = values.type != kDistanceChamfer;
  KX_REQUIRE(values.type >= kDistanceChamfer && values.type <= kTwoDistancesChamfer, E_INVALIDARG);
  KX_REQUIRE(!withFace || values.face, E_INVALIDARG);
  RDxBodies bodies;
  KX_TRY(BodiesOf(values.edges, bodies));
  RDxFeature* made = nullptr;
  KX_TRY(part_.Transact(L"Corner Chamfer", [&]() -> HRESULT {
    made = part_.Create<RDxFeature>(MBxChamfer::kTemplate);
    made->SetState(MBxChamfer::kEdges, RDxEdgeSet::Create(part_, values.edges));
    // Shifts the public code to a count from zero, so kDistanceChamfer becomes 0. This holds only
    // while both enumerations list the kinds in the same order.
    made->SetValue(MBxChamfer::kType,
                   static_cast<RDxChamferTypeEnum>(values.type - kDistanceChamfer));
    if (withFace) {
      made->SetState(MBxChamfer::kFace, RDxFaceSet::Create(part_, std::span(&values.face, 1)));
    }
    KX_TRY(WriteMeasure(*made, MBxChamfer::kDistance, values.first, RDxUnitKind::kLength));
    // The second value is an angle or a length depending on the type, and is ignored for a plain
    // distance.
    if (values.type == kDistanceAndAngleChamfer) {
      KX_TRY(WriteMeasure(*made, MBxChamfer::kAngle, values.second, RDxUnitKind::kAngle));
    } else if (values.type == kTwoDistancesChamfer) {
      KX_TRY(WriteMeasure(*made, MBxChamfer::kSecondDistance, values.second, RDxUnitKind::kLength));
    }
    return made->SetAffectedBodies(bodies);
  }));
  chamfer = made;
  return S_OK;
}

HRESULT KxCornerEditor::GetFeatureEdgesForFilleting(const RDxFeature& feature,
                                                    std::vector<MIxEDGE>& edges) {
  edges.clear();
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  // The sheet's two sides are its largest planar faces; the edges through its thickness run
  // along their normal.
  const std::vector<MIxENTITY> made = RDxKxUtil::GetFacesOf(feature);
  std::optional<ZmGeVector3d> normal;
  double largest = 0;
  for (const MIxENTITY& entity : made) {
    const MIxFACE face(entity);
    const ZmGePlane* plane = face.Plane();
    const ZmGeBoundBlock3d bounds = RDxKxUtil::GetBoundsOf(std::span(&entity, 1));
    // Size is the diagonal of the face's bounding box, not its area: an axis-aligned face of 30 by
    // 40 counts as 50. Curved faces count as 0 and are passed over.
    const double size = plane ? (bounds.maxPoint - bounds.minPoint).length() : 0;
    // The strict comparison keeps the first of two equal faces; either side of the sheet serves,
    // as IsParallel ignores the sense of the normal.
    if (plane && size > largest) {
      largest = size;
      normal = plane->normal();
    }
  }
  // A feature without a flat face is no error: the result is success with an empty list.
  if (!normal) {
    return S_OK;
  }
  for (const MIxENTITY& entity : made) {
    for (const MIxEDGE& edge : MIxFACE(entity).Related<MIxEDGE>()) {
      // Neighbouring faces share an edge, so it can be met twice and is added only the first time.
      if (IsParallel(edge, *normal) && std::ranges::find(edges, edge) == edges.end()) {
        edges.push_back(edge);
      }
    }
  }
  return S_OK;
}
