/*
 * Implements the rails of a loft in two forms. A transient rail belongs to a definition and holds
 * the entity, condition and weight it was given; a live rail stands for a wire of an existing loft
 * and reads from the model. A live collection lists the wires afresh on each call, while a
 * transient one keeps its own list and calls UpdateType after an addition or removal. Callers
 * count rails from 1, but the loft operations take positions from 0 in the order of ListWires. A
 * deleted rail is detached, and its later calls fail in CheckUsable.
 */
#include "features/swept/loft/loft_rails.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "core/model/closed_inputs.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "features/swept/loft/loft_definition.h"
#include "features/swept/loft/loft_feature.h"
#include "features/swept/loft/loft_rules.h"
#include "idl/collections.h"
#include "idl/topology.h"
#include "modelquery/resolution.h"

namespace {

bool IsRailInput(IUnknown* entity) {
  return KxAnswers(entity, kProfileId) || KxAnswers(entity, kProfile3DId) ||
         KxAnswersAny<EdgeLoop, EdgeCollection>(entity);
}

// Where a section's wire starts and ends, and whether it is closed.
struct WireEnds {
  ZmGePoint3d start;
  ZmGePoint3d end;
  bool closed = false;
};

// An input that is not made of edges gives an empty list, which get_ConditionAllowed takes as its
// sign that the rail is no rail of edges. The edges of several loops are joined in order, so front
// and back are the ends of the whole chain.
std::vector<MIxEDGE> EdgesOf(const RDxNode& input) {
  if (const auto* set = KxMetaCast<RDxEdgeSet>(&input)) {
    return set->GetEdges();
  }
  std::vector<MIxEDGE> edges;
  if (const auto* loop = KxMetaCast<RDxMatchedLoop>(&input)) {
    for (const MIxLOOP& found : loop->GetLoops()) {
      for (const MIxEDGE& edge : found.Related<MIxEDGE>()) {
        edges.push_back(edge);
      }
    }
  }
  return edges;
}

std::optional<ZmGePoint3d> PositionOf(const RDxSketchOccGeom& point) {
  const auto* geometry = KxMetaCast<RDxPoint2>(point.GetGeometry());
  return geometry ? std::optional(geometry->GetPosition3d()) : std::nullopt;
}

// The kinds are tried one by one, and what is left is treated as edges. No value means that the
// ends cannot be read, not that the wire is closed.
std::optional<WireEnds> EndsOf(const RDxNode& input) {
  if (const auto* profile = KxMetaCast<RDxSketch2dGeomTraverser>(&input)) {
    const RDxLoops loops = profile->GetLoops();
    if (loops.empty() || loops.front()->GetTraversals().empty()) {
      return std::nullopt;
    }
    // The start comes from the first loop and the end from the last, so a profile of several loops
    // is treated as one run.
    const std::optional<ZmGePoint3d> start =
        PositionOf(loops.front()->GetTraversals().front()->GetStartPoint());
    const std::optional<ZmGePoint3d> end =
        PositionOf(loops.back()->GetTraversals().back()->GetEndPoint());
    if (!start || !end) {
      return std::nullopt;
    }
    // One open loop is enough to make the whole profile open.
    return WireEnds{*start, *end, std::ranges::all_of(loops, &RDxLoop::IsClosed)};
  }
  if (const auto* point = KxMetaCast<RDxPoint2>(&input)) {
    // A point starts and ends in the same place but counts as open. Were it closed, a loft that
    // begins at a point could not take a condition on its rails.
    return WireEnds{point->GetPosition3d(), point->GetPosition3d(), false};
  }
  if (const auto* point = KxMetaCast<RDxPoint3>(&input)) {
    return WireEnds{point->GetPoint(), point->GetPoint(), false};
  }
  if (const auto* vertex = KxMetaCast<RDxVertex>(&input)) {
    const std::vector<MIxENTITY> found = vertex->GetEntities();
    // A vertex may no longer resolve to any entity, or have no position; both give no value.
    const ZmGePoint3d* position = found.empty() ? nullptr : MIxVERTEX(found.front()).Point();
    return position ? std::optional(WireEnds{*position, *position, false}) : std::nullopt;
  }
  const std::vector<MIxEDGE> edges = EdgesOf(input);
  if (edges.empty() || !edges.front().StartVertex().Point() || !edges.back().EndVertex().Point()) {
    return std::nullopt;
  }
  const ZmGePoint3d start = *edges.front().StartVertex().Point();
  const ZmGePoint3d end = *edges.back().EndVertex().Point();
  // A matched loop is closed by its kind. A set of edges is closed when its last end meets its
  // first start within the modeler's resolution, as with four edges that run round a square.
  return WireEnds{start, end,
                  KxIsA<RDxMatchedLoop>(&input) || start.isEqualTo(end, kModelerResolution)};
}

// Whether the point lies on one of the edges.
bool IsOnEdges(const std::vector<MIxEDGE>& edges, const ZmGePoint3d& point) {
  // The point is projected onto each edge's curve and compared with the result. It lies on the
  // edge when the two agree within the modeler's resolution; an edge without a curve never
  // matches.
  return std::ranges::any_of(edges, [&](const MIxEDGE& edge) {
    const ZmGeCurve3d* curve = edge.Curve();
    return curve && curve->pointAt(curve->nearestParam(point)).isEqualTo(point, kModelerResolution);
  });
}

}  // namespace

