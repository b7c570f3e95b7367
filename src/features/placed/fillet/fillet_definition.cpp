#include "features/placed/fillet/fillet_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/occurrence.h"
#include "core/object_paths.h"
#include "dsgmodel/brep_id.h"
#include "objpaths/path.h"

#include <algorithm>
#include <set>

#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/enumerators/enum_variant.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/fillet_operations.h"
#include "features/base/required_inputs.h"
#include "features/base/topology_listing.h"
#include "features/placed/fillet/fillet_feature.h"
#include "idl/collections.h"
#include "idl/geometry.h"
#include "idl/parameters/parameter.h"
#include "idl/topology.h"
#include "modelquery/blend.h"
#include "modelquery/fbx_object.h"
#include "parameters/parameter_object.h"

namespace {

// A copy of the value of the client's VARIANT `argument`, or the copy's failure: a value passed by
// reference is kept as it is now, not as a reference to the client's variable. An object in it
// must be of the kind that the value may be, `kinds`, so that no definition is made to hold
// itself.
HRESULT CopyVariant(const VARIANT& value, REFIID allowed, std::wstring_view argument,
                    std::wstring_view kinds, CComVariant& copy) {
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  if ((plain.vt == VT_DISPATCH || plain.vt == VT_UNKNOWN) && plain.punkVal) {
    KX_REQUIRE(KxAnswers(plain.punkVal, allowed),
               KxRefuseArgument(DISP_E_TYPEMISMATCH, argument, KxArgumentFault::kWrongKind, kinds));
  }
  copy = plain;
  return S_OK;
}

HRESULT CopyMeasure(const VARIANT& value, std::wstring_view argument, CComVariant& copy) {
  return CopyVariant(value, IidOf<Parameter>(), argument, L"a number, a text or a parameter", copy);
}

// Each internal set of a fillet in order: the constant radius ones, then the variable ones.
struct LiveSets {
  std::vector<RDxEdgeRad*> constant;
  std::vector<RDxEdgePoint*> variable;

  std::size_t Count() const { return constant.size() + variable.size(); }
};

HRESULT ReadLiveSets(const RDxFeature* fillet, LiveSets& sets) {
  KX_REQUIRE(fillet, E_FAIL);
  if (const RDxEdgeRadSet* constant = fillet->GetState(RDxFillet::kConstantSets)) {
    sets.constant = constant->GetEdgeRads();
  }
  if (const RDxEdgePointSet* variable = fillet->GetState(RDxFillet::kVariableSets)) {
    sets.variable = variable->GetEdgePoints();
  }
  return S_OK;
}

HRESULT AppendEdges(const RDxEdgeSet* set, std::vector<MIxEDGE>& edges) {
  KX_REQUIRE(set, E_FAIL);
  for (const MIxEDGE& edge : set->GetEdges()) {
    KX_REQUIRE(edge, E_FAIL);
    edges.push_back(edge);
  }
  return S_OK;
}

HRESULT WrapEntity(CCalvoraPvtFactory& factory, IKxComponentOccurrence* occurrence,
                   const MIxENTITY& entity, REFIID iid, void** result) {
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  KX_REQUIRE(objects, E_FAIL);
  return objects->ObjectFromEntity(entity, occurrence, iid, result);
}

HRESULT ListFaces(CCalvoraPvtFactory& factory, IKxComponentOccurrence* occurrence,
                  const RDxFilletFaceSet* group, IDispatch** result) {
  KX_REQUIRE(group && group->GetFaceSet(), E_FAIL);
  CComPtr<FaceCollection> faces;
  KX_TRY(KxListFaceSet(
      factory, *group->GetFaceSet(),
      {.dead = KxDeadReference::kFails, .eachFound = false, .occurrence = occurrence}, &faces));
  *result = faces.Detach();
  return S_OK;
}

// The faces of a client's faces object: E_INVALIDARG, naming the argument, unless it holds one
// face, or faces on one body that run smoothly into each other.
HRESULT CheckFaces(IDispatch* faces, std::wstring_view argument) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  std::vector<MIxFACE> listed;
  const HRESULT read = KxForEachItem(faces, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item), E_INVALIDARG);
    const KxObjectHandle handle = KxGetObjectHandle(item);
    const auto* entity = handle.Detail<MIxENTITY>();
    const MIxFACE face(entity ? *entity : MIxENTITY());
    KX_REQUIRE(face, E_INVALIDARG);
    if (std::ranges::find(listed, face) == listed.end()) {
      listed.push_back(face);
    }
    return S_OK;
  });
  KX_REQUIRE(SUCCEEDED(read),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"faces"));
  KX_REQUIRE(!listed.empty(), KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
  if (listed.size() == 1) {
    return S_OK;
  }
  const std::vector<MIxFACE> tangent = mix::find_tangent_faces(listed.front());
  const bool joined = std::all_of(listed.begin() + 1, listed.end(), [&](const MIxFACE& face) {
    return std::ranges::find(tangent, face) != tangent.end();
  });
  return joined ? S_OK
                : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                   L"one face, or faces that run smoothly into each other");
}

LONG KindOf(RDxFilletTypeEnum type) {
  switch (type) {
    case RDxFilletTypeEnum::kEdge:
      return kEdgeFilletDefinition;
    case RDxFilletTypeEnum::kFace:
      return kFaceFilletDefinition;
    case RDxFilletTypeEnum::kFullRound:
      return kFullRoundFilletDefinition;
  }
  return 0;
}

bool IsKind(LONG kind) {
  return kind >= kEdgeFilletDefinition && kind <= kFullRoundFilletDefinition;
}

// The position of a 1-based index among `count` items of a client's list, where an index of 1 or
// less is the first.
std::optional<std::size_t> TransientPosition(LONG index, std::size_t count) {
  const std::size_t position = index <= 1 ? 0 : static_cast<std::size_t>(index) - 1;
  return position < count ? std::optional(position) : std::nullopt;
}

std::optional<std::size_t> LivePosition(LONG index, std::size_t count) {
  if (index < 1 || static_cast<std::size_t>(index) > count) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(index) - 1;
}

// E_FAIL for an index that a list of `count` items has no item at, saying the range.
HRESULT RefuseIndex(LONG index, std::size_t count) {
  return KxRecode(KxRequirePosition(index, count, L"index"), E_FAIL);
}

HRESULT GiveParameter(CCalvoraPvtFactory* factory, RDxReal* parameter, IDispatch** result) {
  KX_REQUIRE(factory && parameter, E_FAIL);
  return KxGetParameterObject(*factory, parameter, IID_IDispatch, reinterpret_cast<void**>(result));
}

