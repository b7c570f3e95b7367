#include "features/surfaces/unwrap/unwrap_definition.h"

#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "core/held_object.h"
#include "featsvc/surfaces/unwrap_operations.h"
#include "features/base/topology_listing.h"
#include "features/surfaces/unwrap/unwrap_feature.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"

namespace {

using Unwrap = RDxUnwrap;

// The held object as the interface asked for; null when none is held.
template <class Interface>
HRESULT HandOutAs(const KxObject& holder, IDispatch* held, Interface** result) {
  return KxHandOutHeld(holder, held, KX_IID_AND_OUT(result));
}

// The entities of a collection's items, in the order in which it enumerates them: E_FAIL for one
// that is no entity of a body. A refusal names `property`, which held the collection.
template <class Handle>
HRESULT ReadEntities(IDispatch* collection, std::vector<Handle>& entities,
                     std::wstring_view property) {
  // An entity is no stored node: it is judged below.
  KxCollectionReading reading = KxModelObjectsReading();
  reading.needsObject = false;
  std::vector<FBxPathedObject> objects;
  KX_TRY(
      KxNameTheProperty(KxCollectPathedObjects(nullptr, collection, objects, reading), property));
  for (const FBxPathedObject& object : objects) {
    const auto* entity = object.As<MIxFBxObject>();
    KX_REQUIRE(entity, KxRefuseArgument(E_FAIL, property, KxArgumentFault::kWrongKind,
                                        L"entities of a body"));
    entities.emplace_back(entity->Entity());
  }
  return S_OK;
}

// The orientation codes in the order of the host's values.
constexpr LONG kOrientationCodes[] = {kUnwrapOrientation1, kUnwrapOrientation2, kUnwrapOrientation3,
                                      kUnwrapOrientation4};

}  // namespace

// In memory.

CKxTransientUnwrapDefinition::CKxTransientUnwrapDefinition(KxObject& owner, IDispatch* faces)
    : KxAutomation(owner), faces_(faces) {}

HRESULT CKxTransientUnwrapDefinition::get_Parent(UnwrapFeature** parent) {
  KX_CLEAR_OUT(parent);
  return S_OK;
}

HRESULT CKxTransientUnwrapDefinition::get_FirstOption(VARIANT_BOOL* value) {
  return KxGetFlag(firstOption_, value);
}

HRESULT CKxTransientUnwrapDefinition::put_FirstOption(VARIANT_BOOL value) {
  firstOption_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientUnwrapDefinition::get_SecondOption(VARIANT_BOOL* value) {
  return KxGetFlag(secondOption_, value);
}

HRESULT CKxTransientUnwrapDefinition::put_SecondOption(VARIANT_BOOL value) {
  secondOption_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientUnwrapDefinition::get_Faces(FaceCollection** faces) {
  return HandOutAs(*this, faces_, faces);
}

HRESULT CKxTransientUnwrapDefinition::put_Faces(IDispatch* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kNotGiven));
  faces_ = faces;
  return S_OK;
}

HRESULT CKxTransientUnwrapDefinition::get_FirstEdges(EdgeCollection** edges) {
  return HandOutAs(*this, firstEdges_, edges);
}

HRESULT CKxTransientUnwrapDefinition::put_FirstEdges(IDispatch* edges) {
  firstEdges_ = edges;
  return S_OK;
}

HRESULT CKxTransientUnwrapDefinition::get_SecondEdges(EdgeCollection** edges) {
  return HandOutAs(*this, secondEdges_, edges);
}

HRESULT CKxTransientUnwrapDefinition::put_SecondEdges(IDispatch* edges) {
  secondEdges_ = edges;
  return S_OK;
}

HRESULT CKxTransientUnwrapDefinition::get_Orientation(LONG* orientation) {
  return KxGetValue(orientation_, orientation);
}

HRESULT CKxTransientUnwrapDefinition::put_Orientation(LONG orientation) {
  orientation_ = orientation;
  return S_OK;
}

HRESULT CKxTransientUnwrapDefinition::get_Vertex(Vertex** vertex) {
  return HandOutAs(*this, vertex_, vertex);
}

HRESULT CKxTransientUnwrapDefinition::put_Vertex(IDispatch* vertex) {
  vertex_ = vertex;
  return S_OK;
}

HRESULT CKxTransientUnwrapDefinition::Copy(UnwrapDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_FAIL;
}

HRESULT CKxTransientUnwrapDefinition::get_SeamEdges(EdgeCollection** edges) {
  return HandOutAs(*this, seamEdges_, edges);
}