// A rail.

CKxLoftRail::CKxLoftRail(CKxLoftRails& owner, IDispatch* entity)
    : KxAutomation(owner), entity_(entity) {}

// A live rail has no entity of its own, and its condition and weight here are mere fillers: the
// getters read the wire instead.
CKxLoftRail::CKxLoftRail(CKxLoftRails& owner, RDxNode& wire)
    : KxAutomation(owner), place_(wire), condition_(LONG{kFreeLoftCondition}, VT_I4) {
  // This pair is Automation's mark for an omitted argument, and stands for "no weight" throughout
  // the rails.
  weight_.vt = VT_ERROR;
  weight_.scode = DISP_E_PARAMNOTFOUND;
}

// Both values are worked out in locals and moved in at the end, so a bad argument leaves the rail
// as it was.
HRESULT CKxLoftRail::Initialize(const VARIANT& condition, const VARIANT& weight) {
  CComVariant conditionCopy;
  CComVariant weightCopy;
  if (KxIsOmittedValue(condition)) {
    conditionCopy = CComVariant(LONG{kFreeLoftCondition}, VT_I4);
  } else {
    KX_TRY(KxNameTheArgument(KxUtil::DereferenceVariant(condition, conditionCopy), L"condition"));
    // get_Condition reads the value as a LONG without looking at its type, so it must be converted
    // here. A short or a numeric text is accepted this way; text that is no number is refused.
    KX_REQUIRE(SUCCEEDED(conditionCopy.ChangeType(VT_I4)),
               KxRefuseArgument(E_INVALIDARG, L"condition", KxArgumentFault::kWrongType));
  }
  KX_TRY(KxUtil::DereferenceVariant(weight, weightCopy));
  condition_ = std::move(conditionCopy);
  weight_ = std::move(weightCopy);
  return S_OK;
}

// Run first by the rail's public calls. Detachment is tested first because it has its own error; a
// live rail whose node has gone fails with E_FAIL, and a transient one has no node to test.
HRESULT CKxLoftRail::CheckUsable() const {
  KX_REQUIRE(!place_.IsDetached(), KxFailDetached(*this));
  KX_REQUIRE(IsTransient() || place_.Node(), E_FAIL);
  return S_OK;
}

RDxLoftWire* CKxLoftRail::Wire() const {
  return KxMetaCast<RDxLoftWire>(place_.Node());
}

// A live rail answers with the mark for a missing value. The variant is cleared before its type is
// overwritten, as it could otherwise leak what it held.
HRESULT CKxLoftRail::GetWeightValue(CComVariant& weight) const {
  weight.Clear();
  weight.vt = VT_ERROR;
  weight.scode = DISP_E_PARAMNOTFOUND;
  if (IsTransient()) {
    return weight.Copy(&weight_);
  }
  return S_OK;
}

