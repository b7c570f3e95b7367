/*
 * Holds the inputs of a face draft and carries them between clients and the host's draft
 * operations. A definition is either live, owned by a draft in the model, or kept in memory. On a
 * live one, a call that touches values loads all of them from the feature, and a setter changes
 * its own and sends the whole set back; the members are cleared as the call returns. In memory
 * those steps do nothing and the members themselves are the state. Helpers test what clients pass
 * before it is stored, and others turn stored objects into modeler entities and model nodes, or
 * back.
 */
#include "features/placed/draft/face_draft_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "apikit/object_support.h"
#include "apikit/topology_markers.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/value_or_text.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "core/on_exit.h"
#include "featsvc/feature_creator.h"
#include "features/base/required_inputs.h"
#include "features/base/topology_listing.h"
#include "features/hub/part_features.h"
#include "features/placed/draft/face_draft_feature.h"
#include "features/swept/path/path.h"
#include "features/swept/path/path_loops.h"
#include "idl/collections.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_surfaces.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameter_object.h"

namespace {

constexpr IID kFaceKind = IidOf<IKxFace>();
constexpr IID kEdgeKind = IidOf<IKxEdge>();

// The internal object of an object that answers one of the kinds; E_INVALIDARG, naming the
// argument, for one of no model object or one whose object is gone.
HRESULT InternalOf(IUnknown* object, std::wstring_view argument, KxObjectHandle& handle) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                       L"an object of the model"));
  KX_TRY(support->GetObject(&handle));
  return handle ? S_OK : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone);
}

// The collection test of the setters: each item stands for something of the model.
HRESULT TestCollection(IUnknown* collection, std::wstring_view argument) {
  KX_REQUIRE(collection, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  // Only the tie to the model is tested here. Whether an item really is a face or an edge is
  // tested when ReadEntities reads the collection for the host.
  return KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    KxObjectHandle handle;
    return InternalOf(item, argument, handle);
  });
}

HRESULT RefuseKind(std::wstring_view argument, std::wstring_view kinds) {
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, kinds);
}

// The tests of the setters and the later readers share these texts, so both refuse a wrong kind in
// the same words.
constexpr std::wstring_view kDirectionKinds = L"a face, an edge, a work plane or a work axis";
constexpr std::wstring_view kPlaneKinds = L"a planar face or a work plane";
constexpr std::wstring_view kEdgesKind = L"an edge collection";

HRESULT TestDirection(IDispatch* direction) {
  // The kind is tested before the object behind it, so that a wrong kind is answered with the list
  // of accepted ones, not with the general refusal of InternalOf.
  KX_REQUIRE(KxAnswers(direction, kFaceKind) || KxAnswers(direction, kEdgeKind) ||
                 KxAnswers(direction, kWorkPlaneId) || KxAnswers(direction, kWorkAxisId),
             RefuseKind(L"direction", kDirectionKinds));
  KxObjectHandle handle;
  return InternalOf(direction, L"direction", handle);
}

HRESULT TestPlane(IDispatch* plane) {
  if (KxAnswers(plane, kFaceKind)) {
    KxObjectHandle handle;
    KX_TRY(InternalOf(plane, L"plane", handle));
    // A curved face answers the same interface as a flat one, so only the modeler's face can tell
    // whether it has a plane.
    const auto* entity = handle.Detail<MIxENTITY>();
    KX_REQUIRE(entity && MIxFACE(*entity).Plane(), RefuseKind(L"plane", kPlaneKinds));
    return S_OK;
  }
  KX_REQUIRE(KxAnswers(plane, kWorkPlaneId), RefuseKind(L"plane", kPlaneKinds));
  const CComQIPtr<_IKxObjectSupport> support(plane);
  KX_REQUIRE(support, RefuseKind(L"plane", kPlaneKinds));
  KxObjectHandle handle;
  return SUCCEEDED(support->GetObject(&handle))
             ? S_OK
             : KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kGone);
}

HRESULT TestTool(IDispatch* tool) {
  KX_REQUIRE(
      KxAnswers(tool, kPathId) || KxAnswersAny<WorkSurface>(tool) || KxAnswers(tool, kWorkPlaneId),
      RefuseKind(L"tool", L"a path, a work surface or a work plane"));
  KxObjectHandle handle;
  KX_TRY(InternalOf(tool, L"tool", handle));
  // Answering as a work surface is not enough: the object behind it must be a body. Paths and work
  // planes skip this test.
  KX_REQUIRE(!KxAnswersAny<WorkSurface>(tool) || handle.As<RDxBody>(),
             RefuseKind(L"tool", L"a work surface of a body"));
  return S_OK;
}