// An item of an owner's list by its 1-based index: of a client's, one that it keeps; of a
// fillet's, a new one at each request, within the count.
template <class Owner, class Item, class Count>
HRESULT GetListed(Owner& owner, bool live,
                  KxCache<std::size_t, Item, KxKeep::kWhileOwnerLives>& kept, LONG index,
                  Count&& count, IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (!live) {
    const auto position = TransientPosition(index, kept.Size());
    KX_REQUIRE(position, RefuseIndex(index, kept.Size()));
    return KxHandOut(kept.Find(*position), result);
  }
  LONG counted = 0;
  KX_TRY(KxRecode(count(&counted), E_FAIL));
  const auto position = LivePosition(index, static_cast<std::size_t>(std::max(counted, LONG{0})));
  KX_REQUIRE(position, RefuseIndex(index, static_cast<std::size_t>(std::max(counted, LONG{0}))));
  return KxCreate<Item>(result, owner, false, *position);
}

// The enumerator of the objects that an owner keeps. A fillet's owner first makes and keeps one
// for each that it counts, once.
template <class Owner, class Item, class Count>
HRESULT EnumerateKept(Owner& owner, bool live,
                      KxCache<std::size_t, Item, KxKeep::kWhileOwnerLives>& kept, Count&& count,
                      IUnknown** enumerator) {
  KX_CLEAR_OUT(enumerator);
  if (live && kept.Size() == 0) {
    LONG counted = 0;
    KX_REQUIRE(SUCCEEDED(count(&counted)) && counted > 0, E_FAIL);
    for (LONG number = 0; number < counted; ++number) {
      const auto position = static_cast<std::size_t>(number);
      KX_REQUIRE(kept.GetOrCreate(position, owner, false, position), E_OUTOFMEMORY);
    }
  }
  KxObjectList items;
  for (const auto& item : kept.Objects()) {
    CComPtr<IDispatch> dispatch;
    KX_TRY(item->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)));
    items.push_back(dispatch);
  }
  return KxMakeEnumVariant(items, enumerator);
}

}  // namespace

HRESULT KxReadFilletValue(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                          KxFeatureValue& result) {
  bool isText = false;
  KX_TRY(KxVariantToExpression(factory, value, kind, result.text, result.number, isText));
  if (!isText) {
    result.text.clear();
  }
  return S_OK;
}

// Radius edge sets.

CKxFilletRadiusEdgeSet::CKxFilletRadiusEdgeSet(CKxFilletDefinition& owner, bool transient,
                                               std::size_t number)
    : KxObject(KxOwner(owner)), transient_(transient), number_(number) {}

IKxComponentOccurrence* CKxFilletRadiusEdgeSet::ContextOccurrence() const {
  return Definition().ContextOccurrence();
}

CKxFilletDefinition& CKxFilletRadiusEdgeSet::Definition() const {
  return OwnerAs<CKxFilletDefinition>();
}

template <class Entry>
Entry* CKxFilletRadiusEdgeSet::LiveEntry() const {
  LiveSets sets;
  if (FAILED(ReadLiveSets(Definition().GetInternalFillet(), sets))) {
    return nullptr;
  }
  if constexpr (std::is_same_v<Entry, RDxEdgeRad>) {
    return number_ < sets.constant.size() ? sets.constant[number_] : nullptr;
  } else {
    return number_ < sets.variable.size() ? sets.variable[number_] : nullptr;
  }
}

template <class Entry>
HRESULT CKxFilletRadiusEdgeSet::ReadContinuity(LONG* result) const {
  KX_REQUIRE(result, E_INVALIDARG);
  if (IsTransient()) {
    return KxGetValue(continuity, result);
  }
  const Entry* entry = LiveEntry<Entry>();
  KX_REQUIRE(entry, E_FAIL);
  return KxGetValue(entry->IsG2Continuous() ? kSmoothFilletContinuity : kTangentFilletContinuity,
                    result);
}

