/*
 * Creates and edits unwrap features from a KxUnwrapRecord. Check validates the record against one
 * fragment, and Fill then writes all of it to the feature within a transaction. Creation takes
 * that fragment from the first face, while an edit takes it from the feature, so an edit cannot
 * move an unwrap to another part.
 */
#include "unwrap_editor.h"

#include <algorithm>
#include <iterator>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/part.h"

namespace {

constexpr LONG kOrientationCodes[] = {kUnwrapOrientation1, kUnwrapOrientation2, kUnwrapOrientation3,
                                      kUnwrapOrientation4};

// The feature stores the position in the table, not the code: kUnwrapOrientation3 becomes 2. The
// order of the table must therefore stay as it is. An unknown code gives -1.
int OrientationOf(LONG code) {
  const auto found = std::ranges::find(kOrientationCodes, code);
  return found == std::end(kOrientationCodes)
             ? -1
             : static_cast<int>(found - std::begin(kOrientationCodes));
}

// Whether every entity lies on a body of the fragment's part.
template <class Handle>
bool AreOf(const RDxFragment& fragment, const std::vector<Handle>& entities) {
  // An empty list passes, which is how the edge lists may be left out; a null entity or a deleted
  // body fails.
  return std::ranges::all_of(entities, [&](const Handle& entity) {
    const RDxBody* body = entity ? entity.Body() : nullptr;
    return body && !body->IsDeleted() && body->GetFragment() == &fragment;
  });
}

RDxFragment* FragmentOf(const KxUnwrapRecord& record) {
  // Only the first face decides here. Check then holds the other faces and the edges to the same
  // fragment.
  if (record.faces.empty() || !record.faces.front()) {
    return nullptr;
  }
  const RDxBody* body = record.faces.front().Body();
  RDxFragment* fragment = body ? body->GetFragment() : nullptr;
  return fragment && KxIsA<RDxPart>(fragment->GetContainer()) ? fragment : nullptr;
}

HRESULT Check(const RDxFragment& fragment, const KxUnwrapRecord& record) {
  using enum KxArgumentFault;
  // Fill stores the result of OrientationOf without a test, so -1 has to be stopped here.
  KX_REQUIRE(OrientationOf(record.orientation) >= 0,
             KxRefuseArgument(E_INVALIDARG, L"Orientation", kUnknownCode));
  // Needed for an edit, which does not pass through FragmentOf, where creation already turns an
  // empty list away.
  KX_REQUIRE(!record.faces.empty(), KxRefuseArgument(E_INVALIDARG, L"Faces", kEmpty));
  KX_REQUIRE(AreOf(fragment, record.faces),
             KxRefuseArgument(E_INVALIDARG, L"Faces", kOtherDocument));
  KX_REQUIRE(AreOf(fragment, record.firstEdges),
             KxRefuseArgument(E_INVALIDARG, L"FirstEdges", kOtherDocument));
  KX_REQUIRE(AreOf(fragment, record.secondEdges),
             KxRefuseArgument(E_INVALIDARG, L"SecondEdges", kOtherDocument));
  KX_REQUIRE(AreOf(fragment, record.seamEdges),
             KxRefuseArgument(E_INVALIDARG, L"SeamEdges", kOtherDocument));
  if (record.vertex) {
    // Wrapped in a list of one, so that the vertex is held to the same rule as faces and edges.
    KX_REQUIRE(AreOf(fragment, std::vector<MIxVERTEX>{record.vertex}), E_INVALIDARG);
  }
  return S_OK;
}

// Within a transaction.
void Fill(RDxFeature& unwrap, const KxUnwrapRecord& record) {
  // Every slot is written, so an edit replaces the whole definition; an edge list left empty in
  // the record replaces the former edges with an empty set.
  RDxFragment& fragment = *unwrap.GetFragment();
  unwrap.SetState(RDxUnwrap::kFaces, RDxFaceSet::Create(fragment, record.faces));
  unwrap.SetValue(RDxUnwrap::kFirstOption, record.firstOption);
  unwrap.SetValue(RDxUnwrap::kSecondOption, record.secondOption);
  unwrap.SetValue(RDxUnwrap::kOrientation, OrientationOf(record.orientation));
  // Written when no vertex was given too, so that there is a state to read.
  unwrap.SetState(RDxUnwrap::kVertex,
                  record.vertex ? RDxGeometryOf<RDxBrepId, RDxVertex>(fragment, record.vertex)
                                : fragment.CreateHelper<RDxVertex>());
  unwrap.SetState(RDxUnwrap::kFirstEdges, RDxEdgeSet::Create(fragment, record.firstEdges));
  unwrap.SetState(RDxUnwrap::kSecondEdges, RDxEdgeSet::Create(fragment, record.secondEdges));
  unwrap.SetState(RDxUnwrap::kSeamEdges, RDxEdgeSet::Create(fragment, record.seamEdges));
}

}  // namespace

HRESULT KxUnwrapEditor::CreateUnwrapFeature(const KxUnwrapRecord& record, RDxFeature*& unwrap) {
  unwrap = nullptr;
  RDxFragment* fragment = FragmentOf(record);
  KX_REQUIRE(fragment, E_INVALIDARG);
  KX_TRY(Check(*fragment, record));
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Unwrap", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(RDxUnwrap::kTemplate);
    Fill(*made, record);
    // Only creation starts a body, after the definition is in place, and the result decides
    // whether the call succeeds.
    return made->StartBody(false);
  }));
  unwrap = made;
  return S_OK;
}

HRESULT KxUnwrapEditor::EditUnwrapFeature(RDxFeature& unwrap, const KxUnwrapRecord& record) {
  KX_REQUIRE(!unwrap.IsDeleted() && unwrap.GetTemplateGUID() == RDxUnwrap::g_guid, E_INVALIDARG);
  RDxFragment& fragment = *unwrap.GetFragment();
  // Checked before the transaction, because Fill reports no errors.
  KX_TRY(Check(fragment, record));
  return unwrap.Transact(L"Edit Unwrap", [&] { Fill(unwrap, record); });
}