// An angle that the client gives: a text, or anything that is a number.
HRESULT TestAngle(const VARIANT& angle, std::wstring_view argument) {
  // An empty variant would convert to the number 0 and pass as an angle, so it is refused before
  // the conversion.
  KX_REQUIRE(angle.vt != VT_EMPTY && angle.vt != VT_NULL,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  CComVariant changed;
  // The conversion is only a test, and its result is dropped; the setters store the variant as the
  // client gave it. A 32-bit 10 passes because it converts to 10.0. A text is tested only for
  // being a text, so a bad expression shows when the angle is read for the host.
  const VARTYPE wanted = (angle.vt & ~VT_BYREF) == VT_BSTR ? VT_BSTR : VT_R8;
  KX_REQUIRE(
      SUCCEEDED(changed.ChangeType(wanted, &angle)),
      KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongType, L"a number or a text"));
  return S_OK;
}

bool IsGiven(const VARIANT& value) {
  return !KxIsMissing(value);
}

// The modeler entity behind an automation face or edge that the object support gives.
template <class Handle>
HRESULT EntityOf(IUnknown* object, Handle& entity) {
  // Failures here are E_FAIL without a named argument, as the objects were tested when they were
  // stored. An entity that is there but null fails too.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), E_FAIL);
  const KxObjectHandle handle = KxGetObjectHandle(object);
  const auto* found = handle.Detail<MIxENTITY>();
  KX_REQUIRE(found && *found, E_FAIL);
  entity = Handle(*found);
  return S_OK;
}

// The model node behind an object, E_FAIL when that node is of another type than the caller asked
// for.
template <class Node>
HRESULT NodeOf(IUnknown* object, Node*& node) {
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), E_FAIL);
  node = KxMetaCast<Node>(KxGetInternalObject(object));
  return node ? S_OK : E_FAIL;
}

// Appends the entities in the order of the collection. Each item must answer Kind, which is what
// turns away a face placed among edges. On a failure the vector may hold the items read so far,
// which is harmless to MakeValues, as it drops its partial result.
template <class Handle, class Kind>
HRESULT ReadEntities(IUnknown* collection, std::wstring_view argument, std::wstring_view kinds,
                     std::vector<Handle>& read) {
  // A definition need not have both collections, so none reads as an empty list.
  if (!collection) {
    return S_OK;
  }
  KxObjectList items;
  KX_TRY(KxCollectItems(collection, items));
  for (IUnknown* item : items) {
    KX_REQUIRE(KxAnswersAny<Kind>(item), RefuseKind(argument, kinds));
    Handle entity;
    KX_TRY(EntityOf(item, entity));
    read.push_back(entity);
  }
  return S_OK;
}

// The tool of the document whose draft takes it: one of another is E_INVALIDARG.
template <class Node>
HRESULT ToolNodeOf(const CCalvoraPvtFactory* factory, IUnknown* tool, Node*& node) {
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(tool), E_FAIL);
  KX_TRY(KxReadOwnNode(factory, tool, node));
  return node ? S_OK : E_FAIL;
}

// Fills the one member of `read` that suits the tool's kind and leaves the others as they are. No
// tool leaves all of them alone and succeeds.
HRESULT ReadTool(const CCalvoraPvtFactory* factory, IDispatch* tool, KxDraftTool& read,
                 KxPathLoop& held) {
  if (!tool) {
    return S_OK;
  }
  // Needed only once there is a tool, because paths, surfaces and planes are all resolved against
  // the draft's document.
  KX_REQUIRE(factory, E_FAIL);
  if (KxAnswers(tool, kPathId)) {
    KX_TRY(KxResolvePathLoop(tool, {.refuseUsedSketch = false, .document = factory}, held));
    // `read` takes only the loop out of `held`, so the caller must keep `held` until the host is
    // done with the values.
    read.path = held.loop;
    return S_OK;
  }
  if (KxAnswersAny<WorkSurface>(tool)) {
    return ToolNodeOf(factory, tool, read.surface);
  }
  if (KxAnswers(tool, kWorkPlaneId)) {
    return ToolNodeOf(factory, tool, read.workPlane);
  }
  return S_OK;
}