// Finds the position by comparing wire pointers, counted from 0: the wire of the second rail gives
// 1. A wire that is no longer listed fails, so no edit is made on a wrong rail.
HRESULT CKxLoftRail::FindPosition(RDxFeature*& feature, LONG& position) const {
  CKxLoftFeature* loft = Owner().Feature();
  KX_REQUIRE(loft, E_FAIL);
  feature = loft->GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  std::vector<RDxLoftWire*> wires;
  KX_TRY(Owner().ListWires(wires));
  const auto found = std::ranges::find(wires, Wire());
  KX_REQUIRE(found != wires.end(), E_FAIL);
  position = static_cast<LONG>(found - wires.begin());
  return S_OK;
}

HRESULT CKxLoftRail::get_ConditionAllowed(VARIANT_BOOL* allowed) {
  KX_CLEAR_OUT(allowed);
  KX_TRY(CheckUsable());
  if (IsTransient()) {
    // Initialize replaces an omitted condition with the free one, so a rail that went through it
    // is allowed a condition.
    return KxGetFlag(!KxIsOmittedValue(condition_), allowed);
  }
  const RDxLoftWire* wire = Wire();
  KX_REQUIRE(wire && wire->GetInput(), E_FAIL);
  // Only a rail of a body's edges takes a condition, and only where every section of an open
  // loft starts or ends on it.
  const std::vector<MIxEDGE> rail = EdgesOf(*wire->GetInput());
  // Success with the result still false: such a rail is refused a condition, but asking is no
  // error.
  if (rail.empty()) {
    return S_OK;
  }
  CKxLoftFeature* loft = Owner().Feature();
  KX_REQUIRE(loft, E_FAIL);
  std::vector<RDxLoftWire*> sections;
  KX_TRY(loft->GetSectionWires(sections));
  KX_REQUIRE(!sections.empty(), E_FAIL);
  for (const RDxLoftWire* section : sections) {
    KX_REQUIRE(section && section->GetInput(), E_FAIL);
    const std::optional<WireEnds> ends = EndsOf(*section->GetInput());
    // Unreadable ends in any section mean no condition. Closure is tested on the first section
    // only.
    if (!ends || (section == sections.front() && ends->closed)) {
      return S_OK;
    }
    // One end on the rail is enough: a section from A to B passes when the rail runs through B. A
    // single section that misses the rail with both ends settles the answer as false.
    if (!IsOnEdges(rail, ends->start) && !IsOnEdges(rail, ends->end)) {
      return S_OK;
    }
  }
  return KxGetFlag(true, allowed);
}

HRESULT CKxLoftRail::get_Condition(LoftConditionEnum* condition) {
  KX_REQUIRE(condition, E_FAIL);
  KX_TRY(CheckUsable());
  *condition = kFreeLoftCondition;
  VARIANT_BOOL allowed = VARIANT_FALSE;
  // A rail that takes no condition fails here instead of reporting a free one. CopyRails and
  // get_Weight rely on this and treat the failure as free.
  KX_REQUIRE(SUCCEEDED(get_ConditionAllowed(&allowed)) && allowed, E_FAIL);
  if (IsTransient()) {
    *condition = static_cast<LoftConditionEnum>(condition_.lVal);
    return S_OK;
  }
  const RDxLoftWire* wire = Wire();
  KX_REQUIRE(wire && wire->GetTangentType(), E_FAIL);
  switch (*wire->GetTangentType()) {
    case 0:
      *condition = kFreeLoftCondition;
      return S_OK;
    case 1:
      *condition = kTangentLoftCondition;
      return S_OK;
    case 2:
      *condition = kSmoothLoftCondition;
      return S_OK;
    // A number other than 0, 1 or 2 fails, so it is never passed out as a condition.
    default:
      return E_FAIL;
  }
}