HRESULT CKxFilletRadiusEdgeSet::StoreContinuity(LONG value) {
  KX_REQUIRE(IsTransient(), E_FAIL);
  KX_REQUIRE(value == kTangentFilletContinuity || value == kSmoothFilletContinuity,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  continuity = value;
  return S_OK;
}

HRESULT CKxFilletRadiusEdgeSet::ListLiveEdges(const RDxEdgeSet* edges, IDispatch** result) {
  KX_REQUIRE(edges && Factory(), E_FAIL);
  CComPtr<EdgeCollection> listed;
  KX_TRY(KxListEdgeSet(
      *Factory(), *edges,
      {.dead = KxDeadReference::kFails, .occurrence = Definition().ContextOccurrence()}, &listed));
  *result = listed.Detach();
  return S_OK;
}

HRESULT CKxFilletConstantRadiusEdgeSet::GetEdges(IDispatch** edges) {
  KX_REQUIRE(edges, E_INVALIDARG);
  if (IsTransient()) {
    return S_FALSE;
  }
  *edges = nullptr;
  const RDxEdgeRad* entry = LiveEntry<RDxEdgeRad>();
  KX_REQUIRE(entry, E_FAIL);
  return ListLiveEdges(entry->GetEdgeSet(), edges);
}

HRESULT CKxFilletConstantRadiusEdgeSet::GetRadius(IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  if (IsTransient()) {
    return S_FALSE;
  }
  *result = nullptr;
  const RDxEdgeRad* entry = LiveEntry<RDxEdgeRad>();
  KX_REQUIRE(entry, E_FAIL);
  return GiveParameter(Factory(), entry->GetRadius(), result);
}

HRESULT CKxFilletConstantRadiusEdgeSet::GetSelectionMode(int mode, bool transientValue,
                                                         VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  if (IsTransient()) {
    return KxGetFlag(transientValue, value);
  }
  const RDxEdgeRad* entry = LiveEntry<RDxEdgeRad>();
  KX_REQUIRE(entry, E_FAIL);
  return KxGetFlag(entry->GetSelMode() == mode, value);
}

HRESULT CKxFilletConstantRadiusEdgeSet::GetSelectionModeA(VARIANT_BOOL* value) {
  return GetSelectionMode(3, selectionModeA, value);
}

HRESULT CKxFilletConstantRadiusEdgeSet::GetSelectionModeB(VARIANT_BOOL* value) {
  return GetSelectionMode(4, selectionModeB, value);
}

HRESULT CKxFilletConstantRadiusEdgeSet::GetContinuity(LONG* result) {
  return ReadContinuity<RDxEdgeRad>(result);
}

HRESULT CKxFilletConstantRadiusEdgeSet::SetContinuity(LONG value) {
  return StoreContinuity(value);
}

HRESULT CKxFilletConstantRadiusEdgeSet::GetInverted(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  if (IsTransient()) {
    return KxGetFlag(inverted, value);
  }
  const RDxEdgeRad* entry = LiveEntry<RDxEdgeRad>();
  KX_REQUIRE(entry, E_FAIL);
  return KxGetFlag(entry->IsInverted(), value);
}

HRESULT CKxFilletConstantRadiusEdgeSet::SetInverted(VARIANT_BOOL value) {
  KX_REQUIRE(IsTransient(), E_FAIL);
  inverted = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxFilletVariableRadiusEdgeSet::GetEdges(IDispatch** edges) {
  KX_REQUIRE(edges, E_INVALIDARG);
  if (IsTransient()) {
    return S_FALSE;
  }
  *edges = nullptr;
  const RDxEdgePoint* entry = LiveEntry<RDxEdgePoint>();
  KX_REQUIRE(entry, E_FAIL);
  return ListLiveEdges(entry->GetEdgeSet(), edges);
}

RDxInternalPointRad* CKxFilletVariableRadiusEdgeSet::LiveIntermediate(std::size_t number) const {
  const RDxEdgePoint* entry = LiveEntry<RDxEdgePoint>();
  if (!entry || number >= entry->GetInternalPointRads().size()) {
    return nullptr;
  }
  return entry->GetInternalPointRads()[number];
}

HRESULT CKxFilletVariableRadiusEdgeSet::GetIntermediateRadiusCount(LONG* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  if (IsTransient()) {
    return KxGetValue(static_cast<LONG>(intermediates_.Size()), count);
  }
  const RDxEdgePoint* entry = LiveEntry<RDxEdgePoint>();
  KX_REQUIRE(entry && Factory(), E_FAIL);
  return KxGetValue(static_cast<LONG>(entry->GetInternalPointRads().size()), count);
}

HRESULT CKxFilletVariableRadiusEdgeSet::GetIntermediateRadius(LONG index, IDispatch** result) {
  return GetListed(
      *this, !IsTransient(), intermediates_, index,
      [&](LONG* count) { return GetIntermediateRadiusCount(count); }, result);
}

HRESULT CKxFilletVariableRadiusEdgeSet::EnumIntermediateRadii(IUnknown** enumerator) {
  return EnumerateKept(
      *this, !IsTransient(), intermediates_,
      [&](LONG* count) { return GetIntermediateRadiusCount(count); }, enumerator);
}

HRESULT CKxFilletVariableRadiusEdgeSet::GetPointRadius(std::size_t which, IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  if (IsTransient()) {
    return S_FALSE;
  }
  *result = nullptr;
  const RDxEdgePoint* entry = LiveEntry<RDxEdgePoint>();
  KX_REQUIRE(entry, E_FAIL);
  return GiveParameter(Factory(), entry->GetPointRads()[which], result);
}

HRESULT CKxFilletVariableRadiusEdgeSet::GetStartRadius(IDispatch** radius) {
  return GetPointRadius(0, radius);
}

HRESULT CKxFilletVariableRadiusEdgeSet::GetEndRadius(IDispatch** radius) {
  return GetPointRadius(1, radius);
}

HRESULT CKxFilletVariableRadiusEdgeSet::AppendIntermediateRadius(IDispatch* edge, VARIANT radius,
                                                                 VARIANT position,
                                                                 IDispatch** result) {
  KX_REQUIRE(IsTransient(), E_FAIL);
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  // Only an edge is kept, so that the set cannot be made to hold itself.
  KX_REQUIRE(KxAnswersAny<Edge>(edge),
             KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kWrongKind, L"an edge"));
  *result = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  CComVariant radiusCopy;
  CComVariant positionCopy;
  KX_TRY(CopyMeasure(radius, L"radius", radiusCopy));
  KX_TRY(CopyMeasure(position, L"position", positionCopy));
  const std::size_t number = intermediates_.Size();
  const CComPtr<CKxFilletIntermediateRadius> made =
      intermediates_.GetOrCreate(number, *this, true, std::size_t{0});
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->edge = edge;
  made->radius = radiusCopy;
  made->position = positionCopy;
  return made->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(result));
}

HRESULT CKxFilletVariableRadiusEdgeSet::GetContinuity(LONG* result) {
  return ReadContinuity<RDxEdgePoint>(result);
}

HRESULT CKxFilletVariableRadiusEdgeSet::SetContinuity(LONG value) {
  return StoreContinuity(value);
}

// Intermediate radii.

CKxFilletIntermediateRadius::CKxFilletIntermediateRadius(CKxFilletVariableRadiusEdgeSet& owner,
                                                         bool transient, std::size_t number)
    : KxAutomation(KxOwner(owner)), transient_(transient), number_(number) {}

HRESULT CKxFilletIntermediateRadius::GetValue(RDxReal* (RDxInternalPointRad::*read)() const,
                                              IDispatch** result) {
  KX_CLEAR_OUT(result);
  const RDxInternalPointRad* entry = Set().LiveIntermediate(number_);
  KX_REQUIRE(entry, E_FAIL);
  return GiveParameter(Factory(), (entry->*read)(), result);
}

HRESULT CKxFilletIntermediateRadius::GetPosition(IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(!transient_, E_FAIL);
  return GetValue(&RDxInternalPointRad::GetParam, result);
}

HRESULT CKxFilletIntermediateRadius::GetRadius(IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  if (transient_) {
    return S_FALSE;
  }
  return GetValue(&RDxInternalPointRad::GetRadius, result);
}

HRESULT CKxFilletIntermediateRadius::GetEdge(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (transient_) {
    return KxHandOut(edge, IidOf<Edge>(), reinterpret_cast<void**>(result));
  }
  const RDxInternalPointRad* entry = Set().LiveIntermediate(number_);
  KX_REQUIRE(entry && entry->GetEdge() && Factory(), E_FAIL);
  const std::vector<MIxEDGE> edges = entry->GetEdge()->GetEdges();
  KX_REQUIRE(edges.size() == 1 && edges.front(), E_FAIL);
  return WrapEntity(*Factory(), Set().ContextOccurrence(), edges.front(), IidOf<Edge>(),
                    reinterpret_cast<void**>(result));
}

// Face sets.

CKxFilletFaceSet::CKxFilletFaceSet(CKxFilletDefinition& owner, bool transient)
    : KxAutomation(KxOwner(owner)), transient_(transient) {}