// The object of an entity or node that the host gave back, or null for none.
HRESULT ObjectOfEntity(CCalvoraPvtFactory& factory, const MIxENTITY& entity,
                       CComPtr<IDispatch>& object) {
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  return objects->ObjectFromEntity(entity, nullptr, KX_IID_AND_OUT(&object));
}

HRESULT ObjectOfNode(CCalvoraPvtFactory& factory, RSeIDed* node, CComPtr<IDispatch>& object) {
  return factory.GetObjectFromRef(node, KX_IID_AND_OUT(&object));
}

// Gives both forms of an angle: the parameter's name as text, which MakeValues later sends back,
// and the parameter object, which a live definition hands out. With no parameter the text becomes
// the number 0.0 and `parameter` is not touched, so it must be empty beforehand.
HRESULT WrapParameter(CCalvoraPvtFactory& factory, RDxReal* real, CComVariant& text,
                      CComVariant& parameter) {
  if (!real) {
    text = 0.0;
    return S_OK;
  }
  CComVariant name(real->GetName().c_str());
  // A variant built from a string has another type than VT_BSTR when the string could not be
  // allocated.
  KX_REQUIRE(name.vt == VT_BSTR, E_OUTOFMEMORY);
  KX_TRY(text.Clear());
  KX_TRY(name.Detach(&text));
  CComPtr<Parameter> object;
  KX_TRY(KxGetParameterObject(factory, real, &object));
  parameter = object.p;
  return S_OK;
}

}  // namespace

namespace KxFaceDraftInputs {

HRESULT ReadFaces(IUnknown* faces, std::vector<MIxFACE>& read) {
  return ReadEntities<MIxFACE, Face>(faces, L"faces", L"faces", read);
}

HRESULT ReadEdges(IUnknown* edges, std::vector<MIxEDGE>& read) {
  return ReadEntities<MIxEDGE, Edge>(edges, L"edges", L"edges", read);
}

HRESULT ReadAngle(const VARIANT& angle, KxFeatureValue& read) {
  return KxReadValueOrText(angle, kNamedParameterRules, read);
}

// No direction leaves `read` empty and succeeds, as not every draft has one. Otherwise the first
// kind that the object answers decides which member is filled.
HRESULT ReadDirection(IDispatch* direction, KxDraftDirection& read) {
  if (!direction) {
    return S_OK;
  }
  if (KxAnswers(direction, kFaceKind)) {
    return EntityOf(direction, read.face);
  }
  if (KxAnswers(direction, kEdgeKind)) {
    return EntityOf(direction, read.edge);
  }
  if (KxAnswers(direction, kWorkPlaneId)) {
    return NodeOf(direction, read.workPlane);
  }
  if (KxAnswers(direction, kWorkAxisId)) {
    return NodeOf(direction, read.workAxis);
  }
  return RefuseKind(L"direction", kDirectionKinds);
}

// Has no answer for a missing plane, unlike ReadDirection, so MakeValues calls it only when there
// is one.
HRESULT ReadPlane(IDispatch* plane, KxDraftPlane& read) {
  if (KxAnswers(plane, kFaceKind)) {
    return EntityOf(plane, read.face);
  }
  KX_REQUIRE(KxAnswers(plane, kWorkPlaneId), RefuseKind(L"plane", kPlaneKinds));
  return NodeOf(plane, read.workPlane);
}

}  // namespace KxFaceDraftInputs

// Both kinds.

CKxFaceDraftDefinition::CKxFaceDraftDefinition(KxObject& owner)
    : KxAutomation(owner), live_(false) {}

// A live definition is owned by its draft, and `live_` is what later allows Draft() to treat the
// owner as one.
CKxFaceDraftDefinition::CKxFaceDraftDefinition(CKxFaceDraftFeature& draft)
    : KxAutomation(draft), live_(true) {}

// Valid only while `live_` holds. A definition in memory has some other owner, so callers test
// `live_` first.
CKxFaceDraftFeature& CKxFaceDraftDefinition::Draft() const {
  return OwnerAs<CKxFaceDraftFeature>();
}