HRESULT CKxTransientUnwrapDefinition::put_SeamEdges(IDispatch* edges) {
  seamEdges_ = edges;
  return S_OK;
}

HRESULT CKxTransientUnwrapDefinition::ReadRecord(KxUnwrapRecord& record) const {
  record = {};
  record.firstOption = firstOption_;
  record.secondOption = secondOption_;
  KX_REQUIRE(faces_, KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kNotGiven));
  KX_TRY(ReadEntities(faces_, record.faces, L"Faces"));
  if (firstEdges_) {
    KX_TRY(ReadEntities(firstEdges_, record.firstEdges, L"FirstEdges"));
  }
  if (secondEdges_) {
    KX_TRY(ReadEntities(secondEdges_, record.secondEdges, L"SecondEdges"));
  }
  if (seamEdges_) {
    KX_TRY(ReadEntities(seamEdges_, record.seamEdges, L"SeamEdges"));
  }
  record.orientation = orientation_;
  if (vertex_) {
    const KxObjectHandle handle = KxGetObjectHandle(vertex_);
    const auto* entity = handle.Detail<MIxENTITY>();
    KX_REQUIRE(entity,
               KxRefuseArgument(E_FAIL, L"Vertex", KxArgumentFault::kWrongKind, L"a vertex"));
    record.vertex = MIxVERTEX(*entity);
  }
  return S_OK;
}

// Of a feature.

CKxUnwrapDefinition::CKxUnwrapDefinition(CKxUnwrapFeature& feature) : KxAutomation(feature) {}

CKxUnwrapFeature& CKxUnwrapDefinition::Feature() const {
  return OwnerAs<CKxUnwrapFeature>();
}

HRESULT CKxUnwrapDefinition::get_Parent(UnwrapFeature** parent) {
  KX_CLEAR_OUT(parent);
  return Feature().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxUnwrapDefinition::get_FirstOption(VARIANT_BOOL* value) {
  return Feature().GetStateFlag(Unwrap::kFirstOption, value);
}

HRESULT CKxUnwrapDefinition::get_SecondOption(VARIANT_BOOL* value) {
  return Feature().GetStateFlag(Unwrap::kSecondOption, value);
}

HRESULT CKxUnwrapDefinition::get_Faces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  RDxFaceSet* set = nullptr;
  KX_TRY(Feature().GetState(Unwrap::kFaces, set));
  KX_REQUIRE(Factory(), E_FAIL);
  KxListingRule rule;
  rule.dead = KxDeadReference::kEndsInNone;
  rule.eachFound = false;
  rule.occurrence = Feature().Occurrence();
  return KxListFaceSet(*Factory(), *set, rule, faces);
}

namespace {

HRESULT ListEdgeState(CKxUnwrapFeature& feature, CCalvoraPvtFactory* factory,
                      RDxStateSlot<RDxEdgeSet> slot, EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  RDxFeature* node = nullptr;
  KX_TRY(feature.GetFeature(node));
  KX_REQUIRE(factory, E_FAIL);
  KxListingRule rule;
  rule.dead = KxDeadReference::kEndsInNone;
  rule.eachFound = false;
  rule.occurrence = feature.Occurrence();
  if (const RDxEdgeSet* set = node->GetState(slot)) {
    return KxListEdgeSet(*factory, *set, rule, edges);
  }
  return KxListEdges(*factory, {}, rule, edges);
}

}  // namespace

HRESULT CKxUnwrapDefinition::get_FirstEdges(EdgeCollection** edges) {
  return ListEdgeState(Feature(), Factory(), Unwrap::kFirstEdges, edges);
}

HRESULT CKxUnwrapDefinition::get_SecondEdges(EdgeCollection** edges) {
  return ListEdgeState(Feature(), Factory(), Unwrap::kSecondEdges, edges);
}

HRESULT CKxUnwrapDefinition::get_SeamEdges(EdgeCollection** edges) {
  return ListEdgeState(Feature(), Factory(), Unwrap::kSeamEdges, edges);
}

// A stored value outside the codes is refused, so that no edit sends a made-up one.
HRESULT CKxUnwrapDefinition::get_Orientation(LONG* orientation) {
  KX_CLEAR_OUT(orientation);
  int value = 0;
  KX_TRY(Feature().GetStateValue(Unwrap::kOrientation, value));
  KX_REQUIRE(value >= 0 && value < static_cast<int>(std::size(kOrientationCodes)), E_FAIL);
  return KxGetValue(kOrientationCodes[value], orientation);
}