namespace {

RDxFilletFaceSetSet* LiveGroups(CKxFilletDefinition& definition) {
  const RDxFeature* fillet = definition.GetInternalFillet();
  return fillet ? fillet->GetState(RDxFillet::kFaceSets) : nullptr;
}

// A client's faces object as it was given, or a fillet's group of faces.
HRESULT GiveFaces(CKxFilletDefinition& definition, bool transient, IDispatch* stored,
                  RDxFilletFaceSet* (RDxFilletFaceSetSet::*side)() const, IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (transient) {
    KX_REQUIRE(stored, E_FAIL);
    return KxHandOut(stored, IidOf<FaceCollection>(), reinterpret_cast<void**>(result));
  }
  const RDxFilletFaceSetSet* groups = LiveGroups(definition);
  KX_REQUIRE(groups && definition.Factory(), E_FAIL);
  return ListFaces(*definition.Factory(), definition.ContextOccurrence(), (groups->*side)(),
                   result);
}

HRESULT GiveOption(CKxFilletDefinition& definition, bool transient, bool stored,
                   VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  if (transient) {
    return KxGetFlag(stored, value);
  }
  const RDxFeature* fillet = definition.GetInternalFillet();
  const std::optional<bool> option =
      fillet ? fillet->GetValue(RDxFillet::kOptionFlag) : std::nullopt;
  KX_REQUIRE(option, E_FAIL);
  return KxGetFlag(*option, value);
}

}  // namespace

HRESULT CKxFilletFaceSet::GetLeftFaces(IDispatch** faces) {
  return GiveFaces(OwnerAs<CKxFilletDefinition>(), transient_, left,
                   &RDxFilletFaceSetSet::GetLeftFaceSet, faces);
}

HRESULT CKxFilletFaceSet::GetRightFaces(IDispatch** faces) {
  return GiveFaces(OwnerAs<CKxFilletDefinition>(), transient_, right,
                   &RDxFilletFaceSetSet::GetRightFaceSet, faces);
}

HRESULT CKxFilletFaceSet::GetRadius(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (transient_) {
    return S_FALSE;
  }
  const RDxFeature* fillet = OwnerAs<CKxFilletDefinition>().GetInternalFillet();
  KX_REQUIRE(fillet, E_FAIL);
  return GiveParameter(Factory(), fillet->GetState(RDxFillet::kFaceRadius), result);
}

HRESULT CKxFilletFaceSet::GetOptionFlag(VARIANT_BOOL* value) {
  return GiveOption(OwnerAs<CKxFilletDefinition>(), transient_, option, value);
}

HRESULT CKxFilletFaceSet::GetHelpPoint(IDispatch** point) {
  KX_CLEAR_OUT(point);
  ZmGePoint3d at;
  if (transient_) {
    const VARTYPE type = helpPoint.vt & ~(VT_BYREF | VT_ARRAY);
    if (KxIsMissing(helpPoint) || type != VT_DISPATCH) {
      return S_OK;
    }
    CComVariant copy;
    KX_REQUIRE(SUCCEEDED(copy.ChangeType(VT_DISPATCH, &helpPoint)), E_FAIL);
    KX_REQUIRE(copy.pdispVal, E_FAIL);
    return copy.pdispVal->QueryInterface(IidOf<Point>(), reinterpret_cast<void**>(point));
  }
  const RDxFilletFaceSetSet* groups = LiveGroups(OwnerAs<CKxFilletDefinition>());
  KX_REQUIRE(groups && groups->GetLeftFaceSet() && groups->GetRightFaceSet(), E_FAIL);
  const RDxFilletHelpPoint& help = groups->GetHelpPoint();
  if (!help.placed) {
    return S_OK;
  }
  CComPtr<Point> made;
  KX_TRY(KxMakeTransient(Factory(), help.point, &made));
  *point = made.Detach();
  return S_OK;
}

HRESULT CKxFilletFaceSet::GetSideFlag(RDxFilletFaceSet* (RDxFilletFaceSetSet::*side)() const,
                                      bool transientValue, VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  if (transient_) {
    return KxGetFlag(transientValue, value);
  }
  const RDxFilletFaceSetSet* groups = LiveGroups(OwnerAs<CKxFilletDefinition>());
  const RDxFilletFaceSet* group = groups ? (groups->*side)() : nullptr;
  KX_REQUIRE(group, E_FAIL);
  return KxGetFlag(group->GetFlag(), value);
}

HRESULT CKxFilletFaceSet::GetLeftFlag(VARIANT_BOOL* value) {
  return GetSideFlag(&RDxFilletFaceSetSet::GetLeftFaceSet, leftFlag, value);
}

HRESULT CKxFilletFaceSet::GetRightFlag(VARIANT_BOOL* value) {
  return GetSideFlag(&RDxFilletFaceSetSet::GetRightFaceSet, rightFlag, value);
}

CKxFilletFullRoundSet::CKxFilletFullRoundSet(CKxFilletDefinition& owner, bool transient)
    : KxAutomation(KxOwner(owner)), transient_(transient) {}

HRESULT CKxFilletFullRoundSet::GetLeftFaces(IDispatch** faces) {
  return GiveFaces(OwnerAs<CKxFilletDefinition>(), transient_, left,
                   &RDxFilletFaceSetSet::GetLeftFaceSet, faces);
}

HRESULT CKxFilletFullRoundSet::GetCenterFaces(IDispatch** faces) {
  return GiveFaces(OwnerAs<CKxFilletDefinition>(), transient_, center,
                   &RDxFilletFaceSetSet::GetCenterFaceSet, faces);
}

HRESULT CKxFilletFullRoundSet::GetRightFaces(IDispatch** faces) {
  return GiveFaces(OwnerAs<CKxFilletDefinition>(), transient_, right,
                   &RDxFilletFaceSetSet::GetRightFaceSet, faces);
}

HRESULT CKxFilletFullRoundSet::GetOptionFlag(VARIANT_BOOL* value) {
  return GiveOption(OwnerAs<CKxFilletDefinition>(), transient_, option, value);
}

// Setback vertices and setbacks.

CKxFilletSetbackVertex::CKxFilletSetbackVertex(CKxFilletDefinition& owner, bool transient,
                                               std::size_t number)
    : KxAutomation(KxOwner(owner)), transient_(transient), number_(number) {}

HRESULT CKxFilletSetbackVertex::GetLiveCorner(MIxVERTEX& at, RDxVertexSetback*& corner,
                                              std::size_t& position) const {
  corner = nullptr;
  std::vector<MIxVERTEX> vertices;
  KX_TRY(Definition().ListLiveVertices(vertices));
  KX_REQUIRE(std::ranges::find(vertices, liveVertex) != vertices.end(), E_FAIL);
  at = liveVertex;
  const RDxFeature* fillet = Definition().GetInternalFillet();
  const RDxEdgeSetback* setbacks = fillet ? fillet->GetState(RDxFillet::kSetbacks) : nullptr;
  if (!setbacks) {
    return S_OK;
  }
  for (std::size_t index = 0; index < setbacks->GetVertices().size(); ++index) {
    RDxVertexSetback* item = setbacks->GetVertices()[index];
    std::vector<MIxEDGE> edges;
    if (item && SUCCEEDED(AppendEdges(item->GetEdgeSet(), edges))) {
      const std::vector<MIxVERTEX> common = MIxBlend::find_common_vertices(edges);
      if (!common.empty() && common.front() == at) {
        corner = item;
        position = index;
      }
    }
  }
  return S_OK;
}