// Objects and collections are shared with the other definition, not duplicated. The copies that
// can fail come first, so the flags and objects change only once both angles are taken. `live_` is
// not taken over.
HRESULT CKxFaceDraftDefinition::TakeValues(const CKxFaceDraftDefinition& other) {
  KX_TRY(angle_.Copy(&other.angle_));
  KX_TRY(angleParameter_.Copy(&other.angleParameter_));
  KX_TRY(secondAngle_.Copy(&other.secondAngle_));
  KX_TRY(secondAngleParameter_.Copy(&other.secondAngleParameter_));
  firstFlag_ = other.firstFlag_;
  secondFlag_ = other.secondFlag_;
  thirdFlag_ = other.thirdFlag_;
  type_ = other.type_;
  subtype_ = other.subtype_;
  edges_ = other.edges_;
  faces_ = other.faces_;
  direction_ = other.direction_;
  fourthFlag_ = other.fourthFlag_;
  plane_ = other.plane_;
  tool_ = other.tool_;
  return S_OK;
}

// Besides giving the defaults, this lets go of every object held. Rebuild depends on it, since it
// assigns only the objects that the reading has.
void CKxFaceDraftDefinition::Reset() {
  firstFlag_ = VARIANT_TRUE;
  secondFlag_ = VARIANT_TRUE;
  thirdFlag_ = VARIANT_TRUE;
  type_ = kDirectionFaceDraft;
  angle_.Clear();
  angleParameter_.Clear();
  subtype_ = kFaceDraftSubtype1;
  secondAngle_.Clear();
  secondAngleParameter_.Clear();
  edges_.Release();
  faces_.Release();
  direction_.Release();
  fourthFlag_ = VARIANT_FALSE;
  plane_.Release();
  tool_.Release();
}

// Turns a reading of the host into the objects that clients see. It expects members fresh from
// Reset: a direction, plane or tool missing from the reading is skipped, and an older one would
// stay.
HRESULT CKxFaceDraftDefinition::Rebuild(const KxFaceDraftReading& read) {
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  firstFlag_ = read.firstFlag ? VARIANT_TRUE : VARIANT_FALSE;
  secondFlag_ = read.secondFlag ? VARIANT_TRUE : VARIANT_FALSE;
  thirdFlag_ = read.thirdFlag ? VARIANT_TRUE : VARIANT_FALSE;
  type_ = read.type;
  subtype_ = read.subtype;
  fourthFlag_ = read.fourthFlag ? VARIANT_TRUE : VARIANT_FALSE;
  KX_TRY(WrapParameter(*factory, read.angle, angle_, angleParameter_));
  KX_TRY(WrapParameter(*factory, read.secondAngle, secondAngle_, secondAngleParameter_));
  KxListingRule rule;
  // Listing through the draft's occurrence makes the edges and faces appear in the same context as
  // the draft itself.
  rule.occurrence = Draft().Occurrence();
  KX_TRY(KxListEdges(*factory, read.edges, rule, &edges_));
  KX_TRY(KxListFaces(*factory, read.faces, rule, &faces_));
  // At most one source becomes the direction, the first that is set, in the order face, edge, work
  // plane, work axis. Plane and tool are chosen in the same way.
  if (read.directionFace) {
    KX_TRY(ObjectOfEntity(*factory, read.directionFace, direction_));
  } else if (read.directionEdge) {
    KX_TRY(ObjectOfEntity(*factory, read.directionEdge, direction_));
  } else if (read.directionWorkPlane) {
    KX_TRY(ObjectOfNode(*factory, read.directionWorkPlane, direction_));
  } else if (read.directionWorkAxis) {
    KX_TRY(ObjectOfNode(*factory, read.directionWorkAxis, direction_));
  }
  if (read.planeFace) {
    KX_TRY(ObjectOfEntity(*factory, read.planeFace, plane_));
  } else if (read.planeWorkPlane) {
    KX_TRY(ObjectOfNode(*factory, read.planeWorkPlane, plane_));
  }
  if (read.toolPath) {
    // A path is handed out by its first loop, so one without loops fails instead of reading the
    // front of an empty list.
    const RDxLoops loops = read.toolPath->GetLoops();
    KX_REQUIRE(!loops.empty(), E_FAIL);
    KX_TRY(
        Draft().Hub().GetPathObject(loops.front(), Draft().Occurrence(), KX_IID_AND_OUT(&tool_)));
  } else if (read.toolPath3) {
    const std::vector<RDxLoop3*> loops = read.toolPath3->GetLoops();
    KX_REQUIRE(!loops.empty(), E_FAIL);
    KX_TRY(
        Draft().Hub().GetPathObject(loops.front(), Draft().Occurrence(), KX_IID_AND_OUT(&tool_)));
  } else if (read.toolSurface) {
    KX_TRY(ObjectOfNode(*factory, read.toolSurface, tool_));
  } else if (read.toolPlane) {
    KX_TRY(ObjectOfNode(*factory, read.toolPlane, tool_));
  }
  return S_OK;
}