HRESULT CKxUnwrapDefinition::get_Vertex(Vertex** vertex) {
  KX_CLEAR_OUT(vertex);
  RDxVertex* state = nullptr;
  KX_TRY(Feature().GetState(Unwrap::kVertex, state));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  const std::vector<MIxENTITY> entities = state->GetEntities();
  if (entities.empty() || !entities.front()) {
    return S_OK;
  }
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory->GetObjectFactory(objects));
  return objects->ObjectFromEntity(entities.front(), Feature().Occurrence(),
                                   KX_IID_AND_OUT(vertex));
}

// A dead face or edge of the feature makes a listing null; then nothing is copied, so that no edit
// erases that input.
HRESULT CKxUnwrapDefinition::CopyToTransient(IDispatch* faces, bool facesGiven,
                                             CComPtr<CKxTransientUnwrapDefinition>& copy) {
  copy = nullptr;
  CComPtr<FaceCollection> liveFaces;
  if (!facesGiven) {
    KX_TRY(get_Faces(&liveFaces));
    faces = liveFaces;
  }
  VARIANT_BOOL firstOption = VARIANT_FALSE;
  VARIANT_BOOL secondOption = VARIANT_FALSE;
  CComPtr<Vertex> vertex;
  CComPtr<EdgeCollection> firstEdges;
  CComPtr<EdgeCollection> secondEdges;
  CComPtr<EdgeCollection> seamEdges;
  LONG orientation = 0;
  KX_TRY(get_FirstOption(&firstOption));
  KX_TRY(get_Vertex(&vertex));
  KX_TRY(get_SecondOption(&secondOption));
  KX_TRY(get_FirstEdges(&firstEdges));
  KX_TRY(get_SecondEdges(&secondEdges));
  KX_TRY(get_SeamEdges(&seamEdges));
  KX_REQUIRE(firstEdges && secondEdges && seamEdges, E_FAIL);
  KX_TRY(get_Orientation(&orientation));
  const CComPtr<CKxTransientUnwrapDefinition> made =
      KxNew<CKxTransientUnwrapDefinition>(Feature().Hub(), faces);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->put_FirstOption(firstOption);
  made->put_SecondOption(secondOption);
  made->put_Vertex(vertex);
  made->put_FirstEdges(firstEdges);
  made->put_SecondEdges(secondEdges);
  made->put_SeamEdges(seamEdges);
  made->put_Orientation(orientation);
  copy = made;
  return S_OK;
}

HRESULT CKxUnwrapDefinition::Copy(UnwrapDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<CKxTransientUnwrapDefinition> made;
  KX_TRY(CopyToTransient(nullptr, false, made));
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

template <class Change>
HRESULT CKxUnwrapDefinition::Edit(Change&& change, IDispatch* faces, bool facesGiven) {
  CComPtr<CKxTransientUnwrapDefinition> scratch;
  KX_TRY(CopyToTransient(faces, facesGiven, scratch));
  KX_TRY(change(*scratch));
  return Feature().ApplyDefinition(*scratch);
}

HRESULT CKxUnwrapDefinition::put_FirstOption(VARIANT_BOOL value) {
  return Edit(
      [&](CKxTransientUnwrapDefinition& scratch) { return scratch.put_FirstOption(value); });
}

HRESULT CKxUnwrapDefinition::put_SecondOption(VARIANT_BOOL value) {
  return Edit(
      [&](CKxTransientUnwrapDefinition& scratch) { return scratch.put_SecondOption(value); });
}

HRESULT CKxUnwrapDefinition::put_Faces(IDispatch* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kNotGiven));
  return Edit([](CKxTransientUnwrapDefinition&) { return S_OK; }, faces, true);
}

HRESULT CKxUnwrapDefinition::put_FirstEdges(IDispatch* edges) {
  return Edit([&](CKxTransientUnwrapDefinition& scratch) { return scratch.put_FirstEdges(edges); });
}

HRESULT CKxUnwrapDefinition::put_SecondEdges(IDispatch* edges) {
  return Edit(
      [&](CKxTransientUnwrapDefinition& scratch) { return scratch.put_SecondEdges(edges); });
}

HRESULT CKxUnwrapDefinition::put_SeamEdges(IDispatch* edges) {
  return Edit([&](CKxTransientUnwrapDefinition& scratch) { return scratch.put_SeamEdges(edges); });
}

HRESULT CKxUnwrapDefinition::put_Orientation(LONG orientation) {
  return Edit(
      [&](CKxTransientUnwrapDefinition& scratch) { return scratch.put_Orientation(orientation); });
}

HRESULT CKxUnwrapDefinition::put_Vertex(IDispatch* vertex) {
  return Edit([&](CKxTransientUnwrapDefinition& scratch) { return scratch.put_Vertex(vertex); });
}
