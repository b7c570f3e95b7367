/*
 * Presents the inputs of a ruled surface through one interface in two forms: a transient that
 * stores what a client sets, and a live definition that works on an existing feature. The
 * transient tests the kind of its edges and direction as they are set, and leaves the conversion
 * to expressions and model geometry to the collection's Add. The live form reads the feature's
 * state slots on request and caches nothing but its collection of edge-face pairs. Its setters
 * open an edit with BeginEdit and hand converted input to the feature creator. Copy leads from the
 * live form to the transient one, through the same getters and setters that a client calls.
 */
#include "features/surfaces/ruled_surface/ruled_surface_definition.h"

#include <iterator>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "apikit/variant_readers.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "dsgmodel/features/paths.h"
#include "dsgmodel/work/directions.h"
#include "featsvc/feature_creator.h"
#include "features/surfaces/ruled_surface/ruled_surface_feature.h"
#include "idl/parameters/parameter.h"

namespace {

using Ruled = RDxRuledSurface;

// The client's codes, in the order of the host's values.
constexpr LONG kRuledSurfaceTypes[] = {kFirstFaceRuledSurfaceType, kSecondFaceRuledSurfaceType,
                                       kDirectionRuledSurfaceType};

// A value as a transient keeps it: looked through, and not left out.
HRESULT StoreRuledValue(const VARIANT& value, CComVariant& stored) {
  KX_REQUIRE(!KxIsMissing(value), E_INVALIDARG);
  // A by-reference VARIANT points into the caller's memory, which need not outlive the call, so
  // the value behind it is kept. Going through a local leaves the stored value as it was when the
  // conversion fails.
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  stored = plain;
  return S_OK;
}

// The first of the sources of a direction, in the order of the lookup.
HRESULT GetDirectionSource(const RDxVector3& vector, CCalvoraPvtFactory& factory,
                           IKxComponentOccurrence* context, IDispatch** result) {
  // A line is known to the vector by reference, so the object comes straight from that reference,
  // placed in the occurrence's context.
  if (auto* line = RDxFragment::GetImmediateKindOfPredecessor<RDxLineVectorId>(vector)) {
    KX_REQUIRE(line->GetRefLine(), E_FAIL);
    return factory.GetObjectFromRefInContext(line->GetRefLine(), context, KX_IID_AND_OUT(result));
  }
  KX_REQUIRE(!RDxFragment::GetImmediateKindOfPredecessor<RDxPlaneToVectorAdapter>(vector),
             KxFailBecause(E_FAIL,
                           L"the Direction that a work plane gave is not read back: the "
                           L"surface keeps the plane's normal, not the plane"));
  const RDxBrepId* id = RDxFragment::GetImmediateKindOfPredecessor<RDxFaceVectorId>(vector);
  // Face and edge ids share the base RDxBrepId, so one variable serves both, and the edge is
  // looked up just when no face was found.
  if (!id) {
    id = RDxFragment::GetImmediateKindOfPredecessor<RDxEdgeVectorId>(vector);
  }
  if (id) {
    // The id is not the entity itself: it has to be matched to one in the model, and a match that
    // finds nothing ends in E_FAIL rather than in a null object reported as success.
    const MIxENTITY entity = id->Match();
    KX_REQUIRE(entity, E_FAIL);
    IKxObjectFactory* objects = nullptr;
    KX_TRY(factory.GetObjectFactory(objects));
    return objects->ObjectFromEntity(entity, context, KX_IID_AND_OUT(result));
  }
  // The last kind looked for. A vector of any other origin ends here with E_FAIL, so a new kind of
  // direction input needs a branch of its own above.
  auto* sketchLine = RDxFragment::GetImmediateKindOfPredecessor<RDxSketchLineVector>(vector);
  KX_REQUIRE(sketchLine && sketchLine->GetSketchLine(), E_FAIL);
  return factory.GetObjectFromRefInContext(sketchLine->GetSketchLine(), context,
                                           KX_IID_AND_OUT(result));
}

// One of the objects that give a direction; a transient keeps no other.
bool IsDirectionInput(IDispatch* direction) {
  // Tries the conversion that Add makes later and drops the path, so that the setters accept the
  // same objects as Add does. The path is made anew at Add.
  FBxPathedObject pathed;
  return SUCCEEDED(KxGetDirectionInputPath(direction, pathed));
}

}  // namespace