HRESULT CKxFaceDraftDefinition::Reload() {
  if (!live_) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Draft().BeginEdit(feature, creator));
  // The members are reset only after BeginEdit succeeds, and before the reading, so a reading that
  // fails leaves defaults and not a mix with old values.
  Reset();
  KxFaceDraftReading read;
  KX_TRY(creator->FaceDrafts().GetFaceDraftValues(*feature, read));
  return Rebuild(read);
}

// Collects everything in a local and moves it out at the end, so `values` is untouched when a step
// fails. The angles come from their text form: a live angle whose parameter is named d3 goes back
// to the host as the text d3, which keeps it tied to that parameter when a setter changes
// something else.
HRESULT CKxFaceDraftDefinition::MakeValues(const CCalvoraPvtFactory* factory,
                                           KxFaceDraftValues& values, KxPathLoop& held) const {
  KxFaceDraftValues made;
  made.firstFlag = firstFlag_ != VARIANT_FALSE;
  made.secondFlag = secondFlag_ != VARIANT_FALSE;
  made.thirdFlag = thirdFlag_ != VARIANT_FALSE;
  made.type = type_;
  made.subtype = subtype_;
  made.fourthFlag = fourthFlag_ != VARIANT_FALSE;
  KX_TRY(KxFaceDraftInputs::ReadAngle(angle_, made.angle));
  KX_TRY(KxFaceDraftInputs::ReadAngle(secondAngle_, made.secondAngle));
  KX_TRY(KxFaceDraftInputs::ReadEdges(edges_, made.edges));
  KX_TRY(KxFaceDraftInputs::ReadFaces(faces_, made.faces));
  KX_TRY(KxFaceDraftInputs::ReadDirection(direction_, made.direction));
  if (plane_) {
    KX_TRY(KxFaceDraftInputs::ReadPlane(plane_, made.plane));
  }
  KX_TRY(ReadTool(factory, tool_, made.tool, held));
  values = std::move(made);
  return S_OK;
}

// In memory there is nothing to send and storing the member was the whole change. On a live
// definition the full set goes to the host, so the members must have been loaded by Reload in the
// same call.
HRESULT CKxFaceDraftDefinition::Send() {
  if (!live_) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Draft().BeginEdit(feature, creator));
  KxFaceDraftValues values;
  // Declared here so that the path's loop outlives the call to the host below.
  KxPathLoop held;
  KX_TRY(MakeValues(Factory(), values, held));
  return creator->FaceDrafts().SetFaceDraftValues(*feature, values);
}

// What a draft's own definition reads lasts for one call; it keeps no object between calls, since
// some of them hold their document, and so the draft.
#define KX_LIVE_CALL                           \
  const KxOnExit forget([this] { Forget(); }); \
  KX_TRY(Reload())

// Runs when a live call ends, and also when its Reload fails, because the guard is set up before
// the loading. A definition in memory must keep its members, which are its only state.
void CKxFaceDraftDefinition::Forget() {
  if (live_) {
    Reset();
  }
}

HRESULT CKxFaceDraftDefinition::GetFlag(VARIANT_BOOL flag, VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return KxGetValue(flag, result);
}

// Any value other than 0 is stored as VARIANT_TRUE, so a client's 1 becomes -1 and reads back as
// that.
HRESULT CKxFaceDraftDefinition::PutFlag(VARIANT_BOOL given, VARIANT_BOOL& flag) {
  flag = given != VARIANT_FALSE ? VARIANT_TRUE : VARIANT_FALSE;
  return Send();
}

HRESULT CKxFaceDraftDefinition::get_FirstFlag(VARIANT_BOOL* flag) {
  KX_LIVE_CALL;
  return GetFlag(firstFlag_, flag);
}

