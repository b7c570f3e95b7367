/*
 * Gives a chamfer's partial stretches to clients in two forms: transient ones for a chamfer yet to
 * be made, live ones over the stop states of an existing feature. Each stretch has three lengths
 * along its chain of edges, and the collection's mode names the one derived from the other two.
 * Both forms check a new stretch through ReadNewStretch before anything is added. Transient
 * stretches keep their input and lengths themselves, and KxBuildEdgeStopStates later turns them
 * into host input. Live ones keep only an anchor parameter, look their state up on each use, and
 * change it through the feature service after BeginEdit.
 */
#include "features/placed/chamfer/partial_chamfer_edges.h"

#include <algorithm>
#include <optional>

#include "apikit/argument_refusal.h"
#include "apikit/object_collection.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/value_or_text.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "core/explained_refusal.h"
#include "features/base/topology_listing.h"
#include "features/placed/chamfer/chamfer_definition.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "modelquery/smooth_edges.h"
#include "paramcore/fragment.h"
#include "parameters/parameter_object.h"

namespace {

// Which of the three lengths a mode derives; nothing for a code outside the three.
std::optional<std::size_t> DerivedLengthOf(LONG mode) {
  // The result is a position among the lengths: 0 first, 1 middle, 2 last. Callers differ on an
  // unknown code: both Add methods refuse it, while the transient Derive leaves the lengths alone.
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

// A length as a client gives it: a number, an expression or a parameter, whose present value
// counts. An expression keeps its text and counts by its value.
HRESULT ReadStopLength(KxChamferDefinitionBase& definition, const VARIANT& given,
                       KxStopLength& length) {
  // The result is built in a local and moved out at the end, so a refused value leaves the
  // caller's length untouched.
  KxFeatureValue read;
  KX_TRY(KxReadValueOrText(given, kParameterValueRules, read));
  KxStopLength stop{read.text, read.number};
  // An empty text marks a plain number throughout these classes. With a text, the number comes
  // from evaluating it as a length; the expression written back here is dropped and the client's
  // own text is kept.
  if (!read.text.empty()) {
    bool isText = false;
    std::wstring text;
    KX_TRY(KxVariantToExpression(definition.Factory(), CComVariant(read.text), RDxUnitKind::kLength,
                                 text, stop.value, isText));
  }
  length = std::move(stop);
  return S_OK;
}

bool Holds(const std::vector<MIxEDGE>& edges, const MIxEDGE& edge) {
  return std::ranges::find(edges, edge) != edges.end();
}

// Whether a new stretch may join the others: its edges are the chamfer's, no other stretch has
// them, and they are one edge or, taken smoothly, one run.
bool FitsAmong(const std::vector<MIxEDGE>& chain, const std::vector<MIxEDGE>& chamfered,
               bool smooth, const std::vector<std::vector<MIxEDGE>>& others) {
  // An empty chain never fits, and neither does anything when the chamfer has no edges. Without
  // this test, chain.front() below would be read from an empty vector.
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
  // Without smooth chaining a stretch is exactly one edge, so a collection of two is refused even
  // if both are chamfered and free.
  if (!smooth) {
    return chain.size() == 1;
  }
  // The run is taken from the first edge alone, and the others must lie on it. If the run from A
  // is A, B, C, then a chain of A and C fits, while A and D does not.
  const std::vector<MIxEDGE> run = mix::find_smooth_edge_seq(chain.front());
  return std::ranges::all_of(chain, [&](const MIxEDGE& edge) { return Holds(run, edge); });
}

// Steps that both collections take before they add a stretch: the chain of the new one, which
// must fit among the chains of `listed`, and the two lengths read.
template <class Listed>
HRESULT ReadNewStretch(KxChamferDefinitionBase& definition, const Listed& listed, IDispatch* edges,
                       const VARIANT& first, const VARIANT& second, std::vector<MIxEDGE>& chain,
                       KxStopLength& one, KxStopLength& two) {
  const auto missing = [](const VARIANT& value) {
    return value.vt == VT_EMPTY || value.vt == VT_NULL;
  };
  // The arguments are tested in the order of the call, so a client that leaves out several hears
  // of the first one missing.
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!missing(first), KxRefuseArgument(E_INVALIDARG, L"first", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!missing(second),
             KxRefuseArgument(E_INVALIDARG, L"second", KxArgumentFault::kNotGiven));
  bool smooth = false;
  KX_TRY(ReadSmoothChainFlag(definition, smooth));
  KX_TRY(KxRecode(KxExplainRefusal(KxCollectChamferEdges(edges, smooth, chain), L"edges",
                                   KxArgumentFault::kWrongKind, L"edges"),
                  E_FAIL));
  // The chamfer's own edges are read with the same smooth flag as the new chain, so that the two
  // lists are comparable.
  CComPtr<EdgeCollection> chamferedInput;
  KX_REQUIRE(SUCCEEDED(definition.GetEdges(&chamferedInput)) && chamferedInput, E_FAIL);
  std::vector<MIxEDGE> chamfered;
  KX_TRY(KxCollectChamferEdges(chamferedInput, smooth, chamfered));
  std::vector<std::vector<MIxEDGE>> others;
  // Each listed stretch is widened in the same way. With smooth chaining, a stretch given as one
  // edge thus occupies its whole run, and a new one on another edge of that run is refused.
  for (const auto& item : listed) {
    CComPtr<EdgeCollection> input;
    KX_TRY(item->get_Edges(&input));
    KX_TRY(KxCollectChamferEdges(input, smooth, others.emplace_back()));
  }
  KX_REQUIRE(FitsAmong(chain, chamfered, smooth, others),
             KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind,
                              L"edges of one chamfered chain that no other stretch holds"));
  // The lengths are read only once the edges fit, so a fault in the edges is reported before one
  // in a length.
  KX_TRY(ReadStopLength(definition, first, one));
  return ReadStopLength(definition, second, two);
}

// An empty list fails on its own, before the range that the index falls out of.
HRESULT RequireStretchPosition(LONG index, std::size_t count) {
  // Positions count from one, as the callers subtract one before indexing.
  KX_REQUIRE(count > 0, KxRefuseArgument(E_FAIL, L"index", KxArgumentFault::kOutOfRange,
                                         L"the list is empty"));
  return KxRequirePosition(index, count, L"index");
}

}  // namespace