namespace {

// The edges of the fillet's sets that meet at the vertex, in the modeler's order there.
HRESULT EdgesAtCorner(const CKxFilletDefinition& definition, const MIxVERTEX& vertex,
                      std::vector<MIxEDGE>& edges) {
  std::vector<MIxEDGE> filleted;
  KX_TRY(definition.ListLiveEdges(filleted));
  for (const MIxEDGE& edge : mix::get_edges_from_vertex(vertex)) {
    if (std::ranges::find(filleted, edge) != filleted.end()) {
      edges.push_back(edge);
    }
  }
  return S_OK;
}

}  // namespace

HRESULT CKxFilletSetbackVertex::GetSetbackCount(LONG* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  if (transient_) {
    return KxGetValue(static_cast<LONG>(setbacks_.Size()), count);
  }
  MIxVERTEX at;
  RDxVertexSetback* corner = nullptr;
  std::size_t position = 0;
  KX_TRY(GetLiveCorner(at, corner, position));
  if (corner) {
    return KxGetValue(static_cast<LONG>(corner->GetSetbacks().size()), count);
  }
  std::vector<MIxEDGE> edges;
  KX_TRY(EdgesAtCorner(Definition(), at, edges));
  return KxGetValue(static_cast<LONG>(edges.size()), count);
}

HRESULT CKxFilletSetbackVertex::GetSetback(LONG index, IDispatch** setback) {
  return GetListed(
      *this, !transient_, setbacks_, index, [&](LONG* count) { return GetSetbackCount(count); },
      setback);
}

HRESULT CKxFilletSetbackVertex::EnumSetbacks(IUnknown** enumerator) {
  return EnumerateKept(
      *this, !transient_, setbacks_, [&](LONG* count) { return GetSetbackCount(count); },
      enumerator);
}

HRESULT CKxFilletSetbackVertex::GetVertex(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (transient_) {
    return KxHandOut(vertex, result);
  }
  MIxVERTEX at;
  RDxVertexSetback* corner = nullptr;
  std::size_t position = 0;
  KX_TRY(GetLiveCorner(at, corner, position));
  KX_REQUIRE(Factory(), E_FAIL);
  return WrapEntity(*Factory(), Definition().ContextOccurrence(), at, IidOf<Vertex>(),
                    reinterpret_cast<void**>(result));
}

HRESULT CKxFilletSetbackVertex::GetHasSetbacks(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  if (transient_) {
    return KxGetFlag(hasSetbacks, value);
  }
  MIxVERTEX at;
  RDxVertexSetback* corner = nullptr;
  std::size_t position = 0;
  KX_TRY(GetLiveCorner(at, corner, position));
  return KxGetFlag(corner != nullptr, value);
}

HRESULT CKxFilletSetbackVertex::SetHasSetbacks(VARIANT_BOOL value) {
  if (transient_) {
    hasSetbacks = value != VARIANT_FALSE;
    return S_OK;
  }
  MIxVERTEX at;
  RDxVertexSetback* corner = nullptr;
  std::size_t position = 0;
  KX_TRY(GetLiveCorner(at, corner, position));
  const bool on = value != VARIANT_FALSE;
  if (on == (corner != nullptr)) {
    return S_OK;
  }
  RDxFeature* fillet = Definition().GetInternalFillet();
  KX_REQUIRE(fillet && Factory(), E_FAIL);
  KxFilletCorner input;
  input.vertex = at;
  if (on) {
    KX_TRY(EdgesAtCorner(Definition(), at, input.edges));
    for (const auto& setback : setbacks_.Objects()) {
      KX_REQUIRE(setback, E_FAIL);
      KxFeatureValue& distance = input.distances.emplace_back();
      KX_TRY(KxReadFilletValue(Factory(), setback->distance, RDxUnitKind::kLength, distance));
    }
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(Definition().GetFeatureService(service));
  return service->Fillets().SetVertexSetbacks(*fillet, on, input);
}

HRESULT CKxFilletSetbackVertex::GetVertexOption(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  if (transient_) {
    return KxGetFlag(option, value);
  }
  MIxVERTEX at;
  RDxVertexSetback* corner = nullptr;
  std::size_t position = 0;
  KX_TRY(GetLiveCorner(at, corner, position));
  if (!corner) {
    return KxGetFlag(false, value);
  }
  const RDxFeature* fillet = Definition().GetInternalFillet();
  KX_REQUIRE(fillet && Factory(), E_FAIL);
  IKxFeatureService* service = nullptr;
  KX_TRY(Definition().GetFeatureService(service));
  bool stored = false;
  KX_TRY(service->Fillets().GetVertexOption(*fillet, position, stored));
  return KxGetFlag(stored, value);
}

HRESULT CKxFilletSetbackVertex::SetVertexOption(VARIANT_BOOL value) {
  if (transient_) {
    option = value != VARIANT_FALSE;
    hasSetbacks = true;
    return S_OK;
  }
  VARIANT_BOOL present = VARIANT_FALSE;
  KX_TRY(GetVertexOption(&present));
  if ((present != VARIANT_FALSE) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  MIxVERTEX at;
  RDxVertexSetback* corner = nullptr;
  std::size_t position = 0;
  KX_TRY(GetLiveCorner(at, corner, position));
  KX_REQUIRE(corner, KxFailBecause(E_FAIL, L"the vertex has no setbacks, so no option to set"));
  RDxFeature* fillet = Definition().GetInternalFillet();
  KX_REQUIRE(fillet, E_FAIL);
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Definition().BeginEdit(fillet, creator));
  return creator->Fillets().SetVertexOption(*fillet, position, value != VARIANT_FALSE);
}

HRESULT CKxFilletSetbackVertex::AppendSetback(IDispatch* edge) {
  KX_REQUIRE(transient_ && Factory(), E_FAIL);
  const std::size_t number = setbacks_.Size();
  const CComPtr<CKxFilletSetback> made = setbacks_.GetOrCreate(number, *this, true, number);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->edge = edge;
  return S_OK;
}

CKxFilletSetback::CKxFilletSetback(CKxFilletSetbackVertex& owner, bool transient,
                                   std::size_t number)
    : KxAutomation(KxOwner(owner)), transient_(transient), number_(number) {}

HRESULT CKxFilletSetback::GetEdge(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (transient_) {
    return KxHandOut(edge, result);
  }
  VARIANT_BOOL has = VARIANT_FALSE;
  KX_TRY(Vertex().GetHasSetbacks(&has));
  MIxVERTEX at;
  RDxVertexSetback* corner = nullptr;
  std::size_t position = 0;
  KX_TRY(Vertex().GetLiveCorner(at, corner, position));
  std::vector<MIxEDGE> edges;
  if (corner) {
    KX_TRY(AppendEdges(corner->GetEdgeSet(), edges));
  } else {
    KX_TRY(EdgesAtCorner(Vertex().Definition(), at, edges));
  }
  KX_REQUIRE(number_ < edges.size() && Factory(), E_FAIL);
  return WrapEntity(*Factory(), Vertex().Definition().ContextOccurrence(), edges[number_],
                    IidOf<Edge>(), reinterpret_cast<void**>(result));
}

HRESULT CKxFilletSetback::GetDistance(VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  CComVariant value;
  if (transient_) {
    if (distanceGiven) {
      KX_TRY(value.Copy(&distance));
    }
    return value.Detach(result);
  }
  MIxVERTEX at;
  RDxVertexSetback* corner = nullptr;
  std::size_t position = 0;
  KX_TRY(Vertex().GetLiveCorner(at, corner, position));
  if (!corner) {
    return value.Detach(result);
  }
  KX_REQUIRE(number_ < corner->GetSetbacks().size(), E_FAIL);
  CComPtr<IDispatch> parameter;
  KX_TRY(GiveParameter(Factory(), corner->GetSetbacks()[number_], &parameter));
  value = parameter;
  return value.Detach(result);
}

HRESULT CKxFilletSetback::SetDistance(VARIANT value) {
  if (transient_) {
    CComVariant copy;
    KX_TRY(CopyMeasure(value, L"distance", copy));
    distance = copy;
    distanceGiven = true;
    Vertex().hasSetbacks = true;
    return S_OK;
  }
  MIxVERTEX at;
  RDxVertexSetback* corner = nullptr;
  std::size_t position = 0;
  KX_TRY(Vertex().GetLiveCorner(at, corner, position));
  RDxFeature* fillet = Vertex().Definition().GetInternalFillet();
  KX_REQUIRE(fillet && corner, E_FAIL);
  KxFeatureValue input;
  KX_TRY(KxReadFilletValue(Factory(), value, RDxUnitKind::kLength, input));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Vertex().Definition().BeginEdit(fillet, creator));
  return creator->Fillets().SetSetbackDistance(*fillet, position, number_, input);
}

