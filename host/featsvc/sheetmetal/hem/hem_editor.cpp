/*
 * Creates hems on straight edges of one body and edits their edges, shape, direction flag and
 * unfold style. CreateHem runs WriteEdges and then WriteShape in one transaction of the fragment's
 * container, and SetEdges and SetShape reuse the same writers through EditHem. The shape decides
 * which sizes a hem has, and length and radius share one slot. MBxHemProfile therefore asks for
 * the shape before it hands out any size.
 */
#include "hem_editor.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/geometry3.h"
#include "paramcore/fragment.h"

namespace {

constexpr wchar_t kEditHemName[] = L"Edit Hem";

struct ShapeCode {
  LONG code;
  MBxHemShape shape;
};

// Read in both directions, and the first matching row wins, so each code and each shape should
// stand here once.
constexpr ShapeCode kShapeCodes[] = {
    {kSingleHemType, MBxHemShape::kSingle},
    {kTeardropHemType, MBxHemShape::kTeardrop},
    {kRolledHemType, MBxHemShape::kRolled},
    {kDoubleHemType, MBxHemShape::kDouble},
};

bool IsHem(const RDxFeature& hem) {
  return !hem.IsDeleted() && hem.GetTemplateGUID() == MBxHem::g_guid;
}

// Splits the shapes in two groups: single and double take a gap and a length, the other two a
// radius and an angle. The writer and the profile getters both rely on this split.
bool HasGapAndLength(MBxHemShape shape) {
  return shape == MBxHemShape::kSingle || shape == MBxHemShape::kDouble;
}

// Straight edges of one body, each once; empty when any is not.
std::vector<MIxEDGE> HemEdgesOf(const std::vector<MIxEDGE>& given) {
  // One unfit edge discards the whole list, so callers need to test only for empty. The order of
  // first appearance is kept: A, B, A becomes A, B.
  std::vector<MIxEDGE> edges;
  for (const MIxEDGE& edge : given) {
    RDxBody* body = edge ? edge.Body() : nullptr;
    // A null edge has a null body here, so it is refused by the same test. Later edges are
    // compared with the body of the first one kept.
    if (!body || body->IsDeleted() || !edge.IsLinear() ||
        (!edges.empty() && edges.front().Body() != body)) {
      return {};
    }
    if (std::ranges::find(edges, edge) == edges.end()) {
      edges.push_back(edge);
    }
  }
  return edges;
}

// Within a transaction: the shape and the two sizes that it takes; the other one goes. The hem's
// own check judges them once they are all written.
HRESULT WriteShape(RDxFeature& hem, const KxHemShapeValues& values) {
  // An unknown code is refused before the shape or any size is written.
  const std::optional<MBxHemShape> shape = KxHemShapeOfCode(values.hemType);
  KX_REQUIRE(shape, E_INVALIDARG);
  hem.SetValue(MBxHem::kShape, *shape);
  // A refusal names the property of the hem's shape that gives the value.
  const bool gapAndLength = HasGapAndLength(*shape);
  // This slot holds the length of a single or double hem and the radius of a teardrop or rolled
  // one, so the name in a refusal has to follow the shape.
  KX_TRY(KxNameTheProperty(hem.SetParameter(MBxHem::kLengthOrRadius, values.lengthOrRadius.Input(),
                                            RDxUnitKind::kLength),
                           gapAndLength ? L"Length" : L"Radius"));
  if (gapAndLength) {
    // A hem that turns from rolled to single loses its angle here, so no size of the former shape
    // stays behind.
    hem.ClearState(MBxHem::kAngle);
    return KxNameTheProperty(
        hem.SetParameter(MBxHem::kGap, values.gap.Input(), RDxUnitKind::kLength), L"Gap");
  }
  hem.ClearState(MBxHem::kGap);
  return KxNameTheProperty(
      hem.SetParameter(MBxHem::kAngle, values.angle.Input(), RDxUnitKind::kAngle), L"Angle");
}

// Within a transaction: the edges, and the one edge set that covers them by the width.
HRESULT WriteEdges(RDxFeature& hem, const std::vector<MIxEDGE>& given,
                   const WidthExtentData& width) {
  // SetEdges hands over the caller's raw list, so the filter has to run here; the list from
  // CreateHem is already filtered and comes through unchanged.
  const std::vector<MIxEDGE> edges = HemEdgesOf(given);
  KX_REQUIRE(!edges.empty(), E_INVALIDARG);
  hem.SetState(MBxHem::kEdges, RDxEdgeSet::Create(*hem.GetFragment(), edges));
  RDxBody* body = edges.front().Body();
  KX_TRY(hem.SetAffectedBodies(std::span(&body, 1)));
  FlangeWidthExtentData set;
  set.CopyWidthFrom(width);
  set.Edges = edges;
  return KxWriteEdgeSets(hem, {&set});
}

// Shared entry of the setters: a deleted feature, or one of another template, is refused before a
// transaction opens.
HRESULT EditHem(RDxFeature& hem, const auto& edit) {
  KX_REQUIRE(IsHem(hem), E_INVALIDARG);
  return hem.Transact(kEditHemName, edit);
}

}  // namespace

