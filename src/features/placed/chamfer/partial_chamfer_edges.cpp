#include "features/placed/chamfer/partial_chamfer_edges.h"

#include <algorithm>
#include <optional>

#include "apikit/object_collection.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/enumerators/enum_variant.h"
#include "features/base/topology_listing.h"
#include "features/placed/chamfer/chamfer_definition.h"
#include "idl/topology.h"
#include "modelquery/smooth_edges.h"

namespace {

// Which of the three lengths a mode derives; nothing for a code outside the three.
std::optional<std::size_t> DerivedLengthOf(LONG mode) {
  switch (mode) {
    case kDerivedMiddleLength:
      return 1;
    case kDerivedFirstLength:
      return 0;
    case kDerivedLastLength:
      return 2;
    default:
      return std::nullopt;
  }
}

HRESULT ReadSmoothChainFlag(KxChamferDefinitionBase& definition, bool& smooth) {
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(definition.GetSmoothChainFlag(&flag));
  smooth = flag != VARIANT_FALSE;
  return S_OK;
}

// A length as a client gives it: its text is kept, and its value counts in what is derived.
HRESULT ReadStopLength(KxChamferDefinitionBase& definition, const VARIANT& given,
                       KxStopLength& length) {
  bool isText = false;
  KxStopLength read;
  KX_TRY(KxVariantToExpression(definition.Factory(), given, RDxUnitKind::kLength, read.text,
                               read.value, isText));
  if (!isText) {
    read.text.clear();
  }
  length = std::move(read);
  return S_OK;
}

bool Holds(const std::vector<MIxEDGE>& edges, const MIxEDGE& edge) {
  return std::ranges::find(edges, edge) != edges.end();
}

// Whether a new stretch may join the others: its edges are the chamfer's, no other stretch has
// them, and they are one edge or, taken smoothly, one run.
bool FitsAmong(const std::vector<MIxEDGE>& chain, const std::vector<MIxEDGE>& chamfered,
               bool smooth, const std::vector<std::vector<MIxEDGE>>& others) {
  if (chain.empty() || chamfered.empty()) {
    return false;
  }
  for (const MIxEDGE& edge : chain) {
    if (!Holds(chamfered, edge)) {
      return false;
    }
    for (const std::vector<MIxEDGE>& other : others) {
      if (Holds(other, edge)) {
        return false;
      }
    }
  }
  if (!smooth) {
    return chain.size() == 1;
  }
  const std::vector<MIxEDGE> run = mix::find_smooth_edge_seq(chain.front());
  return std::ranges::all_of(chain, [&](const MIxEDGE& edge) { return Holds(run, edge); });
}

}  // namespace

HRESULT KxCollectChamferEdges(IUnknown* input, bool extend, std::vector<MIxEDGE>& edges) {
  edges.clear();
  KX_REQUIRE(input, E_FAIL);
  if (KxAnswersAny<Edge>(input)) {
    const CComQIPtr<_IKxObjectSupport> support(input);
    KX_REQUIRE(support, E_FAIL);
    KxObjectHandle handle;
    KX_TRY(support->GetObject(&handle));
    const auto* entity = handle.Detail<MIxENTITY>();
    if (const MIxEDGE edge(entity ? *entity : MIxENTITY()); edge) {
      edges.push_back(edge);
    }
  } else if (KxAnswersAny<EdgeCollection>(input)) {
    KX_TRY(KxCollectEdgeEntities(input, edges));
  } else {
    return E_FAIL;
  }
  if (extend && !edges.empty()) {
    for (const MIxEDGE& edge : mix::find_smooth_edge_seq(edges.front())) {
      if (!Holds(edges, edge)) {
        edges.push_back(edge);
      }
    }
  }
  return S_OK;
}

// An edge.

CKxTransientPartialChamferEdge::CKxTransientPartialChamferEdge(
    CKxTransientPartialChamferEdges& owner, IDispatch* edges)
    : KxAutomation(nullptr), owner_(&owner), edges_(edges) {}

