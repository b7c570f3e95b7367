/*
 * Reads and rewrites the edge sets that say how wide a flange-like feature is along each of its
 * edges. A feature keeps a list of sets, and a set pairs its edges with extents by index. Edits
 * that store a caller's width check it first, then build a new set in one transaction, store the
 * changed list and touch the feature. WithoutEdges takes the edges concerned out of older sets, so
 * that an edge does not end up with two widths. A set is named from outside by its first extent.
 */
#include "edge_set_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/work/point_definitions.h"
#include "idl/features/extents.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"

namespace {

constexpr wchar_t kEditEdgeSetsName[] = L"Edit Flange Width";

// Needs the edge kind to be the lowest code and the centred kind the highest. A code between them
// without a case in MakeExtent is still refused there, by its default branch.
bool IsWidthKind(ULONG kind) {
  return kind >= kEdgeWidthExtent && kind <= kCenteredWidthExtent;
}

bool IsEmpty(const KxPlacementReference& reference) {
  return reference.IsEmpty();
}

HRESULT RefuseWidthKind() {
  return KxRefuseArgument(E_INVALIDARG, L"WidthExtentType", KxArgumentFault::kUnknownCode);
}

// What an edit of one edge's width refuses: an edge that the feature does not stand on.
HRESULT RefuseForeignEdge() {
  return KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kWrongKind,
                          L"an edge of the feature");
}

// A helper point where the edge meets the plane of a reference, or the reference's own point.
HRESULT MakeReferencePoint(RDxFragment& fragment, const MIxEDGE& edge,
                           const KxPlacementReference& reference, RDxPoint3*& point) {
  point = nullptr;
  // The order of the tests sets the priority: a point wins over everything, a vertex wins over a
  // plane, and a plane wins over a face. A live point is used as it is, with no helper made.
  if (reference.point) {
    KX_REQUIRE(!reference.point->IsDeleted(),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kGone));
    point = reference.point;
    return S_OK;
  }
  if (reference.entity && reference.entity.Kind() == MIxKind::kVertex) {
    point = RDxGeometryOf<RDxVertexPointId>(fragment, reference.entity);
    return S_OK;
  }
  RDxSurface* surface = reference.plane;
  if (surface) {
    KX_REQUIRE(!surface->IsDeleted(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kGone));
  } else {
    // Without a plane the entity has to be a planar face; an empty entity or one of another kind
    // is refused here.
    const MIxFACE face(reference.entity);
    KX_REQUIRE(face && face.Plane(),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"a planar face"));
    surface = RDxGeometryOf<RDxFacePlaneId>(fragment, face);
  }
  // The helper point gets its place from a dependency on the intersection, not from fixed
  // coordinates. Whether the edge meets the plane is therefore not known here but when the point
  // is recomputed, which is the failure that KxExplainUnmetReference puts into words.
  RDxCurve3* curve = RDxGeometryOf<RDxEdgeCurveId>(fragment, edge);
  auto* definition =
      fragment.CreateHelper<RDxCurveSurfaceIntersectionPoint>(curve, surface, std::nullopt);
  point = fragment.CreateHelper<RDxPoint3>();
  point->AddDependency(definition);
  return S_OK;
}

// The expression is read as a length.
HRESULT MakeParameter(RDxFragment& fragment, const KxFeatureValue& expression,
                      RDxReal*& parameter) {
  return RDxParamUtil::MakeModelParameter(fragment, expression.Input(), RDxUnitKind::kLength,
                                          parameter);
}

