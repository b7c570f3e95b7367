/*
 * Turns placement requests on an underlaid drawing into one data record and reads the placement
 * back as objects. There are two definitions. The transient one holds what the client sets in its
 * own fields until FillUnderlayData writes them to the record. The other belongs to a placed
 * component and keeps nothing itself: its getters ask the component's generator, and its setters
 * read the present placement through GetComponentData, change part of it and hand the whole back
 * to the operations. Both pass planes and origins through ReadBasePlane and ReadOrigin, so the
 * same kinds of object are accepted before and after the drawing is placed.
 */
#include "underlays/dwg/definitions.h"

#include <optional>

#include "apikit/argument_refusal.h"
#include "apikit/object_handle.h"
#include "apikit/object_support.h"
#include "compmodel/underlays.h"
#include "core/arguments/expression_texts.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "core/transient.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/work/sketch_sources.h"
#include "idl/geometry_intent.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/arcs.h"
#include "idl/sketch/ellipses.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/points.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "paramcore/parameters/real.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "underlays/dwg/block_definition.h"
#include "underlays/dwg/component.h"
#include "workfeatures/base/inputs.h"
#include "workfeatures/definitions/resolvers.h"

namespace {

// VT_ERROR counts as missing only with DISP_E_PARAMNOTFOUND, which is how Automation passes an
// omitted optional argument. A VT_ERROR with another code is a given value, and so is a number 0.
bool IsMissing(const VARIANT& value) {
  return value.vt == VT_EMPTY || value.vt == VT_NULL ||
         (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

// What the model knows an object that a client gives by. What an occurrence shows lies in another
// document than any that an underlay stands in.
HRESULT ReadInput(IDispatch* object, std::wstring_view argument, KxWorkInput& input) {
  // An object without this interface fails with a plain E_FAIL, not an argument refusal, so
  // callers check for null and for the right kind first, where a clearer refusal can be given.
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_FAIL);
  FBxPathedObject pathed;
  // Only a successful answer with a real path means that the object is seen through an occurrence.
  // A failed call or a null path counts as an object of the document itself and goes on to the
  // handle.
  const bool shown = SUCCEEDED(KxGetPathedObject(object, pathed)) && !pathed.Path().IsNull();
  KX_REQUIRE(!shown, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument,
                                      L"seen through an occurrence"));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  input = KxInputOf(handle);
  return S_OK;
}

// A work plane, a planar sketch or a face; or an arc, a circle or an ellipse of a sketch, which
// stands for its sketch. The host refuses a face that is not flat, and anything of another part.
HRESULT ReadBasePlane(IDispatch* object, std::wstring_view argument, KxDwgUnderlayData& data) {
  // The plane of an earlier read is dropped before anything can fail, so a refused argument never
  // leaves the old one in force. The argument's name is stored as the caller spells it:
  // "BasePlane" from the property, "basePlane" from SetBasePlaneAndOrigin.
  std::optional<KxWorkInput>& plane = data.newBasePlane;
  plane.reset();
  data.basePlaneArgument = argument;
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  const bool isPlanar = KxAnswersAny<WorkPlane, PlanarSketch, SketchArc, SketchCircle,
                                     SketchEllipticalArc, SketchEllipse, Face>(object);
  KX_REQUIRE(isPlanar, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                        L"a work plane, a planar sketch, a face, or an arc, "
                                        L"circle or ellipse of a sketch"));
  // emplace fills the optional before ReadInput has succeeded. After a failure the record
  // therefore holds an unread plane and must be dropped, as the callers do by returning before
  // they apply it.
  return ReadInput(object, argument, plane.emplace());
}

// A work point, a point of a sketch or a vertex; or the point that a geometry intent means on
// its geometry, which the host keeps on an edge, a face or a curve of a sketch.
HRESULT ReadOrigin(IDispatch* object, std::wstring_view argument, KxDwgUnderlayData& data) {
  std::optional<KxDwgOriginInput>& origin = data.newOrigin;
  origin.reset();
  data.originArgument = argument;
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  // The origin is gathered in a local and moved into the record only at the end, so a failure
  // halfway, for instance an intent whose point can't be read, leaves newOrigin empty.
  KxDwgOriginInput read;
  // An intent gives two things: the geometry it lies on goes to "on" and its position to "at". The
  // other branch leaves "at" empty, because a work point, sketch point or vertex is itself the
  // position.
  if (const CComQIPtr<GeometryIntent> intent{object}) {
    CComPtr<IDispatch> geometry;
    KX_TRY(intent->get_Geometry(&geometry));
    // The intent may answer with success and still have no geometry. That is refused as an
    // argument not given, before its point is asked for.
    KX_REQUIRE(geometry, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
    CComPtr<Point> point;
    KX_TRY(intent->get_Point(&point));
    KX_TRY(KxReadTransient(point, read.at.emplace()));
    KX_TRY(ReadInput(geometry, argument, read.on));
  } else {
    KX_REQUIRE((KxAnswersAny<SketchPoint, WorkPoint, Vertex>(object)),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                L"a work point, a point of a sketch, a vertex or a geometry "
                                L"intent"));
    KX_TRY(ReadInput(object, argument, read.on));
  }
  origin = std::move(read);
  return S_OK;
}