HRESULT KxReadRuledSurfaceDistance(CCalvoraPvtFactory* factory, const VARIANT& distance,
                                   std::wstring& text, std::wstring_view argument) {
  // Tested ahead of the factory, so that an omitted value is reported as the client's mistake,
  // under the argument's name, and not as a general failure.
  KX_REQUIRE(!KxIsMissing(distance),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(factory, E_FAIL);
  return KxSetLengthFromVariant(factory, distance, text);
}

HRESULT KxReadRuledSurfaceAngle(CCalvoraPvtFactory* factory, const VARIANT& angle,
                                std::wstring& text, std::wstring_view argument) {
  // The live setter and Add share this reader, but Add calls it just for an angle that is not
  // zero; here an omitted angle is an error.
  KX_REQUIRE(!KxIsMissing(angle),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(factory, E_FAIL);
  return KxSetAngleFromVariant(factory, angle, text);
}

// In memory.

HRESULT CKxTransientRuledSurfaceDefinition::Copy(RuledSurfaceDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

HRESULT CKxTransientRuledSurfaceDefinition::get_RuledSurfaceType(LONG* type) {
  return KxGetValue(type_, type);
}

// Before the first put this is an empty VARIANT (VT_EMPTY), with no default distance in its place.
HRESULT CKxTransientRuledSurfaceDefinition::get_Distance(VARIANT* distance) {
  KX_REQUIRE(distance, E_INVALIDARG);
  return distance_.CopyTo(distance);
}

// Leaving the value out does not clear the distance: it is refused, and the earlier one stays.
HRESULT CKxTransientRuledSurfaceDefinition::put_Distance(VARIANT distance) {
  return StoreRuledValue(distance, distance_);
}

HRESULT CKxTransientRuledSurfaceDefinition::get_Angle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  return angle_.CopyTo(angle);
}

// No unit or range is looked at here; text that is no angle is found out when Add converts it.
HRESULT CKxTransientRuledSurfaceDefinition::put_Angle(VARIANT angle) {
  return StoreRuledValue(angle, angle_);
}

HRESULT CKxTransientRuledSurfaceDefinition::get_Edges(IDispatch** edges) {
  return KxHandOutOrNull(edges_, edges);
}

// Tests the kind of object alone. Whether a collection has pairs, or a path is of the right
// document, is settled by KxReadRuledSurfaceEdges in Add. The object is kept by reference, so
// pairs that the client appends between this call and Add still count.
HRESULT CKxTransientRuledSurfaceDefinition::put_Edges(IDispatch* edges) {
  KX_REQUIRE(KxIsRuledSurfaceEdgeInput(edges),
             KxRefuseArgument(E_INVALIDARG, L"Edges", KxArgumentFault::kWrongKind));
  edges_ = edges;
  return S_OK;
}

HRESULT CKxTransientRuledSurfaceDefinition::get_AlternateSide(VARIANT_BOOL* alternate) {
  return KxGetFlag(alternate_, alternate);
}

HRESULT CKxTransientRuledSurfaceDefinition::put_AlternateSide(VARIANT_BOOL alternate) {
  // VARIANT_TRUE is -1, but a client may pass another nonzero value such as 1; comparing with
  // VARIANT_FALSE takes both as true.
  alternate_ = alternate != VARIANT_FALSE;
  return S_OK;
}

// Does the work of the three type setters. Whatever can fail runs first, into locals; the members
// change together at the end, so a refused call leaves the definition with its old type, edges,
// distance and side.
HRESULT CKxTransientRuledSurfaceDefinition::SetFaceType(LONG type, IDispatch* edges,
                                                        const VARIANT& distance,
                                                        VARIANT_BOOL alternate) {
  KX_REQUIRE(KxIsRuledSurfaceEdgeInput(edges),
             KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind));
  CComPtr<IDispatch> held;
  KX_TRY(edges->QueryInterface(KX_IID_AND_OUT(&held)));
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(distance, plain));
  // The direction is not touched: one set earlier stays stored when the type becomes a face type,
  // and Add then passes over it.
  edges_ = held;
  distance_ = std::move(plain);
  alternate_ = alternate != VARIANT_FALSE;
  type_ = type;
  return S_OK;
}