HRESULT CKxTransientPartialChamferEdge::get_Parent(ChamferDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(owner_, E_FAIL);
  return S_OK;
}

HRESULT CKxTransientPartialChamferEdge::get_Edges(EdgeCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges_, E_FAIL);
  if (!KxAnswersAny<Edge>(edges_)) {
    KX_REQUIRE(KxAnswersAny<EdgeCollection>(edges_), E_FAIL);
    return edges_.QueryInterface(result);
  }
  KX_REQUIRE(owner_, E_FAIL);
  KxChamferDefinitionBase& definition = owner_->Definition();
  bool smooth = false;
  KX_TRY(ReadSmoothChainFlag(definition, smooth));
  if (!smooth) {
    return KxCreate<CKxEdgeCollection>(result, KxObjectList{CComPtr<IUnknown>(edges_)});
  }
  std::vector<MIxEDGE> run;
  KX_TRY(KxCollectChamferEdges(edges_, true, run));
  KX_REQUIRE(definition.Factory(), E_FAIL);
  return KxListEdges(*definition.Factory(), run, {}, result);
}

HRESULT CKxTransientPartialChamferEdge::GetLength(std::size_t index, VARIANT* length) {
  KX_CLEAR_OUT(length);
  const KxStopLength& kept = lengths_[index];
  CComVariant value = kept.text.empty() ? CComVariant(kept.value) : CComVariant(kept.text);
  return value.Detach(length);
}

HRESULT CKxTransientPartialChamferEdge::GetChainLength(double& length) const {
  length = 0;
  KX_REQUIRE(owner_, E_FAIL);
  bool smooth = false;
  KX_TRY(ReadSmoothChainFlag(owner_->Definition(), smooth));
  std::vector<MIxEDGE> chain;
  KX_TRY(KxCollectChamferEdges(edges_, smooth, chain));
  for (const MIxEDGE& edge : chain) {
    length += mix::edge_length(edge);
  }
  return S_OK;
}

HRESULT CKxTransientPartialChamferEdge::Place(std::size_t index, const KxStopLength& length) {
  lengths_[index] = length;
  return S_OK;
}

HRESULT CKxTransientPartialChamferEdge::Derive(std::size_t index) {
  KX_REQUIRE(owner_, E_FAIL);
  const std::optional<std::size_t> derived = DerivedLengthOf(owner_->Mode());
  if (!derived || *derived == index) {
    return S_OK;
  }
  double total = 0;
  KX_TRY(GetChainLength(total));
  double given = 0;
  for (std::size_t other = 0; other < lengths_.size(); ++other) {
    given += other == *derived ? 0 : lengths_[other].value;
  }
  lengths_[*derived] = {L"", total - given};
  return S_OK;
}

// The length is read first, so that a refused one leaves all three as they were.
HRESULT CKxTransientPartialChamferEdge::SetLength(std::size_t index, VARIANT length) {
  KX_REQUIRE(owner_, E_FAIL);
  KX_REQUIRE(DerivedLengthOf(owner_->Mode()) != index, E_FAIL);
  KxStopLength read;
  KX_TRY(ReadStopLength(owner_->Definition(), length, read));
  const std::array<KxStopLength, 3> before = lengths_;
  lengths_[index] = read;
  const HRESULT derived = Derive(index);
  if (FAILED(derived)) {
    lengths_ = before;
  }
  return derived;
}

HRESULT CKxTransientPartialChamferEdge::Delete() {
  KX_REQUIRE(owner_, E_FAIL);
  CKxTransientPartialChamferEdges* owner = owner_;
  owner_ = nullptr;
  owner->Remove(*this);
  return S_OK;
}

// The collection.

CKxTransientPartialChamferEdges::CKxTransientPartialChamferEdges(
    KxChamferDefinitionBase& definition)
    : KxAutomation(&definition) {}

CKxTransientPartialChamferEdges::~CKxTransientPartialChamferEdges() {
  for (const CComPtr<CKxTransientPartialChamferEdge>& edge : edges_) {
    edge->LeaveOwner();
  }
}