HRESULT KxReadChamferEdgeObjects(IUnknown* edges, bool onOnePath, std::wstring_view argument,
                                 std::vector<FBxPathedObject>& objects) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  bool allOnOnePath = true;
  // Any failure to read the input is reported as the wrong kind of argument, whatever code the
  // reading gave.
  KX_REQUIRE(SUCCEEDED(KxCollectEdgePathedObjects(edges, objects, allOnOnePath)),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"edges"));
  KX_REQUIRE(!objects.empty(), KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
  // Edges on differing paths are refused only if the caller asked for a single one; otherwise the
  // finding is ignored.
  KX_REQUIRE(allOnOnePath || !onOnePath,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"edges seen through one occurrence"));
  return S_OK;
}

// An edge alone and the edges of a collection are read alike, each as its object shows it: an edge
// seen through an occurrence is that occurrence's, which an edge of another occurrence of the same
// body is not.
HRESULT KxCollectChamferEdges(IUnknown* input, bool extend, std::vector<MIxEDGE>& edges) {
  // The output is emptied first and filled as the edges are read, so after a failure it may hold
  // some of them and must not be used.
  edges.clear();
  KX_REQUIRE(input, E_FAIL);
  std::vector<FBxPathedObject> objects;
  if (KxAnswersAny<Edge>(input)) {
    KX_TRY(KxRequirePathedObject(input, objects.emplace_back()));
  } else if (KxAnswersAny<EdgeCollection>(input)) {
    bool onOnePath = true;
    KX_TRY(KxCollectEdgePathedObjects(input, objects, onOnePath));
  } else {
    return E_FAIL;
  }
  for (const FBxPathedObject& object : objects) {
    const auto* modelerObject = object.As<MIxFBxObject>();
    // An object that is no modeler object gives a null edge, and one such edge fails the whole
    // input instead of being skipped.
    const MIxEDGE edge(modelerObject ? modelerObject->Entity() : MIxENTITY());
    KX_REQUIRE(edge, E_FAIL);
    edges.push_back(edge);
  }
  // Only the run of the first edge is added, after the edges given and without repeating them.
  // Given A and C, where A's run is A, B, C, the result is A, C, B. The first edge given stays in
  // front, which FitsAmong and KxBuildEdgeStopStates depend on.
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

// The common answer once the stretch has left its list: the mode and the smooth flag can be
// reached only through the owner.
HRESULT CKxTransientPartialChamferEdge::FailRemoved() const {
  return KxFailDetached(*this);
}

// A stretch of a chamfer yet to be made names no parent while it has an owner.
HRESULT CKxTransientPartialChamferEdge::get_Parent(ChamferDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(owner_, FailRemoved());
  return S_OK;
}

// A collection comes back as the very object the client gave, without widening, even after the
// owner is gone. A single edge needs the owner, because the smooth flag decides whether it is
// listed alone or with its whole run.
HRESULT CKxTransientPartialChamferEdge::get_Edges(EdgeCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges_, E_FAIL);
  if (!KxAnswersAny<Edge>(edges_)) {
    KX_REQUIRE(KxAnswersAny<EdgeCollection>(edges_), E_FAIL);
    return edges_.QueryInterface(result);
  }
  KX_REQUIRE(owner_, FailRemoved());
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

// A length comes back in the form it was given: text for an expression, a number otherwise. A
// derived length has no text and so reads as a number.
HRESULT CKxTransientPartialChamferEdge::GetLength(std::size_t index, VARIANT* length) {
  KX_CLEAR_OUT(length);
  const KxStopLength& kept = lengths_[index];
  CComVariant value = kept.text.empty() ? CComVariant(kept.value) : CComVariant(kept.text);
  return value.Detach(length);
}

// The chain is collected and measured anew on each call, so a change of the definition's smooth
// flag counts from the next derivation on.
HRESULT CKxTransientPartialChamferEdge::GetChainLength(double& length) const {
  length = 0;
  KX_REQUIRE(owner_, FailRemoved());
  bool smooth = false;
  KX_TRY(ReadSmoothChainFlag(owner_->Definition(), smooth));
  std::vector<MIxEDGE> chain;
  KX_TRY(KxCollectChamferEdges(edges_, smooth, chain));
  for (const MIxEDGE& edge : chain) {
    length += mix::edge_length(edge);
  }
  return S_OK;
}

// Stores without deriving, so that Add can set both given lengths before the third is worked out
// from them.
HRESULT CKxTransientPartialChamferEdge::Place(std::size_t index, const KxStopLength& length) {
  lengths_[index] = length;
  return S_OK;
}

// Recomputes the derived length after the one at `index` has changed. Nothing happens if the mode
// names no length or names `index` itself.
HRESULT CKxTransientPartialChamferEdge::Derive(std::size_t index) {
  KX_REQUIRE(owner_, FailRemoved());
  const std::optional<std::size_t> derived = DerivedLengthOf(owner_->Mode());
  if (!derived || *derived == index) {
    return S_OK;
  }
  double total = 0;
  KX_TRY(GetChainLength(total));
  double given = 0;
  // The derived slot counts as zero, so its old value does not enter the sum. With the middle
  // derived, a chain of 10 and outer lengths of 2 and 3, given is 5 and the middle becomes 10 - 5
  // = 5.
  for (std::size_t other = 0; other < lengths_.size(); ++other) {
    given += other == *derived ? 0 : lengths_[other].value;
  }
  lengths_[*derived] = {L"", total - given};
  return S_OK;
}

// The length is read first, so that a refused one leaves all three as they were.
HRESULT CKxTransientPartialChamferEdge::SetLength(std::size_t index, VARIANT length) {
  KX_REQUIRE(owner_, FailRemoved());
  // The derived length cannot be set by hand; it follows from the other two.
  KX_REQUIRE(DerivedLengthOf(owner_->Mode()) != index, E_FAIL);
  KxStopLength read;
  KX_TRY(ReadStopLength(owner_->Definition(), length, read));
  // Derive reads the new value from lengths_, so it has to be stored before it is known whether
  // the derivation succeeds. The copy restores all three if it fails.
  const std::array<KxStopLength, 3> before = lengths_;
  lengths_[index] = read;
  const HRESULT derived = Derive(index);
  if (FAILED(derived)) {
    lengths_ = before;
  }
  return derived;
}

HRESULT CKxTransientPartialChamferEdge::Delete() {
  KX_REQUIRE(owner_, FailRemoved());
  // The owner is kept in a local because owner_ is cleared before the list lets go. Remove drops
  // the list's reference, so no member is used after it.
  CKxTransientPartialChamferEdges* owner = owner_;
  owner_ = nullptr;
  // Only its clients hold it now, and through the definition it still knows its document.
  ChangeOwner(owner->Definition());
  owner->Remove(*this);
  return S_OK;
}

// The collection.

CKxTransientPartialChamferEdges::CKxTransientPartialChamferEdges(
    KxChamferDefinitionBase& definition)
    : KxAutomation(&definition) {}

CKxTransientPartialChamferEdges::~CKxTransientPartialChamferEdges() {
  // A client may hold a stretch longer than the list lives, so each one is told to leave before
  // its owner goes away.
  for (const CComPtr<CKxTransientPartialChamferEdge>& edge : edges_) {
    edge->LeaveOwner();
  }
}

KxChamferDefinitionBase& CKxTransientPartialChamferEdges::Definition() const {
  return OwnerAs<KxChamferDefinitionBase>();
}

void CKxTransientPartialChamferEdges::Remove(const CKxTransientPartialChamferEdge& edge) {
  // Matches by object identity, not by edges or lengths; a stretch that is not listed changes
  // nothing.
  std::erase_if(edges_, [&](const auto& listed) { return listed.p == &edge; });
}

HRESULT CKxTransientPartialChamferEdges::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  return KxGetValue(static_cast<LONG>(edges_.size()), count);
}