RDxReal* MBxHemProfile::GetGap() const {
  return HasGapAndLength() ? hem_.GetState(MBxHem::kGap) : nullptr;
}

RDxReal* MBxHemProfile::GetLength() const {
  return HasGapAndLength() ? hem_.GetState(MBxHem::kLengthOrRadius) : nullptr;
}

// The shape is asked first because the slot also serves the length: a teardrop hem answers here
// and gives null from GetLength. The GetType test is needed since HasGapAndLength is false for a
// hem without a shape too.
RDxReal* MBxHemProfile::GetRadius() const {
  return GetType() && !HasGapAndLength() ? hem_.GetState(MBxHem::kLengthOrRadius) : nullptr;
}

RDxReal* MBxHemProfile::GetAngle() const {
  return GetType() && !HasGapAndLength() ? hem_.GetState(MBxHem::kAngle) : nullptr;
}

bool MBxHemProfile::HasGapAndLength() const {
  const std::optional<MBxHemShape> shape = GetType();
  // The leading :: picks the free function of this file; without it the name would find this
  // member, which takes no argument.
  return shape && ::HasGapAndLength(*shape);
}

std::optional<MBxHemShape> KxHemShapeOfCode(LONG code) {
  for (const ShapeCode& row : kShapeCodes) {
    if (row.code == code) {
      return row.shape;
    }
  }
  return std::nullopt;
}

// A shape without a row gives 0.
LONG KxCodeOfHemShape(MBxHemShape shape) {
  for (const ShapeCode& row : kShapeCodes) {
    if (row.shape == shape) {
      return row.code;
    }
  }
  return 0;
}

HRESULT KxHemEditor::CreateHem(const KxHemValues& values, RDxFeature*& hem) {
  hem = nullptr;
  const std::vector<MIxEDGE> edges = HemEdgesOf(values.edges);
  KX_REQUIRE(!edges.empty(),
             KxFailBecause(E_INVALIDARG, L"definition holds no edge for the hem to stand on"));
  // The check above guarantees a first edge with a live body, which makes this chain of
  // dereferences valid.
  RDxFragment& fragment = *edges.front().Body()->GetFragment();
  RDxFeature* made = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Hem", [&]() -> HRESULT {
    made = fragment.Create<RDxFeature>(MBxHem::kTemplate);
    KX_TRY(WriteEdges(*made, edges, values.width));
    KX_TRY(WriteShape(*made, values.shape));
    KX_TRY(
        made->SetParameter(MBxHem::kBendRadius, values.bendRadius.Input(), RDxUnitKind::kLength));
    made->SetValue(MBxHem::kDistanceReversed, values.distanceReversed);
    made->SetState(MBxHem::kUnfoldStyle, values.unfoldStyle);
    KX_TRY(KxWriteBendOptions(*made, values.bendOptions));
    return made->RefuseWhatMakesNothing();
  }));
  // Set only after the transaction has succeeded, so a failed call leaves the caller with null.
  hem = made;
  return S_OK;
}

HRESULT KxHemEditor::SetUnfoldStyle(RDxFeature& hem, MBxSheetMetalUnfoldStyle* style) {
  KX_REQUIRE(!style || !style->IsDeleted(), E_INVALIDARG);
  return EditHem(hem, [&] { hem.SetState(MBxHem::kUnfoldStyle, style); });
}

HRESULT KxHemEditor::SetDistanceNotReversed(RDxFeature& hem, bool notReversed) {
  // The hem stores the opposite of the argument: true is written as false.
  return EditHem(hem, [&] { hem.SetValue(MBxHem::kDistanceReversed, !notReversed); });
}

HRESULT KxHemEditor::SetEdges(RDxFeature& hem, const std::vector<MIxEDGE>& edges,
                              const WidthExtentData& width) {
  return EditHem(hem, [&] { return WriteEdges(hem, edges, width); });
}

HRESULT KxHemEditor::SetShape(RDxFeature& hem, const KxHemShapeValues& shape) {
  return EditHem(hem, [&] {
    KX_TRY(WriteShape(hem, shape));
    // WriteShape only writes the values, so the hem is asked here, inside the transaction, whether
    // they make something.
    return hem.RefuseWhatMakesNothing();
  });
}