HRESULT CKxLoftRail::put_Condition(LoftConditionEnum condition) {
  KX_TRY(CheckUsable());
  // A transient rail just stores the value; no rule of the loft is tested at this point.
  if (IsTransient()) {
    condition_ = CComVariant(LONG{condition}, VT_I4);
    return S_OK;
  }
  LoftConditionEnum current = kFreeLoftCondition;
  // The getter fails for a live rail that takes no condition, so this line also keeps such a rail
  // from being given one.
  KX_TRY(get_Condition(&current));
  if (current == condition) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  LONG position = 0;
  // The position is counted from the wires as they stand now, so it must be looked up for each
  // edit and not kept.
  KX_TRY(FindPosition(feature, position));
  IKxLoftOperations* operations = nullptr;
  KX_TRY(Owner().Feature()->BeginLoftEdit(feature, operations));
  return operations->SetLoftRailCondition(*feature, position, condition);
}

HRESULT CKxLoftRail::get_Weight(Parameter** weight) {
  KX_CLEAR_OUT(weight);
  KX_TRY(CheckUsable());
  LoftConditionEnum condition = kFreeLoftCondition;
  // Null with success covers three cases: no condition allowed, a free condition, and a transient
  // rail. The last has no Parameter yet; its raw value is read by CollectWeights.
  if (FAILED(get_Condition(&condition)) || condition == kFreeLoftCondition || IsTransient()) {
    return S_OK;
  }
  const RDxLoftWire* wire = Wire();
  KX_REQUIRE(wire && wire->GetWeight(), E_FAIL);
  CKxLoftFeature* loft = Owner().Feature();
  KX_REQUIRE(loft && loft->Factory(), E_FAIL);
  return loft->Factory()->GetObjectFromRef(wire->GetWeight(), KX_IID_AND_OUT(weight));
}

HRESULT CKxLoftRail::get_Entity(IDispatch** entity) {
  KX_CLEAR_OUT(entity);
  KX_TRY(CheckUsable());
  if (IsTransient()) {
    return entity_.CopyTo(entity);
  }
  CKxLoftFeature* loft = Owner().Feature();
  KX_REQUIRE(loft, E_FAIL);
  CComPtr<IUnknown> input;
  KX_TRY(loft->GetWireInput(Wire(), &input));
  return KxHandOut(input, entity);
}

HRESULT CKxLoftRail::Delete() {
  KX_TRY(CheckUsable());
  // The collection may hold the last reference.
  const CComPtr<CKxLoftRail> self(this);
  const HRESULT removed =
      IsTransient() ? Owner().RemoveTransientRail(*this) : Owner().RemoveLiveRail(*this);
  KX_REQUIRE(SUCCEEDED(removed), E_FAIL);
  // Done only after the removal succeeded, so a rail that could not be removed stays usable.
  place_.Detach();
  return S_OK;
}

// The collection.

CKxLoftRails::CKxLoftRails(CKxLoftDefinition& definition)
    : KxLoftChildren(definition, nullptr, &definition) {}

// A collection gets either a feature or a definition, and the other pointer is null. Code must
// therefore test IsLive before it uses Feature() or Definition().
CKxLoftRails::CKxLoftRails(CKxLoftFeature& feature) : KxLoftChildren(feature, &feature, nullptr) {}

HRESULT CKxLoftRails::GetLoftType(LoftTypeEnum& type) const {
  return IsLive() ? Feature()->get_LoftType(&type) : Definition()->get_LoftType(&type);
}

HRESULT CKxLoftRails::ListWires(std::vector<RDxLoftWire*>& wires) const {
  wires.clear();
  const RDxFeature* feature = Feature() ? Feature()->GetInternalFeature() : nullptr;
  KX_REQUIRE(feature, E_FAIL);
  // Rails are listed only when the stored type is 0, and an absent value counts as 0. Any other
  // type gives an empty list and success, as does a loft without a set of rails.
  if (feature->GetValue(RDxLoft::kLoftType).value_or(0) != 0) {
    return S_OK;
  }
  if (const RDxLoftWireSet* set = feature->GetState(RDxLoft::kRails)) {
    wires = set->GetLoftWires();
  }
  return S_OK;
}