HRESULT CKxTransientRuledSurfaceDefinition::SetFirstFaceType(IDispatch* edges, VARIANT distance,
                                                             VARIANT_BOOL alternate) {
  return SetFaceType(kFirstFaceRuledSurfaceType, edges, distance, alternate);
}

HRESULT CKxTransientRuledSurfaceDefinition::SetSecondFaceType(IDispatch* edges, VARIANT distance,
                                                              VARIANT_BOOL alternate) {
  return SetFaceType(kSecondFaceRuledSurfaceType, edges, distance, alternate);
}

HRESULT CKxTransientRuledSurfaceDefinition::SetDirectionType(IDispatch* edges, VARIANT distance,
                                                             IDispatch* direction,
                                                             VARIANT_BOOL alternate) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  // Tested before SetFaceType changes anything, since a refusal after it would leave the direction
  // type paired with the old direction.
  KX_REQUIRE(IsDirectionInput(direction),
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kWrongKind));
  KX_TRY(SetFaceType(kDirectionRuledSurfaceType, edges, distance, alternate));
  direction_ = direction;
  return S_OK;
}

// A definition in memory belongs to no feature, so its parent is null, where the live definition
// gives its feature.
HRESULT CKxTransientRuledSurfaceDefinition::get_Parent(IDispatch** parent) {
  return KxGetNullObject(parent);
}

HRESULT CKxTransientRuledSurfaceDefinition::get_Direction(IDispatch** direction) {
  return KxHandOutOrNull(direction_, direction);
}

HRESULT CKxTransientRuledSurfaceDefinition::put_Direction(IDispatch* direction) {
  KX_REQUIRE(IsDirectionInput(direction),
             KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kWrongKind));
  direction_ = direction;
  return S_OK;
}

// Of a feature.

CKxRuledSurfaceDefinition::CKxRuledSurfaceDefinition(CKxRuledSurfaceFeature& feature)
    : KxAutomation(feature) {}

// The cast holds because the constructor accepts nothing but a CKxRuledSurfaceFeature as the
// owner.
CKxRuledSurfaceFeature& CKxRuledSurfaceDefinition::Feature() const {
  return OwnerAs<CKxRuledSurfaceFeature>();
}

HRESULT CKxRuledSurfaceDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return Feature().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxRuledSurfaceDefinition::get_RuledSurfaceType(LONG* type) {
  KX_CLEAR_OUT(type);
  RDxRuledSurfaceTypeEnum stored{};
  KX_TRY(Feature().GetStateValue(Ruled::kType, stored));
  // The host's value serves as the index into the table of client codes, so the table must keep
  // the host's order: a stored 2 gives the third entry, kDirectionRuledSurfaceType. A value of 3
  // or more fails the bound, and so would a negative one, which the cast turns into a huge number.
  const auto index = static_cast<std::size_t>(stored);
  KX_REQUIRE(index < std::size(kRuledSurfaceTypes), E_FAIL);
  return KxGetValue(kRuledSurfaceTypes[index], type);
}

HRESULT CKxRuledSurfaceDefinition::GetParameter(RDxStateSlot<RDxReal> slot, VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  CComPtr<Parameter> parameter;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Feature().GetStateParameter(slot, &parameter));
  // The client receives the Parameter object, not a number. Detach moves the reference held by the
  // temporary into the client's VARIANT, so it is not released here.
  return CComVariant(parameter.p).Detach(value);
}

HRESULT CKxRuledSurfaceDefinition::get_Distance(VARIANT* distance) {
  return GetParameter(Ruled::kDistance, distance);
}

HRESULT CKxRuledSurfaceDefinition::get_Angle(VARIANT* angle) {
  return GetParameter(Ruled::kAngle, angle);
}