HRESULT CKxTransientPartialChamferEdges::get_Item(LONG index, PartialChamferEdge** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireStretchPosition(index, edges_.size()));
  return edges_[index - 1].QueryInterface(result);
}

HRESULT CKxTransientPartialChamferEdges::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  // The enumerator gets a list built now, so stretches added or deleted later do not alter a
  // running enumeration.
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
  // Any code is stored, and the lengths of stretches already listed stay as they are. The new mode
  // takes effect at the next Add or length change; Add refuses a code that names no length.
  mode_ = mode;
  return S_OK;
}

HRESULT CKxTransientPartialChamferEdges::Add(IDispatch* edges, VARIANT first, VARIANT second,
                                             PartialChamferEdge** result) {
  KX_CLEAR_OUT(result);
  const std::optional<std::size_t> derived = DerivedLengthOf(mode_);
  std::vector<MIxEDGE> chain;
  KxStopLength one;
  KxStopLength two;
  KX_TRY(ReadNewStretch(Definition(), edges_, edges, first, second, chain, one, two));
  // The mode is judged after the arguments, so a bad argument is reported first even when the mode
  // is unknown too.
  KX_REQUIRE(derived, E_FAIL);

  // The stretch keeps the client's own input, not the collected chain, which served only for the
  // checks. Its edges are read again whenever they are needed.
  const CComPtr<CKxTransientPartialChamferEdge> edge =
      KxNew<CKxTransientPartialChamferEdge>(*this, edges);
  KX_REQUIRE(edge, E_OUTOFMEMORY);
  // The first given length comes before the second along the chain.
  const std::size_t firstIndex = *derived == 0 ? 1 : 0;
  // The given lengths fill the two slots the mode leaves free: 1 and 2 if the first is derived, 0
  // and 2 if the middle is, 0 and 1 if the last is.
  const std::size_t secondIndex = *derived == 2 ? 1 : 2;
  KX_TRY(edge->Place(firstIndex, one));
  KX_TRY(edge->Place(secondIndex, two));
  KX_TRY(edge->Derive(firstIndex));
  // The stretch is listed only after its third length is worked out, so a failure up to here
  // leaves the list as it was.
  edges_.push_back(edge);
  return edge.QueryInterface(result);
}