// The pattern of the setters: load all values, replace one, send all. Without the loading, a live
// definition would send the defaults of Reset for everything else.
HRESULT CKxFaceDraftDefinition::put_FirstFlag(VARIANT_BOOL flag) {
  KX_LIVE_CALL;
  return PutFlag(flag, firstFlag_);
}

HRESULT CKxFaceDraftDefinition::get_SecondFlag(VARIANT_BOOL* flag) {
  KX_LIVE_CALL;
  return GetFlag(secondFlag_, flag);
}

HRESULT CKxFaceDraftDefinition::put_SecondFlag(VARIANT_BOOL flag) {
  KX_LIVE_CALL;
  return PutFlag(flag, secondFlag_);
}

HRESULT CKxFaceDraftDefinition::get_ThirdFlag(VARIANT_BOOL* flag) {
  KX_LIVE_CALL;
  return GetFlag(thirdFlag_, flag);
}

HRESULT CKxFaceDraftDefinition::put_ThirdFlag(VARIANT_BOOL flag) {
  KX_LIVE_CALL;
  return PutFlag(flag, thirdFlag_);
}

HRESULT CKxFaceDraftDefinition::get_FourthFlag(VARIANT_BOOL* flag) {
  KX_LIVE_CALL;
  return GetFlag(fourthFlag_, flag);
}

HRESULT CKxFaceDraftDefinition::put_FourthFlag(VARIANT_BOOL flag) {
  KX_LIVE_CALL;
  return PutFlag(flag, fourthFlag_);
}

// The copy is always one in memory. Its angles therefore read as values or texts: where a live
// original hands out the parameter d3, the copy gives the text d3.
HRESULT CKxFaceDraftDefinition::Copy(FaceDraftDefinition** copy) {
  KX_CLEAR_OUT(copy);
  KX_LIVE_CALL;
  // A live definition's copy belongs to the hub, so it does not depend on the draft as its owner.
  // Draft() is reached only on the live branch, as it requires.
  KxObject& owner = live_ ? static_cast<KxObject&>(Draft().Hub()) : OwnerAs<KxObject>();
  const CComPtr<CKxFaceDraftDefinition> made = KxNew<CKxFaceDraftDefinition>(owner);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->TakeValues(*this));
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

HRESULT CKxFaceDraftDefinition::get_DraftType(LONG* type) {
  KX_CLEAR_OUT(type);
  KX_LIVE_CALL;
  return KxGetValue(type_, type);
}

// A live definition answers with the parameter object, one in memory with what the client stored.
HRESULT CKxFaceDraftDefinition::GetAngle(const CComVariant& angle, const CComVariant& parameter,
                                         VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(VariantClear(result));
  return CComVariant(live_ ? parameter : angle).Detach(result);
}

HRESULT CKxFaceDraftDefinition::PutAngle(const VARIANT& given, std::wstring_view argument,
                                         CComVariant& angle) {
  // The angle of an existing draft is handed out as its parameter and cannot be replaced here. As
  // this test comes first, a live definition refuses even a well-formed angle.
  KX_REQUIRE(!live_, E_INVALIDARG);
  KX_TRY(TestAngle(given, argument));
  return angle.Copy(&given);
}

HRESULT CKxFaceDraftDefinition::get_Angle(VARIANT* angle) {
  KX_LIVE_CALL;
  return GetAngle(angle_, angleParameter_, angle);
}

HRESULT CKxFaceDraftDefinition::put_Angle(VARIANT angle) {
  KX_LIVE_CALL;
  KX_TRY(PutAngle(angle, L"Angle", angle_));
  return Send();
}

HRESULT CKxFaceDraftDefinition::get_DraftSubtype(LONG* subtype) {
  KX_CLEAR_OUT(subtype);
  KX_LIVE_CALL;
  return KxGetValue(subtype_, subtype);
}