// Reads the source only through its interface, so it can copy from a live loft as well as from
// another definition. Copies are appended to what is already here, and UpdateType is not called.
HRESULT CKxLoftRails::CopyRails(LoftRails& source) {
  LONG count = 0;
  KX_TRY(source.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<LoftRail> rail;
    CComPtr<IDispatch> entity;
    KX_TRY(source.get_Item(index, &rail));
    KX_REQUIRE(rail, E_FAIL);
    KX_TRY(rail->get_Entity(&entity));
    LoftConditionEnum condition = kFreeLoftCondition;
    // A rail that takes no condition is a free one.
    if (FAILED(rail->get_Condition(&condition))) {
      condition = kFreeLoftCondition;
    }
    CComPtr<Parameter> parameter;
    KX_TRY(rail->get_Weight(&parameter));
    CComVariant weight;
    weight.vt = VT_ERROR;
    weight.scode = DISP_E_PARAMNOTFOUND;
    if (parameter) {
      CComVariant value;
      // The weight is taken as a plain number, so the copy does not hang on a parameter of the
      // source loft.
      KX_TRY(parameter->get_Value(&value));
      KX_TRY(value.ChangeType(VT_R8));
      weight = value;
    }
    // A rail whose entity is gone is left out without an error: three rails with one such among
    // them give two copies.
    if (!entity) {
      continue;
    }
    const CComPtr<CKxLoftRail> copy = KxNew<CKxLoftRail>(*this, entity);
    KX_REQUIRE(copy, E_OUTOFMEMORY);
    KX_TRY(copy->Initialize(CComVariant(LONG{condition}, VT_I4), weight));
    KX_TRY(Append(*copy));
  }
  return S_OK;
}

// Gives one value per rail in the order of the list, so index i belongs to rail i. A rail without
// a weight still takes its place, with the mark for a missing value.
HRESULT CKxLoftRails::CollectWeights(std::vector<CComVariant>& weights) const {
  weights.clear();
  KX_REQUIRE(!IsLive(), E_FAIL);
  for (const CComPtr<CKxLoftRail>& rail : Transients()) {
    KX_TRY(rail->GetWeightValue(weights.emplace_back()));
  }
  return S_OK;
}

HRESULT CKxLoftRails::RemoveLiveRail(CKxLoftRail& rail) {
  // A rail that is not held here counts as removed already, so Delete goes on to detach it.
  if (!Holds(rail)) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(Feature()->BeginLoftEdit(feature, operations));
  std::vector<RDxLoftWire*> wires;
  KX_TRY(ListWires(wires));
  const auto found = std::ranges::find(wires, KxMetaCast<RDxLoftWire>(rail.Place().Node()));
  const LONG position = static_cast<LONG>(found - wires.begin());
  // The model is changed before the wrapper is dropped. If the operation fails, the wrapper stays
  // in the collection and still matches its wire.
  KX_TRY(operations->RemoveLoftRail(*feature, position));
  Remove(rail);
  return S_OK;
}

HRESULT CKxLoftRails::RemoveTransientRail(CKxLoftRail& rail) {
  Remove(rail);
  // The list must have changed before this call, since the type is worked out anew after each
  // addition or removal.
  return UpdateType();
}

HRESULT CKxLoftRails::get_Item(LONG index, LoftRail** result) {
  KX_CLEAR_OUT(result);
  if (!IsLive()) {
    const auto rails = Transients();
    KX_TRY(KxRequirePosition(index, rails.size(), L"index"));
    return KxHandOut(rails[index - 1], result);
  }
  std::vector<RDxLoftWire*> wires;
  // An index below 1 is refused before the wires are read; the upper limit can be tested only once
  // they are listed.
  KX_REQUIRE(index >= 1,
             KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kOutOfRange, L"from 1"));
  KX_TRY(ListWires(wires));
  KX_TRY(KxRequirePosition(index, wires.size(), L"index"));
  RDxLoftWire* wire = wires[index - 1];
  KX_REQUIRE(wire, E_FAIL);
  return KxHandOutMade(WrapLive(*wire), KX_IID_AND_OUT(result));
}