// The object that the client stood the drawing on, as the underlay's occurrence shows it: a point
// kept on a face gives the face, and the midpoint of a sketch curve the curve.
HRESULT HandOutOrigin(CCalvoraPvtFactory* factory, RDxPoint3* origin,
                      IKxComponentOccurrence* context, IDispatch** result) {
  // No origin is a success with nothing handed out. The result isn't written here, so the caller
  // must have cleared it first, as get_Origin does.
  if (!origin)
    return S_OK;
  KX_REQUIRE(factory, E_FAIL);
  // The first dependency that is a face point or a sketch midpoint decides the answer. If none is,
  // the loop falls through and the point itself is resolved to the object it stands for.
  for (RDxNode* source : origin->Dependencies()) {
    if (const auto* face = KxMetaCast<RDxFacePointId>(source)) {
      // A face that no longer matches anything fails the call. Going on to the point instead would
      // hand out a different kind of object from the one the client gave.
      KX_REQUIRE(face->Match(), E_FAIL);
      return KxMakeBrepPathedObject(face, face->Match(), *factory, context, result);
    }
    if (const auto* midpoint = KxMetaCast<RDxSketchMidpoint>(source)) {
      return factory->GetObjectFromRefInContext(midpoint->GetRefCurve2().GetGeometry(), context,
                                                KX_IID_AND_OUT(result));
    }
  }
  return KxResolvers::ResolvePoint(*factory, *origin, result, context);
}

// As with the origin, a missing plane is a success that leaves the result untouched, so the caller
// clears it beforehand.
HRESULT HandOutBasePlane(CCalvoraPvtFactory* factory, RDxPlane* plane,
                         IKxComponentOccurrence* context, IDispatch** result) {
  if (!plane)
    return S_OK;
  KX_REQUIRE(factory, E_FAIL);
  return KxResolvers::ResolvePlane(*factory, *plane, result, context);
}

// A property that was never set, or was set to null, reads back as null with success.
HRESULT HandOutStored(const CComPtr<IDispatch>& stored, IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (!stored)
    return S_OK;
  return KxHandOut(stored, result);
}

}  // namespace

namespace {

// An explicit transformation places the drawing on nothing.
void ClearPlacementInputs(KxDwgUnderlayData& data) {
  // Only the inputs already in force are cleared. The transform isn't touched, so a caller may set
  // it before this call, as put_PlanarOrigin does, or after it, as put_Transformation does.
  data.basePlane = nullptr;
  data.originPoint = nullptr;
  data.rotation = nullptr;
  data.locatePath.clear();
}

}  // namespace

// Maps the client's constant to the number the record carries: kDWGKeepBodies gives 0,
// kDWGNewBodies gives 2 and any other value gives -1. Neither put_BodyAction checks the value
// itself, so an unknown one travels on as -1.
LONG KxDwgBodyActionCode(LONG action) {
  if (action == kDWGKeepBodies)
    return 0;
  return action == kDWGNewBodies ? 2 : -1;
}

CKxTransientImportedDWGComponentDefinition::CKxTransientImportedDWGComponentDefinition(
    KxOwner owner, std::wstring fileName, const ZmGeMatrix3d& transform)
    : KxAutomation(owner), fileName_(std::move(fileName)), transform_(transform) {}