// Building stretches for the host.

HRESULT KxFormatLengthForDisplay(KxChamferDefinitionBase& definition, double length,
                                 std::wstring& text) {
  // The text is empty after any failure. An empty result from the writer counts as a failure too,
  // since an empty text stands for "no text" elsewhere.
  text.clear();
  KX_REQUIRE(definition.Factory(), E_FAIL);
  std::wstring written;
  KX_REQUIRE(SUCCEEDED(KxWriteInDocumentUnits(*definition.Factory(), length, RDxUnitKind::kLength,
                                              written)) &&
                 !written.empty(),
             E_FAIL);
  text = std::move(written);
  return S_OK;
}

HRESULT KxBuildEdgeStopStates(KxChamferDefinitionBase& definition,
                              const CKxTransientPartialChamferEdges& partial,
                              const std::vector<FBxPathedObject>& edges,
                              std::vector<KxEdgeStopStateInput>& states) {
  // The states come out in the order of the list. A failure midway can leave some of them in the
  // output, so it is valid only on success.
  states.clear();
  KX_REQUIRE(!edges.empty(), E_INVALIDARG);
  bool smooth = false;
  KX_TRY(ReadSmoothChainFlag(definition, smooth));
  for (const CComPtr<CKxTransientPartialChamferEdge>& entry : partial.Entries()) {
    KxEdgeStopStateInput state;
    KX_REQUIRE(SUCCEEDED(KxCollectChamferEdges(entry->EdgeInput(), smooth, state.edges)) &&
                   !state.edges.empty(),
               E_FAIL);
    for (std::size_t index = 0; index < 3; ++index) {
      const KxStopLength& length = entry->Lengths()[index];
      state.values[index] = length.value;
      // Only a length given as text counts as modified by the user. A plain number is passed on
      // with its value written in document units, and the flag stays false.
      state.userModified[index] = !length.text.empty();
      state.texts[index] = length.text;
      if (length.text.empty()) {
        KX_TRY(KxFormatLengthForDisplay(definition, length.value, state.texts[index]));
      }
    }
    // The first edge of the stretch is sought among the chamfer's pathed edges, to hand on the
    // path it is seen through. If none matches, pathedEdge keeps its initial value.
    const auto starts = std::ranges::find_if(edges, [&](const FBxPathedObject& edge) {
      const auto* modelerObject = edge.As<MIxFBxObject>();
      return modelerObject && modelerObject->Entity() == state.edges.front();
    });
    if (starts != edges.end()) {
      state.pathedEdge = *starts;
    }
    states.push_back(std::move(state));
  }
  return S_OK;
}