HRESULT CKxLoftRails::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  if (!IsLive()) {
    *count = static_cast<LONG>(Transients().size());
    return S_OK;
  }
  std::vector<RDxLoftWire*> wires;
  KX_TRY(ListWires(wires));
  *count = static_cast<LONG>(wires.size());
  return S_OK;
}

// The list is built in full before the enumerator is made, so rails added or deleted later do not
// alter a walk in progress.
HRESULT CKxLoftRails::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  KxObjectList items;
  std::vector<CComPtr<CKxLoftRail>> rails;
  if (IsLive()) {
    std::vector<RDxLoftWire*> wires;
    KX_TRY(ListWires(wires));
    for (RDxLoftWire* wire : wires) {
      KX_REQUIRE(wire, E_FAIL);
      rails.push_back(WrapLive(*wire));
      KX_REQUIRE(rails.back(), E_OUTOFMEMORY);
    }
  } else {
    rails = Transients();
  }
  // The cast picks the interface under which each rail is handed out, as the class may have more
  // than one path to IUnknown.
  for (const CComPtr<CKxLoftRail>& rail : rails) {
    items.emplace_back(static_cast<LoftRail*>(rail.p));
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxLoftRails::Add(IDispatch* entity, VARIANT condition, VARIANT weight, LoftRail** result) {
  KX_CLEAR_OUT(result);
  if (!entity) {
    return KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kNotGiven);
  }
  LoftTypeEnum type = kRegularLoft;
  KX_TRY(GetLoftType(type));
  // Rails exclude a centre line, so the type is tested before the entity. A regular loft is
  // accepted because it may take its first rail here.
  if (type != kRegularLoft && type != kRailLoft) {
    return KxFailBecause(E_FAIL, L"a loft along a centre line or of areas takes no rails");
  }
  if (!IsRailInput(entity)) {
    return KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kWrongKind,
                            L"a profile, 3D profile, edge loop or edge collection");
  }
  KX_TRY(KxRequireOwnLoftInput(Factory(), entity, L"entity"));
  const auto rails = Transients();
  // In a definition the rails must be all closed or all open, and the first one sets the rule:
  // after a closed edge loop, an open profile is refused. A live collection skips this test.
  if (!IsLive() && !rails.empty()) {
    CComPtr<IDispatch> first;
    KX_TRY(rails.front()->get_Entity(&first));
    bool closed = false;
    bool firstClosed = false;
    KX_TRY(KxIsClosedLoopInput(entity, closed));
    KX_TRY(KxIsClosedLoopInput(first, firstClosed));
    if (closed != firstClosed) {
      return KxFailBecause(E_INVALIDARG, firstClosed
                                             ? L"entity is open, and the first rail closed"
                                             : L"entity is closed, and the first rail open");
    }
  }
  // Made for a live loft too, where it only carries the entity and the checked condition to the
  // operation.
  const CComPtr<CKxLoftRail> rail = KxNew<CKxLoftRail>(*this, entity);
  KX_REQUIRE(rail, E_OUTOFMEMORY);
  KX_TRY(rail->Initialize(condition, weight));
  if (IsLive()) {
    return AddLive(*rail, weight, result);
  }
  KX_TRY(Append(*rail));
  KX_TRY(KxHandOut(rail, result));
  return UpdateType();
}

// The rail passed in is not the one returned: it is only input to the operation, and the caller
// gets a wrapper of the wire that the loft now has.
HRESULT CKxLoftRails::AddLive(CKxLoftRail& rail, const VARIANT& weight, LoftRail** result) {
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(Feature()->BeginLoftEdit(feature, operations));
  KX_TRY(operations->AddLoftRail(*feature, rail, weight));
  std::vector<RDxLoftWire*> wires;
  // The wires are listed after the operation, as an earlier list would lack the new one. The new
  // rail is taken to be the last.
  KX_TRY(ListWires(wires));
  KX_REQUIRE(!wires.empty() && wires.back(), E_FAIL);
  return KxHandOutMade(WrapLive(*wires.back()), KX_IID_AND_OUT(result));
}