KxChamferDefinitionBase& CKxTransientPartialChamferEdges::Definition() const {
  return OwnerAs<KxChamferDefinitionBase>();
}

void CKxTransientPartialChamferEdges::Remove(const CKxTransientPartialChamferEdge& edge) {
  std::erase_if(edges_, [&](const auto& listed) { return listed.p == &edge; });
}

HRESULT CKxTransientPartialChamferEdges::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  return KxGetValue(static_cast<LONG>(edges_.size()), count);
}

HRESULT CKxTransientPartialChamferEdges::get_Item(LONG index, PartialChamferEdge** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!edges_.empty(), E_FAIL);
  KX_REQUIRE(index >= 1 && static_cast<std::size_t>(index) <= edges_.size(), E_INVALIDARG);
  return edges_[index - 1].QueryInterface(result);
}

HRESULT CKxTransientPartialChamferEdges::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  KxObjectList items;
  for (const CComPtr<CKxTransientPartialChamferEdge>& edge : edges_) {
    CComPtr<PartialChamferEdge> item;
    KX_TRY(edge.QueryInterface(&item));
    items.emplace_back(item);
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxTransientPartialChamferEdges::get_LengthMode(LONG* mode) {
  KX_CLEAR_OUT(mode);
  return KxGetValue(mode_, mode);
}

HRESULT CKxTransientPartialChamferEdges::put_LengthMode(LONG mode) {
  mode_ = mode;
  return S_OK;
}

HRESULT CKxTransientPartialChamferEdges::Add(IDispatch* edges, VARIANT first, VARIANT second,
                                             PartialChamferEdge** result) {
  KX_CLEAR_OUT(result);
  const auto missing = [](const VARIANT& value) {
    return value.vt == VT_EMPTY || value.vt == VT_NULL;
  };
  KX_REQUIRE(edges && !missing(first) && !missing(second), E_INVALIDARG);
  const std::optional<std::size_t> derived = DerivedLengthOf(mode_);
  KX_REQUIRE(derived, E_FAIL);
  KxChamferDefinitionBase& definition = Definition();
  bool smooth = false;
  KX_TRY(ReadSmoothChainFlag(definition, smooth));
  std::vector<MIxEDGE> chain;
  KX_REQUIRE(SUCCEEDED(KxCollectChamferEdges(edges, smooth, chain)), E_FAIL);
  CComPtr<EdgeCollection> chamferedInput;
  KX_REQUIRE(SUCCEEDED(definition.GetEdges(&chamferedInput)) && chamferedInput, E_FAIL);
  std::vector<MIxEDGE> chamfered;
  KX_TRY(KxCollectChamferEdges(chamferedInput, smooth, chamfered));
  std::vector<std::vector<MIxEDGE>> others;
  for (const CComPtr<CKxTransientPartialChamferEdge>& listed : edges_) {
    CComPtr<EdgeCollection> input;
    KX_TRY(listed->get_Edges(&input));
    KX_TRY(KxCollectChamferEdges(input, smooth, others.emplace_back()));
  }
  KX_REQUIRE(FitsAmong(chain, chamfered, smooth, others), E_INVALIDARG);
  KxStopLength one;
  KxStopLength two;
  KX_TRY(ReadStopLength(definition, first, one));
  KX_TRY(ReadStopLength(definition, second, two));

  const CComPtr<CKxTransientPartialChamferEdge> edge =
      KxNew<CKxTransientPartialChamferEdge>(*this, edges);
  KX_REQUIRE(edge, E_OUTOFMEMORY);
  // The first given length comes before the second along the chain.
  const std::size_t firstIndex = *derived == 0 ? 1 : 0;
  const std::size_t secondIndex = *derived == 2 ? 1 : 2;
  KX_TRY(edge->Place(firstIndex, one));
  KX_TRY(edge->Place(secondIndex, two));
  KX_TRY(edge->Derive(firstIndex));
  edges_.push_back(edge);
  return edge.QueryInterface(result);
}