HRESULT CKxRuledSurfaceDefinition::put_Distance(VARIANT distance) {
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  std::wstring text;
  // Converted before BeginEdit, so that a distance that is left out or cannot be read returns
  // before an edit is begun.
  KX_TRY(KxReadRuledSurfaceDistance(Factory(), distance, text));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().BeginEdit(feature, creator));
  return creator->RuledSurfaces().SetRuledSurfaceDistance(*feature, text);
}

HRESULT CKxRuledSurfaceDefinition::put_Angle(VARIANT angle) {
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  std::wstring text;
  // As with the distance, a refused angle must return before the edit begins. Zero gets no special
  // treatment here, unlike in Add: its expression goes to the creator.
  KX_TRY(KxReadRuledSurfaceAngle(Factory(), angle, text));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().BeginEdit(feature, creator));
  return creator->RuledSurfaces().SetRuledSurfaceAngle(*feature, text);
}

// Gives back one of two kinds of object, depending on how the surface was built: a path when the
// feature has no edge-face sets, or else the collection of pairs. Callers have to tell them apart,
// as Copy does.
HRESULT CKxRuledSurfaceDefinition::get_Edges(IDispatch** edges) {
  KX_CLEAR_OUT(edges);
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && feature->GetFragment(), E_FAIL);
  IKxComponentOccurrence* context = Feature().Occurrence();
  const RDxEdgeFaceSetSet* sets = feature->GetState(Ruled::kEdgeFaceSets);
  if (!sets) {
    const RDxWire* wire = feature->GetState(Ruled::kWire);
    KX_REQUIRE(wire, E_FAIL);
    // A wire comes from a spatial path or from a planar one. The spatial kind is tried first, and
    // a wire of neither kind fails with E_FAIL.
    if (const auto* spatial = RDxFragment::GetImmediateKindOfPredecessor<RDxPath3>(*wire)) {
      const std::vector<RDxLoop3*> loops = spatial->GetLoops();
      KX_REQUIRE(!loops.empty(), E_FAIL);
      return Feature().Hub().GetPathObject(loops.front(), context, KX_IID_AND_OUT(edges));
    }
    const auto* path = RDxFragment::GetImmediateKindOfPredecessor<RDxPath>(*wire);
    KX_REQUIRE(path, E_FAIL);
    const RDxLoops loops = path->GetLoops();
    KX_REQUIRE(!loops.empty(), E_FAIL);
    // The first loop stands for the whole path, in the planar case as in the spatial one, which is
    // why an empty list of loops has to be refused before front() is called.
    return Feature().Hub().GetPathObject(loops.front(), context, KX_IID_AND_OUT(edges));
  }
  // The same collection is handed out at each call. It is made with this definition as its owner
  // and as the one to notify, so a change of a pair reaches the feature.
  const CComPtr<CKxRuledSurfaceEdgeFacePairs> pairs = pairs_.GetOrCreate(*this, this);
  KX_REQUIRE(pairs, E_OUTOFMEMORY);
  // The collection may still hold the pairs of an earlier call. Without clearing, pairs that the
  // feature has since lost would remain beside the current ones.
  pairs->Clear();
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory->GetObjectFactory(objects));
  for (const RDxEdgeFaceSet* set : sets->GetSets()) {
    const std::vector<MIxEDGE> edgesOfSet =
        set->GetEdgeSet() ? set->GetEdgeSet()->GetEdges() : std::vector<MIxEDGE>();
    const std::vector<MIxFACE> facesOfSet =
        set->GetFaceSet() ? set->GetFaceSet()->GetFaces() : std::vector<MIxFACE>();
    // A set lacking an edge or a face cannot form a pair and is passed over, so the collection may
    // have fewer pairs than the feature has sets. The test also guards the front() calls below.
    if (edgesOfSet.empty() || facesOfSet.empty()) {
      continue;
    }
    CComPtr<IDispatch> edge, face;
    // One edge and one face stand for each set: a set of three edges and one face yields a single
    // pair, with the first edge.
    KX_TRY(objects->ObjectFromEntity(edgesOfSet.front(), context, KX_IID_AND_OUT(&edge)));
    KX_TRY(objects->ObjectFromEntity(facesOfSet.front(), context, KX_IID_AND_OUT(&face)));
    // Append returns the existing pair when the very same two objects come again, so a repeated
    // set adds no second entry.
    KX_REQUIRE(pairs->Append(edge, face), E_OUTOFMEMORY);
  }
  return pairs->QueryInterface(KX_IID_AND_OUT(edges));
}