// Which subtypes are accepted depends on `type_` and, for a tool, on `thirdFlag_`, so callers must
// set both before this. A direction draft accepts none. A refusal leaves the subtype as it was.
HRESULT CKxFaceDraftDefinition::SetSubtype(LONG subtype, std::wstring_view argument) {
  bool accepted = false;
  switch (type_) {
    case kPlaneFaceDraft:
      accepted = subtype >= kFaceDraftSubtype1 && subtype <= kFaceDraftSubtype3;
      break;
    // With the flag set, a tool draft takes subtypes 2 and 3, and without it 4 to 6. Subtype 4 is
    // thus refused while the flag holds, and subtype 1 is refused either way.
    case kToolFaceDraft:
      accepted = thirdFlag_ != VARIANT_FALSE
                     ? subtype == kFaceDraftSubtype2 || subtype == kFaceDraftSubtype3
                     : subtype >= kFaceDraftSubtype4 && subtype <= kFaceDraftSubtype6;
      break;
    default:
      break;
  }
  KX_REQUIRE(accepted, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode));
  subtype_ = subtype;
  return S_OK;
}

HRESULT CKxFaceDraftDefinition::put_DraftSubtype(LONG subtype) {
  KX_LIVE_CALL;
  KX_TRY(SetSubtype(subtype, L"DraftSubtype"));
  return Send();
}

HRESULT CKxFaceDraftDefinition::get_SecondAngle(VARIANT* angle) {
  KX_LIVE_CALL;
  return GetAngle(secondAngle_, secondAngleParameter_, angle);
}

HRESULT CKxFaceDraftDefinition::put_SecondAngle(VARIANT angle) {
  KX_LIVE_CALL;
  KX_TRY(PutAngle(angle, L"SecondAngle", secondAngle_));
  return Send();
}

HRESULT CKxFaceDraftDefinition::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  KX_LIVE_CALL;
  // The answer is formed before the guard clears the members, so a live definition can still hand
  // out the collection it has just built.
  return KxHandOutOrNull(edges_, edges);
}

HRESULT CKxFaceDraftDefinition::put_Edges(EdgeCollection* edges) {
  KX_LIVE_CALL;
  KX_TRY(TestCollection(edges, L"Edges"));
  // The client's collection itself is kept. On a definition in memory, items that the client adds
  // later are therefore read with it, without having passed the test above.
  edges_ = edges;
  return Send();
}

HRESULT CKxFaceDraftDefinition::get_Faces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  KX_LIVE_CALL;
  return KxHandOutOrNull(faces_, faces);
}

HRESULT CKxFaceDraftDefinition::put_Faces(FaceCollection* faces) {
  KX_LIVE_CALL;
  KX_TRY(TestCollection(faces, L"Faces"));
  faces_ = faces;
  return Send();
}

HRESULT CKxFaceDraftDefinition::get_Parent(IDispatch** draft) {
  KX_CLEAR_OUT(draft);
  // Only a live definition has a draft to answer. No values are loaded, as the owner is all that
  // is needed.
  KX_REQUIRE(live_, E_FAIL);
  return KxHandOut(&Draft(), draft);
}

HRESULT CKxFaceDraftDefinition::get_Direction(IDispatch** direction) {
  KX_CLEAR_OUT(direction);
  KX_LIVE_CALL;
  return KxHandOutOrNull(direction_, direction);
}

HRESULT CKxFaceDraftDefinition::SetDirectionDraft(FaceCollection* faces, EdgeCollection* edges,
                                                  IDispatch* direction, VARIANT angle,
                                                  VARIANT_BOOL fourthFlag, VARIANT_BOOL firstFlag) {
  KX_LIVE_CALL;
  // Missing inputs are refused together, before any member changes.
  KX_TRY(KxRequireGivenInputs({{faces, L"faces"}, {edges, L"edges"}, {direction, L"direction"}}));
  type_ = kDirectionFaceDraft;
  // Set directly, because SetSubtype refuses every subtype for this type of draft.
  subtype_ = kFaceDraftSubtype1;
  KX_TRY(TestCollection(faces, L"faces"));
  faces_ = faces;
  KX_TRY(TestCollection(edges, L"edges"));
  edges_ = edges;
  KX_TRY(TestDirection(direction));
  direction_ = direction;
  KX_TRY(TestAngle(angle, L"angle"));
  KX_TRY(angle_.Copy(&angle));
  fourthFlag_ = fourthFlag != VARIANT_FALSE ? VARIANT_TRUE : VARIANT_FALSE;
  firstFlag_ = firstFlag != VARIANT_FALSE ? VARIANT_TRUE : VARIANT_FALSE;
  return Send();
}

