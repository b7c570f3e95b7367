#include "underlays/dwg/definitions.h"

#include "compmodel/underlays.h"
#include "core/arguments/expression_texts.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/geometry3.h"
#include "idl/sketch/arcs.h"
#include "idl/sketch/ellipses.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/points.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "underlays/dwg/block_definition.h"
#include "underlays/dwg/component.h"

namespace {

bool IsMissing(const VARIANT& value) {
  return value.vt == VT_EMPTY || value.vt == VT_NULL ||
         (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

// The work plane that a client gives as a base plane. The other kinds that a base plane may be
// (planar sketches, faces, sketch arcs and ellipses) give no plane that the host can stand on.
HRESULT ReadBasePlane(IDispatch* object, RDxPlane*& plane) {
  plane = nullptr;
  KX_REQUIRE(object, E_INVALIDARG);
  const bool isPlanar = KxAnswersAny<WorkPlane, PlanarSketch, SketchArc, SketchCircle,
                                     SketchEllipticalArc, SketchEllipse, Face>(object);
  KX_REQUIRE(isPlanar, E_INVALIDARG);
  plane = KxMetaCast<RDxPlane>(KxGetInternalObject(object));
  return plane ? S_OK : E_FAIL;
}

// The work point that a client gives as an origin; any other point gives no origin to stand on.
HRESULT ReadOriginPoint(IDispatch* object, RDxPoint3*& point) {
  point = nullptr;
  KX_REQUIRE(object, E_INVALIDARG);
  const bool isPoint = KxAnswersAny<SketchPoint, WorkPoint, Vertex>(object);
  KX_REQUIRE(isPoint, E_INVALIDARG);
  point = KxMetaCast<RDxPoint3>(KxGetInternalObject(object));
  return point ? S_OK : E_FAIL;
}

HRESULT HandOutNode(CCalvoraPvtFactory* factory, RSeIDed* node, IKxComponentOccurrence* context,
                    IDispatch** result) {
  if (!node)
    return S_OK;
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetObjectFromRefInContext(node, context, KX_IID_AND_OUT(result));
}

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
  data.basePlane = nullptr;
  data.originPoint = nullptr;
  data.rotation = 0;
  data.rotationText.clear();
  data.locatePath.clear();
}

}  // namespace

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
  data = {};
  data.fileName = fileName_;
  data.transform = transform_;
  data.bodyAction = KxDwgBodyActionCode(bodyAction_);
  if (basePlane_)
    KX_TRY(ReadBasePlane(basePlane_, data.basePlane));
  if (origin_)
    KX_TRY(ReadOriginPoint(origin_, data.originPoint));
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_Component(ImportedComponent** result) {
  KX_CLEAR_OUT(result);
  return E_FAIL;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_FullFileName(BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_REQUIRE(!fileName_.empty(), E_FAIL);
  return CopyToBstr(fileName_, name);
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_Transformation(Matrix** result) {
  return KxMakeTransient(Factory(), transform_, result);
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_Transformation(Matrix* matrix) {
  KX_REQUIRE(matrix, E_INVALIDARG);
  return KxReadTransient(matrix, transform_);
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_LocateEntity(IDispatch** result) {
  return HandOutStored(locate_, result);
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_LocateEntity(IDispatch* entity) {
  locate_ = entity;
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_BasePlane(IDispatch** result) {
  return HandOutStored(basePlane_, result);
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_BasePlane(IDispatch* plane) {
  basePlane_ = plane;
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_Origin(IDispatch** result) {
  return HandOutStored(origin_, result);
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_Origin(IDispatch* origin) {
  origin_ = origin;
  return S_OK;
}

// Nothing ever stores a planar origin in a definition not yet added.
HRESULT CKxTransientImportedDWGComponentDefinition::get_PlanarOrigin(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_PlanarOrigin(IDispatch* origin) {
  KX_REQUIRE(origin, E_INVALIDARG);
  return E_NOTIMPL;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_RotationAngle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  VariantInit(angle);
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_RotationAngle(VARIANT angle) {
  KX_REQUIRE(!IsMissing(angle), E_INVALIDARG);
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
  KX_REQUIRE(basePlane && origin, E_INVALIDARG);
  basePlane_ = basePlane;
  origin_ = origin;
  return S_OK;
}

HRESULT CKxTransientImportedDWGComponentDefinition::get_BodyAction(LONG* action) {
  return KxGetValue(bodyAction_, action);
}

HRESULT CKxTransientImportedDWGComponentDefinition::put_BodyAction(LONG action) {
  bodyAction_ = action;
  return S_OK;
}

CKxImportedDWGComponentDefinition::CKxImportedDWGComponentDefinition(
    CKxImportedDWGComponentBase& owner)
    : KxAutomation(owner) {}

CKxImportedDWGComponentBase& CKxImportedDWGComponentDefinition::Component() const {
  return OwnerAs<CKxImportedDWGComponentBase>();
}

// A drawing stands on a base plane, an origin, an entity or a turn of its own only in a part.
HRESULT CKxImportedDWGComponentDefinition::CheckPlacedInPart() const {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  CCalvoraPvtFactory* factory = Component().Factory();
  KX_REQUIRE(factory && factory->GetDocumentType() == KxDocumentType::kPart, E_FAIL);
  return S_OK;
}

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
  KX_TRY(Component().GetGenerator(generator));
  return KxHandOut(CComPtr<CKxImportedDWGComponentBase>(&Component()), IidOf<ImportedComponent>(),
                   reinterpret_cast<void**>(result));
}

HRESULT CKxImportedDWGComponentDefinition::get_FullFileName(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxDwgUnderlayGenerator* generator = nullptr;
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
  KX_REQUIRE(matrix, E_INVALIDARG);
  ZmGeMatrix3d transform;
  KX_TRY(KxReadTransient(matrix, transform));
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  ClearPlacementInputs(data);
  data.transform = transform;
  return operations->ApplyPlacement(data);
}

HRESULT CKxImportedDWGComponentDefinition::get_LocateEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  const KxDwgGeomPath& path = generator->GetLocatePath();
  if (path.empty())
    return S_OK;
  CComPtr<DWGBlockDefinition> root;
  KX_REQUIRE(SUCCEEDED(Component().get_RootBlockDefinition(&root)), E_FAIL);
  auto* block = dynamic_cast<CKxDWGBlockDefinition*>(KxObject::From(root));
  CKxDWGEntityBase* entity = nullptr;
  CKxDWGBlockDefinition* holder = nullptr;
  KX_REQUIRE(block && SUCCEEDED(block->ResolvePath(path, entity, holder)) && entity, E_FAIL);
  return KxHandOut(CComPtr<KxObject>(dynamic_cast<KxObject*>(entity)), result);
}

// A point, an arc or an elliptical arc of this underlay's drawing, whose point a placement on a
// base plane puts at its origin.
HRESULT CKxImportedDWGComponentDefinition::put_LocateEntity(IDispatch* entity) {
  KX_REQUIRE(entity, E_INVALIDARG);
  KX_TRY(CheckPlacedInPart());
  auto* wrapper = dynamic_cast<CKxDWGEntityBase*>(KxObject::From(entity));
  const bool locates = dynamic_cast<CKxDWGPoint*>(wrapper) || dynamic_cast<CKxDWGArc*>(wrapper) ||
                       dynamic_cast<CKxDWGEllipticalArc*>(wrapper);
  KX_REQUIRE(locates, E_INVALIDARG);
  KX_TRY(wrapper->CheckCurrent());
  RDxDwgUnderlayGenerator* own = nullptr;
  RDxDwgUnderlayGenerator* its = nullptr;
  KX_TRY(Component().GetGenerator(own));
  KX_TRY(wrapper->Component().GetGenerator(its));
  KX_REQUIRE(own == its, E_INVALIDARG);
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
  return HandOutNode(Factory(), generator->GetBasePlane(), Component().Occurrence(), result);
}

HRESULT CKxImportedDWGComponentDefinition::put_BasePlane(IDispatch* plane) {
  KX_REQUIRE(plane, E_INVALIDARG);
  KX_TRY(CheckPlacedInPart());
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  KX_TRY(ReadBasePlane(plane, data.basePlane));
  return operations->ApplyPlacement(data);
}

HRESULT CKxImportedDWGComponentDefinition::get_Origin(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  return HandOutNode(Factory(), generator->GetOriginPoint(), Component().Occurrence(), result);
}

// Without a base plane the origin point alone moves the drawing, keeping its axes.
HRESULT CKxImportedDWGComponentDefinition::put_Origin(IDispatch* origin) {
  KX_REQUIRE(origin, E_INVALIDARG);
  KX_TRY(CheckPlacedInPart());
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  KX_TRY(ReadOriginPoint(origin, data.originPoint));
  if (!data.basePlane)
    data.transform.setOrigin(data.originPoint->GetPoint());
  return operations->ApplyPlacement(data);
}

// The placement's origin seen in its own plane.
HRESULT CKxImportedDWGComponentDefinition::get_PlanarOrigin(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  CComPtr<Point2d> origin;
  KX_TRY(KxMakeTransient(Factory(), ZmGePoint2d(), &origin));
  return KxHandOut(origin, result);
}

// Moves the origin within the plane of the placement, along its own axes.
HRESULT CKxImportedDWGComponentDefinition::put_PlanarOrigin(IDispatch* origin) {
  KX_REQUIRE(origin, E_INVALIDARG);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  ZmGePoint2d point;
  KX_TRY(KxReadTransient(origin, point, E_NOINTERFACE));
  KX_TRY(CheckPlacedInPart());
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  data.transform.setOrigin(data.transform * ZmGePoint3d(point.x, point.y, 0));
  ClearPlacementInputs(data);
  return operations->ApplyPlacement(data);
}

// The expression that the client gave, or a missing argument where it gave none.
HRESULT CKxImportedDWGComponentDefinition::get_RotationAngle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  VariantInit(angle);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  if (generator->GetRotationText().empty()) {
    angle->vt = VT_ERROR;
    angle->scode = DISP_E_PARAMNOTFOUND;
    return S_OK;
  }
  return CComVariant(generator->GetRotationText().c_str()).Detach(angle);
}

// The drawing turns about its base plane's normal, from the plane's own X axis.
HRESULT CKxImportedDWGComponentDefinition::put_RotationAngle(VARIANT angle) {
  KX_TRY(CheckPlacedInPart());
  std::wstring text;
  KX_REQUIRE(SUCCEEDED(KxAngleValueToExpressionText(Factory(), angle, text)) && !text.empty(),
             E_FAIL);
  double radians = 0;
  KX_TRY(KxEvaluateUnitExpression(Factory(), RDxUnitKind::kAngle, text, radians));
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  data.originPoint = nullptr;
  data.rotation = radians;
  data.rotationText = text;
  return operations->ApplyPlacement(data);
}

HRESULT CKxImportedDWGComponentDefinition::CreateTransientCopy(
    ImportedDWGComponentDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  KX_REQUIRE(!generator->GetDwgFile().empty(), E_FAIL);
  return KxHandOutMade(
      KxNew<CKxTransientImportedDWGComponentDefinition>(
          Component().Components(), generator->GetDwgFile(), generator->GetTransform()),
      KX_IID_AND_OUT(result));
}

HRESULT CKxImportedDWGComponentDefinition::SetBasePlaneAndOrigin(IDispatch* basePlane,
                                                                 IDispatch* origin) {
  KX_REQUIRE(basePlane && origin, E_INVALIDARG);
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  KX_TRY(ReadBasePlane(basePlane, data.basePlane));
  KX_TRY(ReadOriginPoint(origin, data.originPoint));
  return operations->ApplyPlacement(data);
}

HRESULT CKxImportedDWGComponentDefinition::get_BodyAction(LONG* action) {
  KX_CLEAR_OUT(action);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  return KxGetValue(generator->IsFlagOn(RDxDwgUnderlayGenerator::kBodyActionFlag)
                        ? LONG{kDWGNewBodies}
                        : LONG{kDWGKeepBodies},
                    action);
}

HRESULT CKxImportedDWGComponentDefinition::put_BodyAction(LONG action) {
  KxDwgUnderlayData data;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(GetComponentData(data, operations));
  data.bodyAction = KxDwgBodyActionCode(action);
  KX_TRY(operations->SetBodyAction(data));
  return S_OK;
}