HRESULT CKxRuledSurfaceDefinition::put_Edges(IDispatch* edges) {
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  KxRuledSurfaceEdges read;
  // Declared beside `read` in this scope, so that it lives until the creator's call has returned.
  KxPathLoop held;
  // Read in full before BeginEdit. The edges may be this definition's own pairs, handed out by
  // get_Edges, or a path; the type of the surface is not changed here.
  KX_TRY(KxReadRuledSurfaceEdges(Factory(), edges, read, held));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().BeginEdit(feature, creator));
  return creator->RuledSurfaces().SetRuledSurfaceEdges(*feature, read);
}

HRESULT CKxRuledSurfaceDefinition::get_AlternateSide(VARIANT_BOOL* alternate) {
  return Feature().GetStateFlag(Ruled::kAlternateSide, alternate);
}

HRESULT CKxRuledSurfaceDefinition::put_AlternateSide(VARIANT_BOOL alternate) {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().BeginEdit(feature, creator));
  return creator->RuledSurfaces().SetRuledSurfaceAlternateSide(*feature,
                                                               alternate != VARIANT_FALSE);
}

HRESULT CKxRuledSurfaceDefinition::get_Direction(IDispatch** direction) {
  KX_CLEAR_OUT(direction);
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().BeginEdit(feature, creator));
  KX_REQUIRE(Factory() && feature->GetFragment(), E_FAIL);
  const RDxVector3* vector = feature->GetState(Ruled::kDirection);
  // A surface without a direction is no error: the client gets null with S_OK, and Copy relies on
  // this to leave the direction unset.
  if (!vector) {
    return S_OK;
  }
  return GetDirectionSource(*vector, *Factory(), Feature().Occurrence(), direction);
}

HRESULT CKxRuledSurfaceDefinition::put_Direction(IDispatch* direction) {
  KX_REQUIRE(direction, KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().BeginEdit(feature, creator));
  LONG type = 0;
  KX_TRY(get_RuledSurfaceType(&type));
  // A direction has a meaning just for the direction type. To turn a face type into it,
  // SetDirectionType gives the type and the direction in one call.
  KX_REQUIRE(type == kDirectionRuledSurfaceType, E_FAIL);
  FBxPathedObject pathed;
  KX_TRY(KxGetDirectionInputPath(direction, pathed));
  return creator->RuledSurfaces().SetRuledSurfaceDirection(*feature, pathed);
}

HRESULT CKxRuledSurfaceDefinition::ReadTypeChange(IDispatch* edges, const VARIANT& distance,
                                                  RDxFeature*& feature, std::wstring& text,
                                                  KxRuledSurfaceEdges& read, KxPathLoop& held) {
  KX_TRY(Feature().GetFeature(feature));
  // The callers take several inputs, so the argument is named here, whereas the property setters
  // leave the name empty.
  KX_TRY(KxReadRuledSurfaceDistance(Factory(), distance, text, L"distance"));
  return KxReadRuledSurfaceEdges(Factory(), edges, read, held, L"edges");
}

HRESULT CKxRuledSurfaceDefinition::SetFaceType(bool first, IDispatch* edges,
                                               const VARIANT& distance, VARIANT_BOOL alternate) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  std::wstring text;
  KxRuledSurfaceEdges read;
  KxPathLoop held;
  KX_TRY(ReadTypeChange(edges, distance, feature, text, read, held));
  // A collection without pairs has already failed with E_FAIL in the reader, so what arrives here
  // without pairs is a path, which has no faces to offer.
  KX_REQUIRE(!read.pairs.empty(),
             KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kEmpty));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().BeginEdit(feature, creator));
  IKxRuledSurfaceOperations& surfaces = creator->RuledSurfaces();
  // Edges, distance and side go to the creator in one call together with the new type, so they are
  // not applied as separate edits.
  const bool side = alternate != VARIANT_FALSE;
  return first ? surfaces.SetRuledSurfaceFirstFaceType(*feature, read, text, side)
               : surfaces.SetRuledSurfaceSecondFaceType(*feature, read, text, side);
}