HRESULT CKxFaceDraftDefinition::SetPlaneDraft(FaceCollection* faces, IDispatch* plane,
                                              VARIANT angle, LONG subtype, VARIANT secondAngle,
                                              VARIANT_BOOL firstFlag) {
  KX_LIVE_CALL;
  KX_TRY(KxRequireGivenInputs({{faces, L"faces"}, {plane, L"plane"}}));
  type_ = kPlaneFaceDraft;
  KX_TRY(TestCollection(faces, L"faces"));
  faces_ = faces;
  KX_TRY(TestPlane(plane));
  plane_ = plane;
  KX_TRY(TestAngle(angle, L"angle"));
  KX_TRY(angle_.Copy(&angle));
  // A subtype known to suit a plane draft is put in first, so that a refusal below does not leave
  // one that belonged to another type.
  subtype_ = kFaceDraftSubtype1;
  KX_TRY(SetSubtype(subtype, L"subtype"));
  if (IsGiven(secondAngle)) {
    KX_TRY(TestAngle(secondAngle, L"secondAngle"));
    KX_TRY(secondAngle_.Copy(&secondAngle));
  } else {
    // Leaving out the second angle removes an earlier one; it does not keep it.
    secondAngle_.Clear();
  }
  firstFlag_ = firstFlag != VARIANT_FALSE ? VARIANT_TRUE : VARIANT_FALSE;
  // The plane also serves as the direction, so get_Direction answers with it. Both kinds that
  // TestPlane lets through, a face and a work plane, are ones that ReadDirection can read.
  direction_ = plane;
  return Send();
}

HRESULT CKxFaceDraftDefinition::SetToolDraft(FaceCollection* faces, IDispatch* tool,
                                             IDispatch* direction, VARIANT angle,
                                             VARIANT_BOOL thirdFlag, VARIANT edges, LONG subtype,
                                             VARIANT secondAngle, VARIANT_BOOL fourthFlag,
                                             VARIANT_BOOL firstFlag) {
  KX_LIVE_CALL;
  KX_TRY(KxRequireGivenInputs({{faces, L"faces"}, {tool, L"tool"}, {direction, L"direction"}}));
  type_ = kToolFaceDraft;
  KX_TRY(TestCollection(faces, L"faces"));
  faces_ = faces;
  KX_TRY(TestTool(tool));
  tool_ = tool;
  KX_TRY(TestDirection(direction));
  direction_ = direction;
  KX_TRY(TestAngle(angle, L"angle"));
  KX_TRY(angle_.Copy(&angle));
  // These are the starting values for a draft with the flag set. They are replaced together below
  // when it is not, so that flag and subtype always fit each other, even if SetSubtype then
  // refuses the client's choice.
  subtype_ = kFaceDraftSubtype2;
  thirdFlag_ = VARIANT_TRUE;
  // Edges matter only without the flag: the old ones are dropped and the client's, if given, take
  // their place. With the flag set the `edges` argument is not even looked at.
  if (thirdFlag == VARIANT_FALSE) {
    thirdFlag_ = VARIANT_FALSE;
    subtype_ = kFaceDraftSubtype4;
    edges_.Release();
    if (IsGiven(edges)) {
      CComPtr<IDispatch> object;
      // The argument is a variant, so it must first turn out to hold an object and then an edge
      // collection. Both failures are refused in the same words.
      KX_REQUIRE(SUCCEEDED(KxConvertVariant(edges, object)), RefuseKind(L"edges", kEdgesKind));
      const CComQIPtr<EdgeCollection> collection(object);
      KX_REQUIRE(collection, RefuseKind(L"edges", kEdgesKind));
      KX_TRY(TestCollection(collection, L"edges"));
      edges_ = collection;
    }
  }
  // Must follow the assignment of `thirdFlag_`, which decides whether 2 and 3 or 4 to 6 are
  // accepted.
  KX_TRY(SetSubtype(subtype, L"subtype"));
  if (IsGiven(secondAngle)) {
    KX_TRY(TestAngle(secondAngle, L"secondAngle"));
    KX_TRY(secondAngle_.Copy(&secondAngle));
  } else {
    secondAngle_.Clear();
  }
  fourthFlag_ = fourthFlag != VARIANT_FALSE ? VARIANT_TRUE : VARIANT_FALSE;
  firstFlag_ = firstFlag != VARIANT_FALSE ? VARIANT_TRUE : VARIANT_FALSE;
  // Reached only when every argument has passed, so a refused call sends nothing to an existing
  // draft.
  return Send();
}