// Definitions.

CKxFilletDefinition::CKxFilletDefinition(KxOwner collection) : KxAutomation(collection) {}

CKxFilletDefinition::CKxFilletDefinition(const KxFeatureOwner& owner)
    : KxAutomation(KxOwner(owner.Object())), owner_(owner) {}

// An assembly's fillet lies on the part of one occurrence, which the ids of its entities name; it
// is seen through that occurrence within the feature's own.
IKxComponentOccurrence* CKxFilletDefinition::ContextOccurrence() const {
  if (!owner_ || owner_->IsPartFeature()) {
    return owner_ ? owner_->Occurrence() : nullptr;
  }
  seenThrough_.Release();
  const RDxFeature* fillet = GetInternalFillet();
  const RDxBrepId* id = fillet ? RDxBrepId::FindOccurrenceIdBefore(*fillet) : nullptr;
  FBxPath path;
  if (id && SUCCEEDED(KxCombineObjectPath(owner_->Occurrence(), id->GetOccurrencePath(), path)) &&
      !path.IsNull()) {
    KxGetOccurrenceAtPath(path, KX_IID_AND_OUT(&seenThrough_));
  }
  return seenThrough_;
}

RDxFeature* CKxFilletDefinition::GetInternalFillet() const {
  return owner_ ? owner_->FeatureToRead() : nullptr;
}

HRESULT CKxFilletDefinition::BeginEdit(RDxFeature*& fillet, IKxFeatureCreator*& creator) const {
  KX_REQUIRE(owner_, E_FAIL);
  return owner_->BeginEdit(fillet, creator);
}

HRESULT CKxFilletDefinition::GetFeatureService(IKxFeatureService*& service) const {
  KX_REQUIRE(owner_, E_FAIL);
  return owner_->GetFeatureService(service);
}