HRESULT CKxRuledSurfaceDefinition::SetFirstFaceType(IDispatch* edges, VARIANT distance,
                                                    VARIANT_BOOL alternate) {
  return SetFaceType(true, edges, distance, alternate);
}

HRESULT CKxRuledSurfaceDefinition::SetSecondFaceType(IDispatch* edges, VARIANT distance,
                                                     VARIANT_BOOL alternate) {
  return SetFaceType(false, edges, distance, alternate);
}

HRESULT CKxRuledSurfaceDefinition::SetDirectionType(IDispatch* edges, VARIANT distance,
                                                    IDispatch* direction, VARIANT_BOOL alternate) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KX_REQUIRE(direction, KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  std::wstring text;
  KxRuledSurfaceEdges read;
  KxPathLoop held;
  // The pairs are not tested afterwards, unlike in SetFaceType: this type needs no faces, so a
  // path serves as well as a collection.
  KX_TRY(ReadTypeChange(edges, distance, feature, text, read, held));
  FBxPathedObject pathed;
  // The direction is resolved before the edit begins, so an unusable one leaves the feature as it
  // was.
  KX_TRY(KxGetDirectionInputPath(direction, pathed));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().BeginEdit(feature, creator));
  return creator->RuledSurfaces().SetRuledSurfaceDirectionType(*feature, read, pathed, text,
                                                               alternate != VARIANT_FALSE);
}

// A copy in memory, with pairs of its own that belong to no definition.
HRESULT CKxRuledSurfaceDefinition::Copy(RuledSurfaceDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CKxPartFeatures& hub = Feature().Hub();
  const CComPtr<CKxTransientRuledSurfaceDefinition> made =
      KxNew<CKxTransientRuledSurfaceDefinition>(hub);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  LONG type = 0;
  KX_TRY(get_RuledSurfaceType(&type));
  // The type goes in first and directly. The setters used below do not alter it, whereas the
  // Set...Type methods would also demand edges and a distance.
  made->SetRuledSurfaceType(type);
  CComVariant distance, angle;
  KX_TRY(get_Distance(&distance));
  KX_TRY(made->put_Distance(distance));
  KX_TRY(get_Angle(&angle));
  KX_TRY(made->put_Angle(angle));
  CComPtr<IDispatch> edges;
  KX_TRY(get_Edges(&edges));
  // Null when the edges are a path; the copy then refers to the same path object as the feature's
  // definition gave.
  if (auto* live = KxOwnObject<CKxRuledSurfaceEdgeFacePairs>(edges)) {
    // The live collection cannot be shared: changing its pairs edits the feature, and the next
    // get_Edges clears and refills it. The copy gets a collection without a definition, holding
    // the same edge and face objects in the same order.
    const CComPtr<CKxRuledSurfaceEdgeFacePairs> own =
        KxNew<CKxRuledSurfaceEdgeFacePairs>(hub, nullptr);
    KX_REQUIRE(own, E_OUTOFMEMORY);
    for (const CComPtr<CKxRuledSurfaceEdgeFacePair>& pair : live->GetPairs()) {
      KX_REQUIRE(own->Append(pair->Edge(), pair->Face()), E_OUTOFMEMORY);
    }
    // A CComPtr must be empty before its address is taken for output, or the old reference would
    // leak. `live` was kept alive by this pointer and is not used after it.
    edges = nullptr;
    KX_TRY(own->QueryInterface(KX_IID_AND_OUT(&edges)));
  }
  if (edges) {
    KX_TRY(made->put_Edges(edges));
  }
  VARIANT_BOOL alternate = VARIANT_FALSE;
  KX_TRY(get_AlternateSide(&alternate));
  KX_TRY(made->put_AlternateSide(alternate));
  CComPtr<IDispatch> direction;
  KX_TRY(get_Direction(&direction));
  // put_Direction tests for a usable object, so the null of a surface without a direction is not
  // passed on.
  if (direction) {
    KX_TRY(made->put_Direction(direction));
  }
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}