// The model extent of one edge for the record's width.
HRESULT MakeExtent(RDxFragment& fragment, const MIxEDGE& edge, const WidthExtentData& record,
                   MBxFlangeExtent*& extent) {
  // Helpers are made step by step and none is removed when a later step fails, so this has to run
  // inside a transaction.
  extent = nullptr;
  // Each extent gets an edge set of its own with just this edge, apart from the set in MakeSet
  // that holds all the edges together.
  const MIxEDGE one[] = {edge};
  RDxEdgeSet* edgeSet = RDxEdgeSet::Create(fragment, one);
  switch (record.ExtentType) {
    case kEdgeWidthExtent:
      extent = fragment.CreateHelper<MBxFlangeExtent>(*edgeSet);
      return S_OK;
    case kCenteredWidthExtent: {
      RDxReal* width = nullptr;
      KX_TRY(MakeParameter(fragment, record.Width, width));
      // A centred width needs neither offset nor reference, hence the two nulls; ReadWidth later
      // tells it from the width-and-offset kind by IsCentered.
      extent =
          fragment.CreateHelper<MBxFlangeWidthExtent>(*edgeSet, *width, nullptr, nullptr, false);
      return S_OK;
    }
    case kWidthOffsetWidthExtent: {
      RDxReal* width = nullptr;
      RDxReal* offset = nullptr;
      RDxPoint3* reference = nullptr;
      KX_TRY(MakeParameter(fragment, record.Width, width));
      KX_TRY(MakeParameter(fragment, record.Offset1, offset));
      KX_TRY(MakeReferencePoint(fragment, edge, record.Reference1, reference));
      extent = fragment.CreateHelper<MBxFlangeWidthExtent>(*edgeSet, *width, offset, reference,
                                                           record.ReverseDirection);
      return S_OK;
    }
    case kOffsetWidthExtent:
    case kFromToWidthExtent: {
      // Both kinds need a point at each end. They differ in the offsets, which stay null for
      // from-to.
      RDxPoint3* first = nullptr;
      RDxPoint3* second = nullptr;
      KX_TRY(MakeReferencePoint(fragment, edge, record.Reference1, first));
      KX_TRY(MakeReferencePoint(fragment, edge, record.Reference2, second));
      RDxReal* offset1 = nullptr;
      RDxReal* offset2 = nullptr;
      if (record.ExtentType == kOffsetWidthExtent) {
        KX_TRY(MakeParameter(fragment, record.Offset1, offset1));
        KX_TRY(MakeParameter(fragment, record.Offset2, offset2));
      }
      extent =
          fragment.CreateHelper<MBxFlangeOffsetExtent>(*edgeSet, *first, *second, offset1, offset2);
      return S_OK;
    }
    default:
      return RefuseWidthKind();
  }
}