// A base plane or an origin that gives nothing to stand on fails the whole, with nothing applied.
HRESULT CKxTransientImportedDWGComponentDefinition::FillUnderlayData(
    KxDwgUnderlayData& data) const {
  // The record is emptied first, so no input that the caller left in it can mix with this
  // definition's own.
  data = {};
  data.fileName = fileName_;
  data.transform = transform_;
  data.bodyAction = KxDwgBodyActionCode(bodyAction_);
  // An object that isn't set is skipped, because the readers refuse null. With neither a plane nor
  // an origin, the drawing is placed by the transform alone. With both wrong, the client hears of
  // the base plane, which is read first.
  if (basePlane_)
    KX_TRY(ReadBasePlane(basePlane_, L"BasePlane", data));
  if (origin_)
    KX_TRY(ReadOrigin(origin_, L"Origin", data));
  return S_OK;
}

// A definition not yet added has no component to give, so the result is cleared and the call
// fails.
HRESULT CKxTransientImportedDWGComponentDefinition::get_Component(ImportedComponent** result) {
  KX_CLEAR_OUT(result);
  return E_FAIL;
}

// Here an empty file name is a failure, while the definition of a placed component answers success
// with a null name.
HRESULT CKxTransientImportedDWGComponentDefinition::get_FullFileName(BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_REQUIRE(!fileName_.empty(), E_FAIL);
  return CopyToBstr(fileName_, name);
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_Transformation(Matrix** result) {
  return KxMakeTransient(Factory(), transform_, result);
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_Transformation(Matrix* matrix) {
  KX_REQUIRE(matrix, KxRefuseArgument(E_INVALIDARG, L"Transformation", KxArgumentFault::kNotGiven));
  return KxReadTransient(matrix, transform_);
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_LocateEntity(IDispatch** result) {
  return HandOutStored(locate_, result);
}

// Takes any object, null included, without a check; null withdraws an earlier one.
HRESULT CKxTransientImportedDWGComponentDefinition::put_LocateEntity(IDispatch* entity) {
  locate_ = entity;
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_BasePlane(IDispatch** result) {
  return HandOutStored(basePlane_, result);
}

// The kind of object isn't checked until FillUnderlayData, so a wrong one is accepted here and
// refused later under the name "BasePlane". Null takes the plane away again.
HRESULT CKxTransientImportedDWGComponentDefinition::put_BasePlane(IDispatch* plane) {
  basePlane_ = plane;
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_Origin(IDispatch** result) {
  return HandOutStored(origin_, result);
}

// Checked as late as the base plane is, and null withdraws it in the same way.
HRESULT CKxTransientImportedDWGComponentDefinition::put_Origin(IDispatch* origin) {
  origin_ = origin;
  return S_OK;
}

// Nothing ever stores a planar origin in a definition not yet added.
HRESULT CKxTransientImportedDWGComponentDefinition::get_PlanarOrigin(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

// Null is refused as a missing argument first; every real object then gets E_NOTIMPL.
HRESULT CKxTransientImportedDWGComponentDefinition::put_PlanarOrigin(IDispatch* origin) {
  KX_REQUIRE(origin, KxRefuseArgument(E_INVALIDARG, L"PlanarOrigin", KxArgumentFault::kNotGiven));
  return E_NOTIMPL;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_RotationAngle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  // The client's VARIANT may hold garbage on entry, so it is initialised, not cleared:
  // VariantClear could try to free what it seems to hold. The answer stays VT_EMPTY, where a
  // placed component without a rotation gives a missing argument.
  VariantInit(angle);
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_RotationAngle(VARIANT angle) {
  // An empty, null or omitted angle gives E_INVALIDARG, while a VT_R8 of 0.5 gets past this test
  // and ends in E_NOTIMPL.
  KX_REQUIRE(!IsMissing(angle),
             KxRefuseArgument(E_INVALIDARG, L"RotationAngle", KxArgumentFault::kNotGiven));
  return E_NOTIMPL;
}

HRESULT CKxTransientImportedDWGComponentDefinition::CreateTransientCopy(
    ImportedDWGComponentDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  return E_NOTIMPL;
}

HRESULT CKxTransientImportedDWGComponentDefinition::SetBasePlaneAndOrigin(IDispatch* basePlane,
                                                                          IDispatch* origin) {
  // Both are checked before either is stored, so a refusal leaves the earlier pair as it was.
  // Null, which the single properties accept, is refused here.
  KX_REQUIRE(basePlane, KxRefuseArgument(E_INVALIDARG, L"basePlane", KxArgumentFault::kNotGiven));
  KX_REQUIRE(origin, KxRefuseArgument(E_INVALIDARG, L"origin", KxArgumentFault::kNotGiven));
  basePlane_ = basePlane;
  origin_ = origin;
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_BodyAction(LONG* action) {
  return KxGetValue(bodyAction_, action);
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_BodyAction(LONG action) {
  // Stored as given and read back unchanged; the mapping to the record's number waits for
  // FillUnderlayData.
  bodyAction_ = action;
  return S_OK;
}

CKxImportedDWGComponentDefinition::CKxImportedDWGComponentDefinition(
    CKxImportedDWGComponentBase& owner)
    : KxAutomation(owner) {}

// The cast relies on the constructor, which accepts no owner but a component of this type.
CKxImportedDWGComponentBase& CKxImportedDWGComponentDefinition::Component() const {
  return OwnerAs<CKxImportedDWGComponentBase>();
}

// A drawing stands on a base plane, an origin, an entity or a turn of its own only in a part.
HRESULT CKxImportedDWGComponentDefinition::CheckPlacedInPart() const {
  RDxDwgUnderlayGenerator* generator = nullptr;
  // The generator is fetched only for its failure: a component that can't give one is refused
  // before the document's type is looked at.
  KX_TRY(Component().GetGenerator(generator));
  CCalvoraPvtFactory* factory = Component().Factory();
  KX_REQUIRE(factory && factory->GetDocumentType() == KxDocumentType::kPart, E_FAIL);
  return S_OK;
}

// Starts a setter from the placement in force, so that it changes its own fields and hands the
// rest back as read. It must run before the new values are written, since ReadPlacement fills the
// same record. The operations serve the present call only and must not be kept.
HRESULT CKxImportedDWGComponentDefinition::GetComponentData(
    KxDwgUnderlayData& data, IKxDwgUnderlayOperations*& operations) const {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  KX_TRY(Component().GetOperations(operations));
  return operations->ReadPlacement(*generator, data);
}

HRESULT CKxImportedDWGComponentDefinition::get_Component(ImportedComponent** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  // Fetched only as a check, so that a component without a generator isn't handed out as if it
  // were usable.
  KX_TRY(Component().GetGenerator(generator));
  return KxHandOut(CComPtr<CKxImportedDWGComponentBase>(&Component()), IidOf<ImportedComponent>(),
                   reinterpret_cast<void**>(result));
}

HRESULT CKxImportedDWGComponentDefinition::get_FullFileName(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxDwgUnderlayGenerator* generator = nullptr;
  // A generator that can't be had and an empty file name are treated alike: success with a null
  // name.
  if (FAILED(Component().GetGenerator(generator)) || generator->GetDwgFile().empty())
    return S_OK;
  return CopyToBstr(generator->GetDwgFile(), name);
}

HRESULT CKxImportedDWGComponentDefinition::get_Transformation(Matrix** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  return KxMakeTransient(Factory(), generator->GetTransform(), result);
}

HRESULT CKxImportedDWGComponentDefinition::put_Transformation(Matrix* matrix) {
  KX_REQUIRE(matrix, KxRefuseArgument(E_INVALIDARG, L"Transformation", KxArgumentFault::kNotGiven));
  ZmGeMatrix3d transform;
  // The matrix is read into a local before the model is asked for anything, so an unreadable one
  // fails with the placement untouched.
  KX_TRY(KxReadTransient(matrix, transform));
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  // Without this the old base plane, origin, rotation and locating entity would go back together
  // with the new matrix, and the drawing would still stand on them.
  ClearPlacementInputs(data);
  data.transform = transform;
  return operations->ApplyPlacement(data);
}

HRESULT CKxImportedDWGComponentDefinition::get_LocateEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  const KxDwgGeomPath& path = generator->GetLocatePath();
  // An empty path means that no entity locates the drawing, which is a success with null. A path
  // that is there but can't be followed is a failure.
  if (path.empty())
    return S_OK;
  CComPtr<DWGBlockDefinition> root;
  KX_REQUIRE(SUCCEEDED(Component().get_RootBlockDefinition(&root)), E_FAIL);
  auto* block = dynamic_cast<CKxDWGBlockDefinition*>(KxObject::From(root));
  CKxDWGEntityBase* entity = nullptr;
  CKxDWGBlockDefinition* holder = nullptr;
  // The path is followed from the root block down. ResolvePath also gives the block that holds the
  // entity, which isn't needed here.
  KX_REQUIRE(block && SUCCEEDED(block->ResolvePath(path, entity, holder)) && entity, E_FAIL);
  return KxHandOut(CComPtr<KxObject>(dynamic_cast<KxObject*>(entity)), result);
}

// A point, an arc or an elliptical arc of this underlay's drawing, whose point a placement on a
// base plane puts at its origin.
HRESULT CKxImportedDWGComponentDefinition::put_LocateEntity(IDispatch* entity) {
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"LocateEntity", KxArgumentFault::kNotGiven));
  KX_TRY(CheckPlacedInPart());
  // An object that isn't a wrapper of a drawing entity gives null here. The casts below then give
  // null too, so it ends in the wrong-kind refusal, and past that check the wrapper can be used
  // without another test.
  auto* wrapper = dynamic_cast<CKxDWGEntityBase*>(KxObject::From(entity));
  const bool locates = dynamic_cast<CKxDWGPoint*>(wrapper) || dynamic_cast<CKxDWGArc*>(wrapper) ||
                       dynamic_cast<CKxDWGEllipticalArc*>(wrapper);
  KX_REQUIRE(locates, KxRefuseArgument(E_INVALIDARG, L"LocateEntity", KxArgumentFault::kWrongKind,
                                       L"a point, an arc or an elliptical arc of the drawing"));
  // An entity kept from a drawing since detached fails here, before its path is taken; that path
  // would be followed in a different drawing.
  KX_TRY(wrapper->CheckCurrent());
  RDxDwgUnderlayGenerator* own = nullptr;
  RDxDwgUnderlayGenerator* its = nullptr;
  KX_TRY(Component().GetGenerator(own));
  KX_TRY(wrapper->Component().GetGenerator(its));
  // The generators are compared, not the component objects, so an entity reached through another
  // component object over the same underlay is accepted.
  KX_REQUIRE(own == its,
             KxRefuseArgument(E_INVALIDARG, L"LocateEntity", KxArgumentFault::kOtherDocument));
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  data.locatePath = wrapper->Path();
  return operations->ApplyPlacement(data);
}

HRESULT CKxImportedDWGComponentDefinition::get_BasePlane(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  // The occurrence goes along so that the plane comes back as seen from where this component is
  // seen, and not as the bare object of its own document.
  return HandOutBasePlane(Factory(), generator->GetBasePlane(), Component().Occurrence(), result);
}

HRESULT CKxImportedDWGComponentDefinition::put_BasePlane(IDispatch* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"BasePlane", KxArgumentFault::kNotGiven));
  KX_TRY(CheckPlacedInPart());
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  // The new plane goes into newBasePlane, beside the basePlane just read, and the origin, rotation
  // and locating entity stay as they were.
  KX_TRY(ReadBasePlane(plane, L"BasePlane", data));
  return operations->ApplyPlacement(data);
}

HRESULT CKxImportedDWGComponentDefinition::get_Origin(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  return HandOutOrigin(Factory(), generator->GetOriginPoint(), Component().Occurrence(), result);
}

// Without a base plane the origin point alone moves the drawing, keeping its axes.
HRESULT CKxImportedDWGComponentDefinition::put_Origin(IDispatch* origin) {
  KX_REQUIRE(origin, KxRefuseArgument(E_INVALIDARG, L"Origin", KxArgumentFault::kNotGiven));
  KX_TRY(CheckPlacedInPart());
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  KX_TRY(ReadOrigin(origin, L"Origin", data));
  return operations->ApplyPlacement(data);
}

// The placement's origin seen in its own plane.
HRESULT CKxImportedDWGComponentDefinition::get_PlanarOrigin(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  // Needed only for its failure. The answer is the same default point for every placement: after
  // put_PlanarOrigin with (3, 4) this still doesn't give (3, 4), because the plane's origin has
  // moved there.
  KX_TRY(Component().GetGenerator(generator));
  CComPtr<Point2d> origin;
  KX_TRY(KxMakeTransient(Factory(), ZmGePoint2d(), &origin));
  return KxHandOut(origin, result);
}

// Moves the origin within the plane of the placement, along its own axes.
HRESULT CKxImportedDWGComponentDefinition::put_PlanarOrigin(IDispatch* origin) {
  KX_REQUIRE(origin, KxRefuseArgument(E_INVALIDARG, L"PlanarOrigin", KxArgumentFault::kNotGiven));
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  ZmGePoint2d point;
  // The point is read before the document is checked, so a wrong object is reported as such in an
  // assembly too.
  KX_TRY(KxReadTransient(origin, point, E_NOINTERFACE));
  KX_TRY(CheckPlacedInPart());
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  // The point is carried through the present transform before its origin is replaced, so the step
  // follows the drawing's own axes. With the origin at (10, 0, 0) and a quarter turn about Z, (3,
  // 4) becomes (-4, 3, 0) from the origin, which gives (6, 3, 0). Z is 0 to stay in the plane, and
  // setOrigin leaves the axes alone.
  data.transform.setOrigin(data.transform * ZmGePoint3d(point.x, point.y, 0));
  // The old inputs must go, or the stored origin point would be handed back along with the moved
  // transform.
  ClearPlacementInputs(data);
  return operations->ApplyPlacement(data);
}

// The parameter that turns the drawing, or a missing argument where there is none.
HRESULT CKxImportedDWGComponentDefinition::get_RotationAngle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  VariantInit(angle);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  // The missing argument is written before the parameter is looked for, so it is what the client
  // finds when there is no rotation.
  angle->vt = VT_ERROR;
  angle->scode = DISP_E_PARAMNOTFOUND;
  RDxReal* rotation = generator->GetRotationParameter();
  if (!rotation)
    return S_OK;
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<Parameter> parameter;
  KX_TRY(Factory()->GetObjectFromRef(rotation, KX_IID_AND_OUT(&parameter)));
  // Detach clears the target before it moves the value in, which is why the VARIANT had to be
  // initialised above. The reference to the parameter passes to the client, who releases it.
  return CComVariant(parameter.p).Detach(angle);
}

// The drawing turns about its base plane's normal, from the plane's own X axis.
HRESULT CKxImportedDWGComponentDefinition::put_RotationAngle(VARIANT angle) {
  KX_TRY(CheckPlacedInPart());
  std::wstring text;
  KX_REQUIRE(SUCCEEDED(KxAngleValueToExpressionText(Factory(), angle, text)) && !text.empty(),
             KxRefuseArgument(E_FAIL, L"RotationAngle", KxArgumentFault::kNotExpression));
  double radians = 0;
  // Evaluated only to prove that the text is an angle; the number is dropped. The text itself goes
  // into the record, so an expression is passed on as written and not as its present value.
  KX_TRY(KxEvaluateUnitExpression(Factory(), RDxUnitKind::kAngle, text, radians));
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  // The turn keeps the base plane that was read but lets go of the origin point, unlike
  // put_BasePlane, which hands the origin back.
  data.originPoint = nullptr;
  data.newRotation = text;
  return operations->ApplyPlacement(data);
}

HRESULT CKxImportedDWGComponentDefinition::CreateTransientCopy(
    ImportedDWGComponentDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  KX_REQUIRE(!generator->GetDwgFile().empty(), E_FAIL);
  // The copy is owned by the collection of components and not by this one. It takes the file name
  // and the transform; the base plane, origin, rotation and body action aren't carried over.
  return KxHandOutMade(
      KxNew<CKxTransientImportedDWGComponentDefinition>(
          Component().Components(), generator->GetDwgFile(), generator->GetTransform()),
      KX_IID_AND_OUT(result));
}

HRESULT CKxImportedDWGComponentDefinition::SetBasePlaneAndOrigin(IDispatch* basePlane,
                                                                 IDispatch* origin) {
  KX_REQUIRE(basePlane, KxRefuseArgument(E_INVALIDARG, L"basePlane", KxArgumentFault::kNotGiven));
  KX_REQUIRE(origin, KxRefuseArgument(E_INVALIDARG, L"origin", KxArgumentFault::kNotGiven));
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  // Both objects are read into one record before the single ApplyPlacement, so a refused origin
  // also leaves the old plane in force and the drawing never stands on the new plane with the old
  // origin.
  KX_TRY(ReadBasePlane(basePlane, L"basePlane", data));
  KX_TRY(ReadOrigin(origin, L"origin", data));
  return operations->ApplyPlacement(data);
}

HRESULT CKxImportedDWGComponentDefinition::get_BodyAction(LONG* action) {
  KX_CLEAR_OUT(action);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  // The generator keeps a single flag: on means new bodies, off means keep. The casts to LONG give
  // both arms of the choice one type.
  return KxGetValue(generator->IsFlagOn(RDxDwgUnderlayGenerator::kBodyActionFlag)
                        ? LONG{kDWGNewBodies}
                        : LONG{kDWGKeepBodies},
                    action);
}

HRESULT CKxImportedDWGComponentDefinition::put_BodyAction(LONG action) {
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  // The whole placement is read first, but only the body action is changed, and it goes through
  // SetBodyAction instead of ApplyPlacement.
  data.bodyAction = KxDwgBodyActionCode(action);
  KX_TRY(operations->SetBodyAction(data));
  return S_OK;
}
