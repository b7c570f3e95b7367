#include "features/surfaces/ruled_surface/edge_face_pairs.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/enumerators/enum_variant.h"
#include "core/own_object.h"
#include "idl/topology.h"

namespace {

// The model entity of a client's edge or face; E_FAIL for one with no way back to the model.
HRESULT ReadPairEntity(IDispatch* object, MIxKind kind, MIxENTITY& entity) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* found = handle.Detail<MIxENTITY>();
  KX_REQUIRE(found && found->Kind() == kind, E_FAIL);
  entity = *found;
  return S_OK;
}

}  // namespace

HRESULT KxRequireEdgeAndFace(IDispatch* edge, IDispatch* face) {
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswersAny<Edge>(edge),
             KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kWrongKind));
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswersAny<Face>(face),
             KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind));
  return S_OK;
}

bool KxIsRuledSurfaceEdgeInput(IDispatch* edges) {
  return KxOwnObject<CKxRuledSurfaceEdgeFacePairs>(edges) || KxAnswers(edges, kPathId);
}

// A pair.

CKxRuledSurfaceEdgeFacePair::CKxRuledSurfaceEdgeFacePair(CKxRuledSurfaceEdgeFacePairs& owner,
                                                         std::uint64_t key, IDispatch* edge,
                                                         IDispatch* face)
    : KxAutomation(owner), key_(key), edge_(edge), face_(face) {}

CKxRuledSurfaceEdgeFacePairs& CKxRuledSurfaceEdgeFacePair::Pairs() const {
  return OwnerAs<CKxRuledSurfaceEdgeFacePairs>();
}

HRESULT CKxRuledSurfaceEdgeFacePair::SetEdgeAndFace(IDispatch* edge, IDispatch* face) {
  KX_TRY(KxRequireEdgeAndFace(edge, face));
  if (Holds(edge, face)) {
    return S_OK;
  }
  edge_ = edge;
  face_ = face;
  return Pairs().NotifyDefinition();
}

HRESULT CKxRuledSurfaceEdgeFacePair::GetEdgeAndFace(IDispatch** edge, IDispatch** face) {
  KX_REQUIRE(edge && face, E_INVALIDARG);
  KX_CLEAR_OUT(edge);
  KX_CLEAR_OUT(face);
  KX_TRY(edge_.CopyTo(edge));
  return face_.CopyTo(face);
}

HRESULT CKxRuledSurfaceEdgeFacePair::Delete() {
  // The collection may let the pair go; the caller's reference keeps it until it returns.
  const CComPtr<CKxRuledSurfaceEdgeFacePair> self(this);
  CKxRuledSurfaceEdgeFacePairs& pairs = Pairs();
  pairs.Remove(key_);
  return pairs.NotifyDefinition();
}

// The collection.

CKxRuledSurfaceEdgeFacePairs::CKxRuledSurfaceEdgeFacePairs(KxObject& owner,
                                                           RuledSurfaceDefinition* definition)
    : KxAutomation(owner), definition_(definition) {}

CComPtr<CKxRuledSurfaceEdgeFacePair> CKxRuledSurfaceEdgeFacePairs::Append(IDispatch* edge,
                                                                          IDispatch* face) {
  for (const CComPtr<CKxRuledSurfaceEdgeFacePair>& pair : GetPairs()) {
    if (pair->Holds(edge, face)) {
      return pair;
    }
  }
  const std::uint64_t key = nextKey_++;
  return pairs_.GetOrCreate(key, *this, key, edge, face);
}

HRESULT CKxRuledSurfaceEdgeFacePairs::NotifyDefinition() {
  return definition_ ? definition_->put_Edges(this) : S_OK;
}

HRESULT CKxRuledSurfaceEdgeFacePairs::Add(IDispatch* edge, IDispatch* face,
                                          RuledSurfaceEdgeFacePair** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireEdgeAndFace(edge, face));
  const CComPtr<CKxRuledSurfaceEdgeFacePair> pair = Append(edge, face);
  KX_REQUIRE(pair, E_FAIL);
  return pair->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxRuledSurfaceEdgeFacePairs::get_Count(LONG* count) {
  return KxGetValue(static_cast<LONG>(pairs_.Size()), count);
}

HRESULT CKxRuledSurfaceEdgeFacePairs::get_Item(LONG index, RuledSurfaceEdgeFacePair** result) {
  KX_CLEAR_OUT(result);
  const auto pairs = GetPairs();
  KX_TRY(KxRequirePosition(index, pairs.size(), L"index"));
  return pairs[index - 1]->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxRuledSurfaceEdgeFacePairs::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<CComVariant> items;
  for (const CComPtr<CKxRuledSurfaceEdgeFacePair>& pair : GetPairs()) {
    CComPtr<IDispatch> item;
    KX_TRY(pair->QueryInterface(KX_IID_AND_OUT(&item)));
    items.emplace_back(item.p);
  }
  return KxMakeVariantEnumerator(items, result);
}

// Reading a client's edges.

HRESULT KxReadRuledSurfaceEdges(const CCalvoraPvtFactory* factory, IDispatch* edges,
                                KxRuledSurfaceEdges& read, KxPathLoop& held,
                                std::wstring_view argument) {
  read = {};
  held = {};
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  if (auto* pairs = KxOwnObject<CKxRuledSurfaceEdgeFacePairs>(edges)) {
    for (const CComPtr<CKxRuledSurfaceEdgeFacePair>& pair : pairs->GetPairs()) {
      MIxENTITY edge, face;
      KX_TRY(ReadPairEntity(pair->Edge(), MIxKind::kEdge, edge));
      KX_TRY(ReadPairEntity(pair->Face(), MIxKind::kFace, face));
      KX_TRY(KxRequireOwnNode(factory, edge.Body(), argument));
      KX_TRY(KxRequireOwnNode(factory, face.Body(), argument));
      read.pairs.push_back({MIxEDGE(edge), MIxFACE(face)});
    }
    return read.pairs.empty() ? E_FAIL : S_OK;
  }
  KX_REQUIRE(KxAnswers(edges, kPathId),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"edge and face pairs or a path"));
  KX_REQUIRE(factory, E_FAIL);
  KX_TRY(KxResolvePathLoop(
      edges,
      {.refuseUsedSketch = false, .notAPath = E_FAIL, .document = factory, .argument = argument},
      held));
  read.path = held.loop;
  return S_OK;
}