// Tests only that the needed references are present: none for the edge and centred kinds, the
// first for width and offset, both for offset and from-to. Whether a reference is alive or planar
// comes out later, in MakeReferencePoint, inside the transaction.
HRESULT CheckRecord(const WidthExtentData& record) {
  KX_REQUIRE(IsWidthKind(record.ExtentType), RefuseWidthKind());
  const bool first = record.ExtentType == kWidthOffsetWidthExtent ||
                     record.ExtentType == kOffsetWidthExtent ||
                     record.ExtentType == kFromToWidthExtent;
  const bool second =
      record.ExtentType == kOffsetWidthExtent || record.ExtentType == kFromToWidthExtent;
  KX_REQUIRE(!first || !IsEmpty(record.Reference1),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(!second || !IsEmpty(record.Reference2),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  return S_OK;
}

HRESULT CheckEdges(const RDxFeature& feature, const std::vector<MIxEDGE>& edges) {
  const auto refuse = [](KxArgumentFault fault) {
    return KxRefuseArgument(E_INVALIDARG, L"edges", fault);
  };
  KX_REQUIRE(!edges.empty(), refuse(KxArgumentFault::kEmpty));
  for (const MIxEDGE& edge : edges) {
    RDxBody* body = edge.Body();
    // The body has to be known before it is asked whether it is deleted and which part it is in,
    // so these three tests keep their order.
    KX_REQUIRE(edge && body, refuse(KxArgumentFault::kWrongKind));
    KX_REQUIRE(!body->IsDeleted(), refuse(KxArgumentFault::kGone));
    KX_REQUIRE(body->GetFragment() == feature.GetFragment(),
               refuse(KxArgumentFault::kOtherDocument));
  }
  return S_OK;
}

// A new set of the edges, each with the record's width.
HRESULT MakeSet(RDxFragment& fragment, const std::vector<MIxEDGE>& edges,
                const WidthExtentData& record, MBxEdgeSetFlange*& set) {
  // The extent at an index belongs to the edge at the same index. Three edges with one record of
  // width 20 give three extents, each with its own width parameter.
  std::vector<MBxFlangeExtent*> extents;
  for (const MIxEDGE& edge : edges) {
    MBxFlangeExtent* extent = nullptr;
    KX_TRY(MakeExtent(fragment, edge, record, extent));
    extents.push_back(extent);
  }
  // The set is made only after the extents of all edges have succeeded, so a failure leaves the
  // caller's pointer as it was.
  set = fragment.CreateHelper<MBxEdgeSetFlange>();
  set->SetEdges(*RDxEdgeSet::Create(fragment, edges), std::move(extents));
  return S_OK;
}

// A set that has no edge set reads as having no edges, which makes WithoutEdges drop it.
std::vector<MIxEDGE> EdgesOf(const MBxEdgeSetFlange& set) {
  const RDxEdgeSet* edges = set.GetEdgeSet();
  return edges ? edges->GetEdges() : std::vector<MIxEDGE>();
}

// The sets of the feature, or a new empty list that it keeps.
MBxEdgeSetFlangeSet& SetsOf(RDxFeature& feature) {
  // Making the list writes to the feature, so callers need an open transaction. A list that is
  // there already is returned unchanged.
  MBxEdgeSetFlangeSet* sets = MBxGetEdgeSets(feature);
  if (!sets) {
    sets = feature.GetFragment()->CreateHelper<MBxEdgeSetFlangeSet>();
    feature.SetState(MBxEdgeSetFlangeSet::kState, sets);
  }
  return *sets;
}

// The sets without the edges given, dropping those left without edges.
std::vector<MBxEdgeSetFlange*> WithoutEdges(RDxFragment& fragment,
                                            const std::vector<MBxEdgeSetFlange*>& sets,
                                            const std::vector<MIxEDGE>& taken) {
  std::vector<MBxEdgeSetFlange*> kept;
  for (MBxEdgeSetFlange* set : sets) {
    std::vector<MIxEDGE> edges;
    std::vector<MBxFlangeExtent*> extents;
    const std::vector<MIxEDGE> present = EdgesOf(*set);
    bool changed = false;
    // Edges and extents are walked and copied together to keep their indices matched. With edges
    // a, b, c, extents 1, 2, 3 and b taken, the set keeps a, c and 1, 3. The second bound guards
    // against a set with fewer extents than edges.
    for (std::size_t i = 0; i < present.size() && i < set->GetExtents().size(); ++i) {
      if (std::find(taken.begin(), taken.end(), present[i]) == taken.end()) {
        edges.push_back(present[i]);
        extents.push_back(set->GetExtents()[i]);
      } else {
        changed = true;
      }
    }
    // The emptied set is only left out of the result, not deleted; it leaves the feature when the
    // caller stores the returned list.
    if (edges.empty()) {
      continue;
    }
    // A set that loses an edge is rewritten in place, even before the caller stores the list, so
    // this too belongs in a transaction. Sets that lose nothing are passed on without a new edge
    // set.
    if (changed) {
      set->SetEdges(*RDxEdgeSet::Create(fragment, edges), std::move(extents));
    }
    kept.push_back(set);
  }
  return kept;
}

// The set whose first edge has the extent, or the only one for null.
MBxEdgeSetFlange* FindSet(const std::vector<MBxEdgeSetFlange*>& sets,
                          const MBxFlangeExtent* first) {
  // Null is an answer only when there is nothing to choose between: with two or more sets, or
  // none, no set is found.
  if (!first) {
    return sets.size() == 1 ? sets.front() : nullptr;
  }
  // Extents are compared by address, so one that was read before an edit replaced it no longer
  // finds its set.
  for (MBxEdgeSetFlange* set : sets) {
    if (!set->GetExtents().empty() && set->GetExtents().front() == first) {
      return set;
    }
  }
  return nullptr;
}

std::wstring TextOf(const RDxReal* parameter) {
  if (!parameter) {
    return {};
  }
  // The text is written in the units of the part that owns the parameter.
  return parameter->GetExpression().Text(RDxParamUtil::GetUnitContext(parameter->GetFragment()));
}

KxFeatureValue ExpressionOf(const RDxReal* parameter) {
  return parameter ? KxFeatureValue{parameter->GetValue(), TextOf(parameter)} : KxFeatureValue{};
}

// The width of a stored set, as its first extent has it. A reference point reads back as the
// point itself.
void ReadWidth(const MBxFlangeExtent& extent, WidthExtentData& record) {
  // The two special kinds are tried first; an extent that is neither is taken as the full width of
  // the edge.
  if (const auto* width = KxMetaCast<MBxFlangeWidthExtent>(&extent)) {
    record.Width = ExpressionOf(width->GetWidth());
    record.Centered = width->IsCentered();
    // For a centred width the offset and the reference keep the defaults of the record, since
    // MakeExtent stores none.
    if (width->IsCentered()) {
      record.ExtentType = kCenteredWidthExtent;
    } else {
      record.ExtentType = kWidthOffsetWidthExtent;
      record.Offset1 = ExpressionOf(width->GetOffset());
      record.Reference1.point = width->GetRefPoint();
      record.ReverseDirection = width->GetReverseDir().value_or(false);
    }
  } else if (const auto* offset = KxMetaCast<MBxFlangeOffsetExtent>(&extent)) {
    record.ExtentType =
        offset->GetType() == MBxFlangeExtentType::kOffset ? kOffsetWidthExtent : kFromToWidthExtent;
    // A stored point goes back into the record as a point, so giving the record to
    // MakeReferencePoint again reuses it and makes no new intersection.
    record.Reference1.point = offset->GetRefPoint1();
    record.Reference2.point = offset->GetRefPoint2();
    record.Offset1 = ExpressionOf(offset->GetOffset1());
    record.Offset2 = ExpressionOf(offset->GetOffset2());
  } else {
    record.ExtentType = kEdgeWidthExtent;
  }
}

// Each edit calls this first, and that is why they may use the result of MBxGetEdgeSets afterwards
// without testing it for null.
HRESULT Begin(RDxFeature& feature) {
  KX_REQUIRE(!feature.IsDeleted() && MBxGetEdgeSets(feature), E_FAIL);
  return S_OK;
}

}  // namespace

HRESULT KxExplainUnmetReference(HRESULT result) {
  // A refusal that already carries a reason, such as a deleted reference, keeps it; only an
  // E_INVALIDARG without one gets the text about the edge.
  if (result != E_INVALIDARG || !KxFailureReason(result).empty()) {
    return result;
  }
  return KxRefuseArgument(result, {}, KxArgumentFault::kWrongKind,
                          L"a reference that the edge meets");
}

HRESULT KxWriteEdgeSets(RDxFeature& feature,
                        const std::vector<const FlangeWidthExtentData*>& records) {
  // All records are checked before the first write, so a bad last record does not leave the
  // earlier ones stored.
  for (const FlangeWidthExtentData* record : records) {
    KX_REQUIRE(record, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
    KX_TRY(CheckRecord(*record));
    KX_TRY(CheckEdges(feature, record->Edges));
  }
  RDxFragment& fragment = *feature.GetFragment();
  MBxEdgeSetFlangeSet& list = SetsOf(feature);
  // Starts empty and not from the stored list, so the records replace whatever sets the feature
  // had.
  std::vector<MBxEdgeSetFlange*> sets;
  for (const FlangeWidthExtentData* record : records) {
    // A later record wins an edge that an earlier one also names: records for a, b and for b, c
    // end as the sets a and b, c.
    sets = WithoutEdges(fragment, sets, record->Edges);
    MBxEdgeSetFlange* set = nullptr;
    KX_TRY(MakeSet(fragment, record->Edges, *record, set));
    sets.push_back(set);
  }
  list.SetEdgeSetFlangeVec(std::move(sets));
  feature.Touch();
  return S_OK;
}

HRESULT KxEdgeSetEditor::ListEdgeSets(RDxFeature& feature, MBxBaseFlangeFeature*,
                                      KxFlangeWidthRecords& records) {
  records.clear();
  KX_TRY(Begin(feature));
  for (MBxEdgeSetFlange* set : MBxGetEdgeSets(feature)->GetEdgeSetFlangeVec()) {
    auto record = std::make_unique<FlangeWidthExtentData>();
    record->Edges = EdgesOf(*set);
    record->EdgeExtents = set->GetExtents();
    // The first extent speaks for the whole set. The extents are also handed out in the record,
    // and the first of them is what UpdateEdgeSet and RemoveEdgeSet take to find the set again.
    if (!record->EdgeExtents.empty() && record->EdgeExtents.front()) {
      ReadWidth(*record->EdgeExtents.front(), *record);
    }
    records.push_back(std::move(record));
  }
  return S_OK;
}

HRESULT KxEdgeSetEditor::AddEdgeSet(RDxFeature& feature, MBxBaseFlangeFeature*,
                                    const FlangeWidthExtentData& record) {
  KX_TRY(Begin(feature));
  KX_TRY(CheckRecord(record));
  KX_TRY(CheckEdges(feature, record.Edges));
  return KxExplainUnmetReference(feature.Transact(kEditEdgeSetsName, [&]() -> HRESULT {
    RDxFragment& fragment = *feature.GetFragment();
    MBxEdgeSetFlangeSet& list = SetsOf(feature);
    // Edges that stand in another set move to the new one, and a set that loses its last edge
    // goes. The new set is put at the end.
    std::vector<MBxEdgeSetFlange*> sets =
        WithoutEdges(fragment, list.GetEdgeSetFlangeVec(), record.Edges);
    MBxEdgeSetFlange* set = nullptr;
    KX_TRY(MakeSet(fragment, record.Edges, record, set));
    sets.push_back(set);
    list.SetEdgeSetFlangeVec(std::move(sets));
    feature.Touch();
    return S_OK;
  }));
}

HRESULT KxEdgeSetEditor::UpdateEdgeSet(RDxFeature& feature, MBxBaseFlangeFeature*,
                                       MBxFlangeExtent* first,
                                       const FlangeWidthExtentData& record) {
  KX_TRY(Begin(feature));
  KX_TRY(CheckRecord(record));
  KX_TRY(CheckEdges(feature, record.Edges));
  MBxEdgeSetFlangeSet& list = *MBxGetEdgeSets(feature);
  // Looked up before the transaction, so an unknown extent, or null with several sets, fails with
  // nothing written.
  MBxEdgeSetFlange* target = FindSet(list.GetEdgeSetFlangeVec(), first);
  KX_REQUIRE(target, E_FAIL);
  return KxExplainUnmetReference(feature.Transact(kEditEdgeSetsName, [&]() -> HRESULT {
    RDxFragment& fragment = *feature.GetFragment();
    std::vector<MBxEdgeSetFlange*> others = list.GetEdgeSetFlangeVec();
    // The index is kept because erasing the target makes its iterator useless. The target goes out
    // before WithoutEdges runs, so it is replaced whole: its edges that the record does not name
    // end up in no set.
    const auto place = std::find(others.begin(), others.end(), target) - others.begin();
    others.erase(others.begin() + place);
    others = WithoutEdges(fragment, others, record.Edges);
    MBxEdgeSetFlange* made = nullptr;
    KX_TRY(MakeSet(fragment, record.Edges, record, made));
    // WithoutEdges may have dropped sets, so the index is capped at the new size. If the third of
    // three sets is updated and takes every edge of the first, one other set is left and the new
    // one goes in at 1, not at 2.
    others.insert(others.begin() + std::min<std::ptrdiff_t>(place, others.size()), made);
    list.SetEdgeSetFlangeVec(std::move(others));
    feature.Touch();
    return S_OK;
  }));
}

HRESULT KxEdgeSetEditor::RemoveEdgeSet(RDxFeature& feature, MBxBaseFlangeFeature*,
                                       MBxFlangeExtent* first, const FlangeWidthExtentData&) {
  KX_TRY(Begin(feature));
  MBxEdgeSetFlangeSet& list = *MBxGetEdgeSets(feature);
  std::vector<MBxEdgeSetFlange*> sets = list.GetEdgeSetFlangeVec();
  MBxEdgeSetFlange* target = FindSet(sets, first);
  // The last set cannot be removed, so the feature keeps at least one. The edges of the removed
  // set are not passed to another, and the record argument is not used.
  KX_REQUIRE(target && sets.size() > 1, E_FAIL);
  return feature.Transact(kEditEdgeSetsName, [&] {
    std::erase(sets, target);
    list.SetEdgeSetFlangeVec(std::move(sets));
    feature.Touch();
  });
}

HRESULT KxEdgeSetEditor::SetWidthExtent(RDxFeature& feature, MBxBaseFlangeFeature*,
                                        const WidthExtentData& record) {
  KX_TRY(Begin(feature));
  KX_TRY(CheckRecord(record));
  MBxEdgeSetFlangeSet& list = *MBxGetEdgeSets(feature);
  // Gathers the edges of all sets once each, in the order first met, because one new set is to
  // hold them all.
  std::vector<MIxEDGE> edges;
  for (MBxEdgeSetFlange* set : list.GetEdgeSetFlangeVec()) {
    for (const MIxEDGE& edge : EdgesOf(*set)) {
      if (std::find(edges.begin(), edges.end(), edge) == edges.end()) {
        edges.push_back(edge);
      }
    }
  }
  // These edges come from the feature itself but are still checked, as a stored edge may have lost
  // its body; a feature without edges is refused here as well.
  KX_TRY(CheckEdges(feature, edges));
  return KxExplainUnmetReference(feature.Transact(kEditEdgeSetsName, [&]() -> HRESULT {
    MBxEdgeSetFlange* set = nullptr;
    KX_TRY(MakeSet(*feature.GetFragment(), edges, record, set));
    // The whole list is replaced, so widths set for single edges are lost.
    list.SetEdgeSetFlangeVec({set});
    feature.Touch();
    return S_OK;
  }));
}

HRESULT KxEdgeSetEditor::SetEdgeWidthExtent(RDxFeature& feature, MBxBaseFlangeFeature*,
                                            const MIxEDGE& edge, const WidthExtentData& record) {
  KX_TRY(Begin(feature));
  KX_TRY(CheckRecord(record));
  MBxFlangeExtent* present = nullptr;
  bool found = false;
  // The lookup succeeds for an unknown edge too and reports it through `found`, which is turned
  // into a refusal here.
  KX_TRY(GetEdgeFlangeExtent(feature, edge, present, found));
  KX_REQUIRE(found, RefuseForeignEdge());
  MBxEdgeSetFlangeSet& list = *MBxGetEdgeSets(feature);
  return KxExplainUnmetReference(feature.Transact(kEditEdgeSetsName, [&]() -> HRESULT {
    RDxFragment& fragment = *feature.GetFragment();
    const std::vector<MIxEDGE> one = {edge};
    // The edge leaves its set and gets one of its own at the end: a, b, c with b changed becomes
    // a, c and b.
    std::vector<MBxEdgeSetFlange*> sets = WithoutEdges(fragment, list.GetEdgeSetFlangeVec(), one);
    MBxEdgeSetFlange* set = nullptr;
    KX_TRY(MakeSet(fragment, one, record, set));
    sets.push_back(set);
    list.SetEdgeSetFlangeVec(std::move(sets));
    feature.Touch();
    return S_OK;
  }));
}

HRESULT KxEdgeSetEditor::ResetEdgeWidthExtent(RDxFeature& feature, MBxBaseFlangeFeature*,
                                              const MIxEDGE& edge) {
  KX_TRY(Begin(feature));
  MBxEdgeSetFlangeSet& list = *MBxGetEdgeSets(feature);
  std::vector<MBxEdgeSetFlange*> sets = list.GetEdgeSetFlangeVec();
  KX_REQUIRE(!sets.empty(), E_FAIL);
  MBxFlangeExtent* present = nullptr;
  bool found = false;
  KX_TRY(GetEdgeFlangeExtent(feature, edge, present, found));
  KX_REQUIRE(found, RefuseForeignEdge());
  std::vector<MIxEDGE> firstEdges = EdgesOf(*sets.front());
  // An edge of the first set already follows the common width, so the call succeeds without a
  // transaction.
  if (std::find(firstEdges.begin(), firstEdges.end(), edge) != firstEdges.end()) {
    return S_OK;
  }
  WidthExtentData width;
  // The first set stands for the common width; its first extent is read into a record from which
  // MakeExtent builds one for this edge.
  ReadWidth(*sets.front()->GetExtents().front(), width);
  return KxExplainUnmetReference(feature.Transact(kEditEdgeSetsName, [&]() -> HRESULT {
    RDxFragment& fragment = *feature.GetFragment();
    const std::vector<MIxEDGE> one = {edge};
    // Only the sets after the first are searched, since the edge is known not to be in the first.
    std::vector<MBxEdgeSetFlange*> rest =
        WithoutEdges(fragment, {sets.begin() + 1, sets.end()}, one);
    MBxFlangeExtent* extent = nullptr;
    KX_TRY(MakeExtent(fragment, edge, width, extent));
    std::vector<MBxFlangeExtent*> extents = sets.front()->GetExtents();
    // Edge and extent are added at the end of both lists, which keeps the indices matched.
    // Resetting b in the sets a, c and b gives the single set a, c, b.
    firstEdges.push_back(edge);
    extents.push_back(extent);
    sets.front()->SetEdges(*RDxEdgeSet::Create(fragment, firstEdges), std::move(extents));
    // The first set goes back to the front, where a later reset and GetFlangeExtent look for the
    // common width.
    rest.insert(rest.begin(), sets.front());
    list.SetEdgeSetFlangeVec(std::move(rest));
    feature.Touch();
    return S_OK;
  }));
}

HRESULT KxEdgeSetEditor::GetFlangeExtent(const RDxFeature& feature, MBxFlangeExtent*& extent) {
  extent = nullptr;
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  const MBxEdgeSetFlangeSet* list = MBxGetEdgeSets(feature);
  // A feature without a list is no error for the two lookups: they succeed with a null extent,
  // while the edits fail through Begin.
  if (!list) {
    return S_OK;
  }
  for (const MBxEdgeSetFlange* set : list->GetEdgeSetFlangeVec()) {
    // Sets without extents are passed over, so the answer may come from a later set than the
    // first.
    if (!set->GetExtents().empty()) {
      extent = set->GetExtents().front();
      return S_OK;
    }
  }
  return S_OK;
}

HRESULT KxEdgeSetEditor::GetEdgeFlangeExtent(const RDxFeature& feature, const MIxEDGE& edge,
                                             MBxFlangeExtent*& extent, bool& found) {
  extent = nullptr;
  found = false;
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  const MBxEdgeSetFlangeSet* list = MBxGetEdgeSets(feature);
  if (!list) {
    return S_OK;
  }
  for (const MBxEdgeSetFlange* set : list->GetEdgeSetFlangeVec()) {
    const std::vector<MIxEDGE> edges = EdgesOf(*set);
    for (std::size_t i = 0; i < edges.size() && i < set->GetExtents().size(); ++i) {
      if (edges[i] == edge) {
        extent = set->GetExtents()[i];
        // Told apart from the extent because a stored extent may itself be null while the edge is
        // still found.
        found = true;
        return S_OK;
      }
    }
  }
  return S_OK;
}

bool KxEdgeSetEditor::HasSingleEdgeSet(const RDxFeature& feature) {
  const MBxEdgeSetFlangeSet* list = MBxGetEdgeSets(feature);
  // False for a feature without a list, as for one with several sets.
  return list && list->GetEdgeSetFlangeVec().size() == 1;
}