// A live edge.

CKxPartialChamferEdge::CKxPartialChamferEdge(CKxPartialChamferEdges& owner, RDxReal* anchor)
    : KxAutomation(&owner), anchor_(anchor) {}

CKxPartialChamferEdges& CKxPartialChamferEdge::Owner() const {
  return OwnerAs<CKxPartialChamferEdges>();
}

// Finds the state anew on each call by comparing its first length with the anchor parameter. No
// state pointer is kept between calls, and a stretch whose anchor is gone or no longer listed
// fails with E_FAIL.
HRESULT CKxPartialChamferEdge::GetStopState(RDxEdgeStopState*& state) const {
  state = nullptr;
  std::vector<RDxEdgeStopState*> states;
  KX_TRY(Owner().ListStopStates(states));
  const RDxReal* anchor = anchor_.As<RDxReal>();
  KX_REQUIRE(anchor, E_FAIL);
  for (RDxEdgeStopState* listed : states) {
    if (listed->GetLength(0) == anchor) {
      state = listed;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT CKxPartialChamferEdge::get_Parent(ChamferDefinition** result) {
  KX_CLEAR_OUT(result);
  return Owner().Definition().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxPartialChamferEdge::get_Edges(EdgeCollection** result) {
  KX_CLEAR_OUT(result);
  RDxEdgeStopState* state = nullptr;
  KX_TRY(GetStopState(state));
  KxChamferDefinitionBase& definition = Owner().Definition();
  KX_REQUIRE(definition.Factory(), E_FAIL);
  // The edges are listed as seen through the occurrence that the chamfer itself is seen through.
  const KxListingRule rule{.occurrence = definition.Owner().Occurrence()};
  return KxListEdges(*definition.Factory(), state->GetEdges(), rule, result);
}

// Unlike a transient stretch, a live one answers with the Parameter object behind the length, not
// with a number or text.
HRESULT CKxPartialChamferEdge::GetLength(std::size_t index, VARIANT* length) {
  KX_CLEAR_OUT(length);
  RDxEdgeStopState* state = nullptr;
  KX_TRY(GetStopState(state));
  RDxReal* parameter = state->GetLength(index);
  KxChamferDefinitionBase& definition = Owner().Definition();
  KX_REQUIRE(parameter && definition.Factory(), E_FAIL);
  CComPtr<Parameter> object;
  KX_REQUIRE(SUCCEEDED(KxGetParameterObject(*definition.Factory(), parameter, &object)) && object,
             E_FAIL);
  return CComVariant(object.p).Detach(length);
}

HRESULT CKxPartialChamferEdge::SetLength(std::size_t index, VARIANT length) {
  LONG mode = 0;
  // An unreadable mode and an attempt to set the derived length are refused alike.
  KX_REQUIRE(SUCCEEDED(Owner().ReadMode(mode)) && DerivedLengthOf(mode) != index, E_FAIL);
  RDxEdgeStopState* state = nullptr;
  KX_TRY(GetStopState(state));
  const RDxReal* parameter = state->GetLength(index);
  KX_REQUIRE(parameter, E_FAIL);
  KxChamferDefinitionBase& definition = Owner().Definition();
  KxStopLength read;
  KX_TRY(ReadStopLength(definition, length, read));
  // The host call takes text, so a plain number is first written in document units.
  if (read.text.empty()) {
    KX_TRY(KxFormatLengthForDisplay(definition, read.value, read.text));
  }
  RDxFeature* chamfer = nullptr;
  IKxFeatureService* service = nullptr;
  // The edit begins only after the length has been read and accepted, so a refused value never
  // opens one. The host finds the length by its parameter's name.
  KX_TRY(definition.Owner().BeginEdit(chamfer, service));
  return service->Chamfers().SetStopLength(*chamfer, parameter->GetName(), read.text);
}

HRESULT CKxPartialChamferEdge::Delete() {
  RDxEdgeStopState* state = nullptr;
  KX_TRY(GetStopState(state));
  RDxFeature* chamfer = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(Owner().Definition().Owner().BeginEdit(chamfer, service));
  return service->Chamfers().RemoveStopState(*chamfer, *state);
}

// The live collection.

KxChamferDefinitionBase& CKxPartialChamferEdges::Definition() const {
  return OwnerAs<KxChamferDefinitionBase>();
}

HRESULT CKxPartialChamferEdges::ListStopStates(std::vector<RDxEdgeStopState*>& states) const {
  states.clear();
  RDxFeature* chamfer = nullptr;
  KX_TRY(Definition().Owner().GetFeatureToRead(chamfer));
  // A chamfer without a set of stop states is not an error: the list is empty and the call
  // succeeds.
  if (const auto* set =
          KxMetaCast<RDxEdgeStopStateSet>(chamfer->GetState(RDxChamfer::kStopStates))) {
    states = set->GetEdgeStopStates();
  }
  return S_OK;
}

HRESULT CKxPartialChamferEdges::ReadMode(LONG& mode) const {
  std::vector<RDxEdgeStopState*> states;
  KX_TRY(ListStopStates(states));
  // The mode is not stored on the collection but read from the first state, so without any stretch
  // there is none to report and the call fails.
  KX_REQUIRE(!states.empty(), E_FAIL);
  const RDxEdgeStopState& first = *states.front();
  // The tests run from first to middle, and the last length is the answer when neither of those is
  // driven.
  mode = first.IsLengthDriven(0)   ? kDerivedFirstLength
         : first.IsLengthDriven(1) ? kDerivedMiddleLength
                                   : kDerivedLastLength;
  return S_OK;
}

HRESULT CKxPartialChamferEdges::GetEdgeObject(RDxEdgeStopState& state,
                                              CComPtr<CKxPartialChamferEdge>& edge) {
  RDxReal* anchor = state.GetLength(0);
  KX_REQUIRE(anchor, E_FAIL);
  // Objects are kept by the state's first length, the same parameter that GetStopState later
  // matches, so object and state stay tied through it.
  edge = edges_.GetOrCreate(RSeFatTransactedRef(anchor), *this, anchor);
  return edge ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxPartialChamferEdges::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::vector<RDxEdgeStopState*> states;
  KX_TRY(ListStopStates(states));
  return KxGetValue(static_cast<LONG>(states.size()), count);
}

HRESULT CKxPartialChamferEdges::get_Item(LONG index, PartialChamferEdge** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxEdgeStopState*> states;
  KX_TRY(ListStopStates(states));
  KX_TRY(RequireStretchPosition(index, states.size()));
  CComPtr<CKxPartialChamferEdge> edge;
  KX_TRY(GetEdgeObject(*states[index - 1], edge));
  return edge.QueryInterface(result);
}

HRESULT CKxPartialChamferEdges::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxEdgeStopState*> states;
  KX_TRY(ListStopStates(states));
  KxObjectList items;
  for (RDxEdgeStopState* state : states) {
    CComPtr<CKxPartialChamferEdge> edge;
    KX_TRY(GetEdgeObject(*state, edge));
    CComPtr<PartialChamferEdge> item;
    KX_TRY(edge.QueryInterface(&item));
    items.emplace_back(item);
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxPartialChamferEdges::get_LengthMode(LONG* mode) {
  KX_CLEAR_OUT(mode);
  LONG read = 0;
  KX_TRY(ReadMode(read));
  return KxGetValue(read, mode);
}

HRESULT CKxPartialChamferEdges::put_LengthMode(LONG mode) {
  LONG current = 0;
  KX_TRY(ReadMode(current));
  // Asking for the present mode succeeds without opening an edit.
  if (current == mode) {
    return S_OK;
  }
  RDxFeature* chamfer = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(Definition().Owner().BeginEdit(chamfer, service));
  // No new states are passed; the call carries only the new mode.
  return service->Chamfers().AddStopStates(*chamfer, {}, mode);
}

HRESULT CKxPartialChamferEdges::Add(IDispatch* edges, VARIANT first, VARIANT second,
                                    PartialChamferEdge** result) {
  KX_CLEAR_OUT(result);
  KxChamferDefinitionBase& definition = Definition();
  std::vector<RDxEdgeStopState*> states;
  KX_TRY(ListStopStates(states));
  // ReadNewStretch asks each listed stretch for its edges through get_Edges, so every state needs
  // its object here.
  std::vector<CComPtr<CKxPartialChamferEdge>> listed;
  for (RDxEdgeStopState* state : states) {
    KX_TRY(GetEdgeObject(*state, listed.emplace_back()));
  }
  KxEdgeStopStateInput state;
  KxStopLength one;
  KxStopLength two;
  KX_TRY(ReadNewStretch(definition, listed, edges, first, second, state.edges, one, two));
  LONG mode = kDerivedLastLength;
  // With no stretch yet there is no mode to read, and the first one added derives its last length.
  if (FAILED(ReadMode(mode))) {
    mode = kDerivedLastLength;
  }
  const std::optional<std::size_t> derived = DerivedLengthOf(mode);
  KX_REQUIRE(derived, E_FAIL);
  const std::size_t firstIndex = *derived == 0 ? 1 : 0;
  const std::size_t secondIndex = *derived == 2 ? 1 : 2;
  for (const auto& [index, length] : {std::pair{firstIndex, one}, std::pair{secondIndex, two}}) {
    state.values[index] = length.value;
    state.userModified[index] = !length.text.empty();
    state.texts[index] = length.text;
    if (length.text.empty()) {
      KX_TRY(KxFormatLengthForDisplay(definition, length.value, state.texts[index]));
    }
  }
  // The derived length is what the chain leaves of the two given.
  double total = 0;
  for (const MIxEDGE& edge : state.edges) {
    total += mix::edge_length(edge);
  }
  // For a chain of 10 with 2 and 3 given and the last length derived, slots 0 and 1 hold 2 and 3
  // and slot 2 gets 10 - 2 - 3 = 5.
  state.values[*derived] = total - one.value - two.value;
  KX_TRY(KxFormatLengthForDisplay(definition, state.values[*derived], state.texts[*derived]));
  RDxFeature* chamfer = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(definition.Owner().BeginEdit(chamfer, service));
  KX_TRY(service->Chamfers().AddStopStates(*chamfer, {state}, mode));
  // The stretch just added is the one that was not there before.
  const std::vector<RDxEdgeStopState*> before = std::move(states);
  // The host call returns no new state, so the list is read again and compared by pointer with the
  // one from before the edit.
  KX_TRY(ListStopStates(states));
  const auto added = std::ranges::find_if(states, [&](const RDxEdgeStopState* listed) {
    return std::ranges::find(before, listed) == before.end();
  });
  KX_REQUIRE(added != states.end(), E_FAIL);
  CComPtr<CKxPartialChamferEdge> edge;
  KX_TRY(GetEdgeObject(**added, edge));
  return edge.QueryInterface(result);
}

// The number in each property name is the slot in lengths_: 0 at the start of the chain, 1 in the
// middle, 2 at the end.
HRESULT CKxTransientPartialChamferEdge::get_StopLength0(VARIANT* length) {
  return GetLength(0, length);
}

HRESULT CKxTransientPartialChamferEdge::put_StopLength0(VARIANT length) {
  return SetLength(0, length);
}

HRESULT CKxTransientPartialChamferEdge::get_StopLength1(VARIANT* length) {
  return GetLength(1, length);
}

HRESULT CKxTransientPartialChamferEdge::put_StopLength1(VARIANT length) {
  return SetLength(1, length);
}

HRESULT CKxTransientPartialChamferEdge::get_StopLength2(VARIANT* length) {
  return GetLength(2, length);
}

HRESULT CKxTransientPartialChamferEdge::put_StopLength2(VARIANT length) {
  return SetLength(2, length);
}

// The same three slots on a live stretch; reading needs the state to be found, and writing goes
// through an edit of the feature.
HRESULT CKxPartialChamferEdge::get_StopLength0(VARIANT* length) {
  return GetLength(0, length);
}

HRESULT CKxPartialChamferEdge::put_StopLength0(VARIANT length) {
  return SetLength(0, length);
}

HRESULT CKxPartialChamferEdge::get_StopLength1(VARIANT* length) {
  return GetLength(1, length);
}

HRESULT CKxPartialChamferEdge::put_StopLength1(VARIANT length) {
  return SetLength(1, length);
}

HRESULT CKxPartialChamferEdge::get_StopLength2(VARIANT* length) {
  return GetLength(2, length);
}

// Fails while the last length is the derived one, which is also the mode of a chamfer whose first
// stretch was added through Add.
HRESULT CKxPartialChamferEdge::put_StopLength2(VARIANT length) {
  return SetLength(2, length);
}