HRESULT CKxFilletDefinition::SetDefinitionType(LONG kind) {
  KX_REQUIRE(IsKind(kind), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  kind_ = kind;
  return S_OK;
}

HRESULT CKxFilletDefinition::GetParentFeature(IDispatch** feature) {
  KX_CLEAR_OUT(feature);
  if (!owner_) {
    return S_FALSE;
  }
  return owner_->QueryFeature(IidOf<FilletFeature>(), reinterpret_cast<void**>(feature));
}

HRESULT CKxFilletDefinition::ReadLiveKind(LONG& kind) const {
  const RDxFeature* fillet = GetInternalFillet();
  const std::optional<RDxFilletTypeEnum> type =
      fillet ? fillet->GetValue(RDxFillet::kFilletType) : std::nullopt;
  KX_REQUIRE(type && IsKind(KindOf(*type)), E_FAIL);
  kind = KindOf(*type);
  return S_OK;
}

HRESULT CKxFilletDefinition::GetFilletKind(LONG* kind) {
  KX_REQUIRE(kind, E_INVALIDARG);
  if (IsTransient()) {
    KX_REQUIRE(IsKind(kind_), E_FAIL);
    *kind = kind_;
    return S_OK;
  }
  KX_TRY(ReadLiveKind(kind_));
  *kind = kind_;
  return S_OK;
}

HRESULT CKxFilletDefinition::GetEdgeSetCount(LONG* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  LONG kind = 0;
  KX_TRY(GetFilletKind(&kind));
  if (kind != kEdgeFilletDefinition) {
    return KxGetValue(0, count);
  }
  if (IsTransient()) {
    return KxGetValue(static_cast<LONG>(sets_.Size()), count);
  }
  LiveSets sets;
  KX_TRY(ReadLiveSets(GetInternalFillet(), sets));
  return KxGetValue(static_cast<LONG>(sets.Count()), count);
}

HRESULT CKxFilletDefinition::GetEdgeSet(LONG index, IDispatch** set) {
  KX_CLEAR_OUT(set);
  if (IsTransient()) {
    const auto position = TransientPosition(index, sets_.Size());
    KX_REQUIRE(position, RefuseIndex(index, sets_.Size()));
    return KxHandOut(sets_.Find(*position), IidOf<FilletRadiusEdgeSet>(),
                     reinterpret_cast<void**>(set));
  }
  LiveSets sets;
  KX_TRY(ReadLiveSets(GetInternalFillet(), sets));
  const auto position = LivePosition(index, sets.Count());
  KX_REQUIRE(position, RefuseIndex(index, sets.Count()));
  const bool constant = *position < sets.constant.size();
  const std::size_t number = constant ? *position : *position - sets.constant.size();
  const RDxNode* entry = constant ? static_cast<const RDxNode*>(sets.constant[number])
                                  : static_cast<const RDxNode*>(sets.variable[number]);
  KX_REQUIRE(entry, E_FAIL);
  CComPtr<CKxFilletRadiusEdgeSet> found = liveSets_.Find(entry);
  if (!found) {
    found =
        constant
            ? liveSets_.GetOrCreate<CKxFilletConstantRadiusEdgeSet>(entry, *this, false, number)
            : liveSets_.GetOrCreate<CKxFilletVariableRadiusEdgeSet>(entry, *this, false, number);
  }
  return KxHandOutMade(found, IidOf<FilletRadiusEdgeSet>(), reinterpret_cast<void**>(set));
}

HRESULT CKxFilletDefinition::ListLiveEdges(std::vector<MIxEDGE>& edges) const {
  LiveSets sets;
  KX_TRY(ReadLiveSets(GetInternalFillet(), sets));
  for (const RDxEdgeRad* entry : sets.constant) {
    KX_REQUIRE(entry, E_FAIL);
    KX_TRY(AppendEdges(entry->GetEdgeSet(), edges));
  }
  for (const RDxEdgePoint* entry : sets.variable) {
    KX_REQUIRE(entry, E_FAIL);
    KX_TRY(AppendEdges(entry->GetEdgeSet(), edges));
  }
  return S_OK;
}

HRESULT CKxFilletDefinition::ListLiveVertices(std::vector<MIxVERTEX>& vertices) const {
  std::vector<MIxEDGE> edges;
  KX_TRY(ListLiveEdges(edges));
  for (const MIxVERTEX& vertex : MIxBlend::find_common_vertices(edges)) {
    std::size_t meeting = 0;
    for (const MIxEDGE& edge : mix::get_edges_from_vertex(vertex)) {
      meeting += std::ranges::count(edges, edge) > 0 ? 1 : 0;
    }
    if (meeting >= 3) {
      vertices.push_back(vertex);
    }
  }
  return S_OK;
}

HRESULT CKxFilletDefinition::GetSetbackVertexCount(LONG* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  LONG kind = 0;
  KX_TRY(GetFilletKind(&kind));
  if (kind != kEdgeFilletDefinition) {
    return KxGetValue(0, count);
  }
  if (IsTransient()) {
    return KxGetValue(static_cast<LONG>(vertices_.Size()), count);
  }
  std::vector<MIxVERTEX> vertices;
  KX_TRY(ListLiveVertices(vertices));
  return KxGetValue(static_cast<LONG>(vertices.size()), count);
}

HRESULT CKxFilletDefinition::GetSetbackVertex(LONG index, IDispatch** vertex) {
  KX_CLEAR_OUT(vertex);
  if (IsTransient()) {
    const auto position = TransientPosition(index, vertices_.Size());
    KX_REQUIRE(position, RefuseIndex(index, vertices_.Size()));
    return KxHandOut(vertices_.Find(*position), IidOf<FilletSetbackVertex>(),
                     reinterpret_cast<void**>(vertex));
  }
  std::vector<MIxVERTEX> vertices;
  KX_TRY(ListLiveVertices(vertices));
  const auto position = LivePosition(index, vertices.size());
  KX_REQUIRE(position, RefuseIndex(index, vertices.size()));
  const CComPtr<CKxFilletSetbackVertex> found =
      liveVertices_.GetOrCreate(vertices[*position], *this, false, *position);
  KX_REQUIRE(found, E_OUTOFMEMORY);
  found->liveVertex = vertices[*position];
  return found->QueryInterface(IidOf<FilletSetbackVertex>(), reinterpret_cast<void**>(vertex));
}

HRESULT CKxFilletDefinition::RebuildSetbackVertices() {
  std::vector<MIxEDGE> edges;
  for (const auto& set : sets_.Objects()) {
    KX_TRY(KxCollectEdgeEntities(set->EdgesObject(), edges));
  }
  KX_REQUIRE(Factory(), E_FAIL);
  for (const MIxVERTEX& common : MIxBlend::find_common_vertices(edges)) {
    const bool listed = std::ranges::any_of(
        vertices_.Objects(), [&](const CComPtr<CKxFilletSetbackVertex>& present) {
          const KxObjectHandle handle = KxGetObjectHandle(present->vertex);
          const auto* entity = handle.Detail<MIxENTITY>();
          return entity && *entity == common;
        });
    std::vector<MIxEDGE> meeting;
    for (const MIxEDGE& edge : mix::get_edges_from_vertex(common)) {
      if (std::ranges::find(edges, edge) != edges.end()) {
        meeting.push_back(edge);
      }
    }
    // Such a vertex is passed over, and the vertices after it still count.
    if (listed || meeting.size() < 3) {
      continue;
    }
    const std::size_t number = vertices_.Size();
    const CComPtr<CKxFilletSetbackVertex> made =
        KxNew<CKxFilletSetbackVertex>(*this, true, std::size_t{0});
    KX_REQUIRE(made, E_OUTOFMEMORY);
    KX_TRY(WrapEntity(*Factory(), nullptr, common, IidOf<Vertex>(),
                      reinterpret_cast<void**>(&made->vertex)));
    for (const MIxEDGE& edge : meeting) {
      CComPtr<IDispatch> object;
      KX_TRY(
          WrapEntity(*Factory(), nullptr, edge, IidOf<Edge>(), reinterpret_cast<void**>(&object)));
      KX_TRY(made->AppendSetback(object));
    }
    KX_REQUIRE(vertices_.Insert(number, made), E_OUTOFMEMORY);
  }
  return S_OK;
}

HRESULT CKxFilletDefinition::Append(CKxFilletRadiusEdgeSet& set, REFIID iid, IDispatch** result) {
  const std::size_t number = sets_.Size();
  const LONG formerKind = kind_;
  KX_REQUIRE(sets_.Insert(number, &set), E_OUTOFMEMORY);
  kind_ = kEdgeFilletDefinition;
  const HRESULT rebuilt = RebuildSetbackVertices();
  if (FAILED(rebuilt)) {
    sets_.Erase(number);
    kind_ = formerKind;
    return KxExplainRefusal(rebuilt, L"edges", KxArgumentFault::kWrongKind, L"edges of the model");
  }
  return set.QueryInterface(iid, reinterpret_cast<void**>(result));
}

HRESULT CKxFilletDefinition::AppendConstantEdgeSet(IDispatch* edges, VARIANT radius,
                                                   IDispatch** set) {
  KX_REQUIRE(IsTransient(), E_FAIL);
  KX_TRY(KxRequireGivenInputs({{edges, L"edges"}}));
  KX_REQUIRE(set, E_INVALIDARG);
  *set = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  const CComQIPtr<EdgeCollection> collection(edges);
  KX_REQUIRE(collection, KxRefuseArgument(E_FAIL, L"edges", KxArgumentFault::kWrongKind,
                                          L"an edge collection"));
  EdgeCollectionEnum kind = kPlainEdgeCollection;
  KX_TRY(collection->get_Kind(&kind));
  CComVariant copy;
  KX_TRY(CopyMeasure(radius, L"radius", copy));
  const CComPtr<CKxFilletConstantRadiusEdgeSet> made =
      KxNew<CKxFilletConstantRadiusEdgeSet>(*this, true, std::size_t{0});
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->SetEdgesObject(edges);
  made->radius = copy;
  made->selectionModeA = kind == kSelectionModeAEdgeCollection;
  made->selectionModeB = kind == kSelectionModeBEdgeCollection;
  return Append(*made, IidOf<FilletConstantRadiusEdgeSet>(), set);
}

HRESULT CKxFilletDefinition::AppendVariableEdgeSet(IDispatch* edges, VARIANT startRadius,
                                                   VARIANT endRadius, IDispatch** set) {
  KX_REQUIRE(IsTransient(), E_FAIL);
  KX_TRY(KxRequireGivenInputs({{edges, L"edges"}}));
  KX_REQUIRE(set, E_INVALIDARG);
  *set = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  CComVariant start;
  CComVariant end;
  KX_TRY(CopyMeasure(startRadius, L"startRadius", start));
  KX_TRY(CopyMeasure(endRadius, L"endRadius", end));
  const CComPtr<CKxFilletVariableRadiusEdgeSet> made =
      KxNew<CKxFilletVariableRadiusEdgeSet>(*this, true, std::size_t{0});
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->SetEdgesObject(edges);
  made->startRadius = start;
  made->endRadius = end;
  return KxNameTheArgument(Append(*made, IidOf<FilletVariableRadiusEdgeSet>(), set), L"edges");
}

HRESULT CKxFilletDefinition::AssignFaceSet(IDispatch* leftFaces, IDispatch* rightFaces,
                                           VARIANT radius, VARIANT_BOOL optionFlag,
                                           VARIANT helpPoint, VARIANT_BOOL leftFlag,
                                           VARIANT_BOOL rightFlag, IDispatch** set) {
  KX_REQUIRE(IsTransient(), E_FAIL);
  KX_TRY(KxRequireGivenInputs({{leftFaces, L"leftFaces"}, {rightFaces, L"rightFaces"}}));
  KX_REQUIRE(set, E_INVALIDARG);
  *set = nullptr;
  KX_TRY(CheckFaces(leftFaces, L"leftFaces"));
  KX_TRY(CheckFaces(rightFaces, L"rightFaces"));
  CComVariant radiusCopy;
  CComVariant pointCopy;
  KX_TRY(CopyMeasure(radius, L"radius", radiusCopy));
  KX_TRY(CopyVariant(helpPoint, IidOf<Point>(), L"helpPoint", L"a point", pointCopy));
  const CComPtr<CKxFilletFaceSet> made = KxNew<CKxFilletFaceSet>(*this, true);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->left = leftFaces;
  made->right = rightFaces;
  made->radius = radiusCopy;
  made->option = optionFlag != VARIANT_FALSE;
  made->helpPoint = pointCopy;
  made->leftFlag = leftFlag != VARIANT_FALSE;
  made->rightFlag = rightFlag != VARIANT_FALSE;
  KX_TRY(made->QueryInterface(IidOf<FilletConstantRadiusFaceSet>(), reinterpret_cast<void**>(set)));
  faceSet_.Set(made);
  kind_ = kFaceFilletDefinition;
  return S_OK;
}

HRESULT CKxFilletDefinition::AssignFullRoundSet(IDispatch* leftFaces, IDispatch* centerFaces,
                                                IDispatch* rightFaces, VARIANT_BOOL optionFlag,
                                                IDispatch** set) {
  KX_REQUIRE(IsTransient(), E_FAIL);
  KX_TRY(KxRequireGivenInputs(
      {{leftFaces, L"leftFaces"}, {centerFaces, L"centerFaces"}, {rightFaces, L"rightFaces"}}));
  KX_REQUIRE(set, E_INVALIDARG);
  *set = nullptr;
  KX_TRY(CheckFaces(leftFaces, L"leftFaces"));
  KX_TRY(CheckFaces(rightFaces, L"rightFaces"));
  KX_TRY(CheckFaces(centerFaces, L"centerFaces"));
  const CComPtr<CKxFilletFullRoundSet> made = KxNew<CKxFilletFullRoundSet>(*this, true);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->left = leftFaces;
  made->center = centerFaces;
  made->right = rightFaces;
  made->option = optionFlag != VARIANT_FALSE;
  KX_TRY(made->QueryInterface(IidOf<FilletFullRoundSet>(), reinterpret_cast<void**>(set)));
  fullRoundSet_.Set(made);
  kind_ = kFullRoundFilletDefinition;
  return S_OK;
}

template <class Set, class Interface>
HRESULT CKxFilletDefinition::GiveSet(KxChild<Set>& child, LONG wanted, IDispatch** set) {
  KX_CLEAR_OUT(set);
  LONG kind = 0;
  KX_TRY(IsTransient() ? GetFilletKind(&kind) : ReadLiveKind(kind));
  if (kind != wanted) {
    return S_OK;
  }
  if (IsTransient()) {
    KX_REQUIRE(child.Get(), E_FAIL);
    return KxHandOut(child.Get(), IidOf<Interface>(), reinterpret_cast<void**>(set));
  }
  return KxHandOutMade(child.GetOrCreate(*this, false), IidOf<Interface>(),
                       reinterpret_cast<void**>(set));
}

HRESULT CKxFilletDefinition::GetFaceSet(IDispatch** set) {
  return GiveSet<CKxFilletFaceSet, FilletConstantRadiusFaceSet>(faceSet_, kFaceFilletDefinition,
                                                                set);
}

HRESULT CKxFilletDefinition::GetFullRoundSet(IDispatch** set) {
  return GiveSet<CKxFilletFullRoundSet, FilletFullRoundSet>(fullRoundSet_,
                                                            kFullRoundFilletDefinition, set);
}
