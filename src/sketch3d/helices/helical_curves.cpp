/*
 * Serves helical curves of a 3D sketch to automation clients, both single curves and the sketch's
 * collection of them. A client first has the collection build a transient definition, which holds
 * points and values in memory, and then passes it to `Add` to make a helix or to a curve's
 * `put_Definition` to reshape one. Both read the definition through `GetInput` and leave the model
 * change to the sketch service's helix operations. Curve objects hold a reference to the helix
 * constraint and look it up again on each call, so a deleted helix gives a failure instead of a
 * stale pointer.
 */
#include "sketch3d/helices/helical_curves.h"

#include <type_traits>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/transient_values.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3d/core/sketches3d.h"
#include "sketch3d/helices/definitions.h"
#include "sketch3d/helices/rows.h"
#include "sketch3dsvc/helix_operations.h"
#include "sketch3dsvc/sketch3d_service.h"
#include "sketch3dsvc/sketch_operations.h"

namespace {

// Of a transient definition, the one of this library; null for any other object.
CKxTransientHelixDefinition* TransientOf(HelicalCurveDefinition* definition) {
  // The cast also gives null for the live definition that `get_Definition` returns, as that
  // derives from `CKxHelixDefinitionBase`. So a curve's own definition can't be passed straight
  // back to `Add` or `put_Definition`.
  return dynamic_cast<CKxTransientHelixDefinition*>(KxObject::From(definition));
}

// The points of a definition from the client's arguments.
template <class Definition>
HRESULT PlaceDefinition(Definition& definition, Point* axisStart, Point* axisEnd, Point* start,
                        VARIANT diameter, LONG type) {
  KX_TRY(KxNameTheArgument(definition.put_AxisStartPoint(axisStart), L"axisStartPoint"));
  KX_TRY(KxNameTheArgument(definition.put_AxisEndPoint(axisEnd), L"axisEndPoint"));
  // The start point is optional: without one the definition keeps the start it was constructed
  // with.
  if (start) {
    KX_TRY(KxNameTheArgument(definition.put_StartPoint(start), L"startPoint"));
  }
  // Only the constant kind has a diameter of its own. For the variable kind `diameter` goes unused
  // here, and `CreateVariableShapeDefinition` puts it into the rows.
  if constexpr (std::is_same_v<Definition, CKxTransientHelixConstantDefinition>) {
    KX_TRY(KxNameTheArgument(definition.put_Diameter(diameter), L"diameter"));
  }
  return definition.SetHelixType(type, L"helixType");
}

}  // namespace

// The object stands for two model nodes: the base class gets the helix's spline as its geometry,
// while `helix_` refers to the constraint that shapes it.
CKxHelicalCurve::CKxHelicalCurve(CKxHelicalCurves& owner, RDxHelixConstraint3& helix)
    : CKxSketchGeometry3D(owner, helix.GetHelix()), helix_(&helix) {}

HRESULT CKxHelicalCurve::GetHelix(RDxHelixConstraint3*& helix) const {
  helix = helix_.As<RDxHelixConstraint3>();
  // A constraint that has lost its spline counts as gone too. `helix` may be null or unusable
  // after a failure, so callers read it only on success.
  return helix && helix->GetHelix() ? S_OK : KxFailGone();
}

// Gives the point in the context's space, not the sketch's own. `put_Definition` relies on this
// when it compares points with those a client read from the curve.
HRESULT CKxHelicalCurve::GetHelixPoint(KxHelixPoint which, ZmGePoint3d& point) const {
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  const RDxSketchLine3* axis = helix->GetAxis();
  KX_REQUIRE(axis, E_FAIL);
  const RDxPoint3* model = which == KxHelixPoint::kAxisStart ? axis->GetStartPoint()
                           : which == KxHelixPoint::kAxisEnd ? axis->GetEndPoint()
                                                             : helix->GetStartPoint();
  KX_REQUIRE(model, E_FAIL);
  point = model->GetPoint();
  return ToContext(point);
}

HRESULT CKxHelicalCurve::BeginHelixEdit(RDxSketch3d*& sketch,
                                        IKxSketch3dHelixOperations*& helices) {
  // The pointer is dropped on purpose: the call only makes an edit of a vanished helix fail before
  // the sketch and service are fetched.
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  KX_TRY(GetSketchObject().GetSketch(sketch));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  helices = &service->Helices();
  return S_OK;
}

// The constraint goes with its spline; nothing of the object changes when that is refused.
HRESULT CKxHelicalCurve::Delete() {
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  return CKxSketchGeometry3DBase::Delete();
}

HRESULT CKxHelicalCurve::get_Name(BSTR* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  *value = nullptr;
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  // A helix without a name is a failure, not an empty string.
  KX_REQUIRE(!helix->GetName().empty(), E_FAIL);
  *value = SysAllocString(helix->GetName().c_str());
  return *value ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxHelicalCurve::put_Name(BSTR value) {
  // Refuses a null BSTR and an empty one alike, before the model is touched.
  KX_REQUIRE(value && *value, E_INVALIDARG);
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Sketches().RenameObject(*helix, value);
}

// The kind is the one that the helix had when the definition was first asked for.
HRESULT CKxHelicalCurve::get_Definition(HelicalCurveDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  // The flag is read only while no definition exists; later calls hand out the one already held.
  if (!definition_.Get()) {
    if (helix->GetVariableFlag() != 0) {
      definition_.GetOrCreate<CKxHelixVariableDefinition>(*this);
    } else {
      definition_.GetOrCreate<CKxHelixConstantDefinition>(*this);
    }
  }
  return KxHandOutMade(CComPtr<CKxHelixDefinitionBase>(definition_.Get()), KX_IID_AND_OUT(result));
}

HRESULT CKxHelicalCurve::put_Definition(HelicalCurveDefinition* value) {
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  CKxTransientHelixDefinition* given = TransientOf(value);
  KX_REQUIRE(given, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                     L"a helix definition that a Create member made"));
  // The curve holds a definition only after `get_Definition` has made one, so a client that never
  // read it is refused here.
  KX_REQUIRE(definition_.Get(),
             KxFailBecause(E_FAIL, L"the curve takes a definition once its own was read"));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dHelixOperations* helices = nullptr;
  KX_TRY(BeginHelixEdit(sketch, helices));
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  // The axis and the start stay where they are, as this curve's definition shows them (through
  // an occurrence, in its space): a definition reshapes the helix only.
  const std::pair<KxHelixPoint, ZmGePoint3d> kept[] = {
      {KxHelixPoint::kAxisStart, given->AxisStart()},
      {KxHelixPoint::kAxisEnd, given->AxisEnd()},
      {KxHelixPoint::kStart, given->Start()}};
  // Both sides are in the context's space. Where an occurrence shifts the sketch by 10 along X, an
  // axis start at (0, 0, 0) in the model shows as (10, 0, 0), and the definition must hold (10, 0,
  // 0) to pass. The check is needed because `EditHelix` receives no points: a moved one would
  // otherwise be dropped silently.
  for (const auto& [which, point] : kept) {
    ZmGePoint3d shown;
    KX_TRY(GetHelixPoint(which, shown));
    KX_REQUIRE(shown.isEqualTo(point),
               KxFailBecause(E_FAIL, L"the definition moves the helix's axis or start"));
  }
  KxHelixInput input;
  // The input is complete before `EditHelix` runs, so a definition that can't supply it leaves the
  // helix unchanged.
  KX_TRY(given->GetInput(input));
  return helices->EditHelix(*sketch, *helix, input);
}

HRESULT CKxHelicalCurve::get_DrivenEntities(SketchEntities3DEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  RDxNodes driven;
  for (RDxGeometry3* geometry : helix->Dependents().Items<RDxGeometry3>()) {
    driven.push_back(geometry);
  }
  return GetSketchObject().MakeEntitiesEnumerator(driven, result);
}

HRESULT CKxHelicalCurve::get_NativeObject(HelicalCurve** result) {
  KX_CLEAR_OUT(result);
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketchObject().GetSketch(sketch));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<CKxSketch3D> object;
  // The sketch object is looked up from the model's sketch, not taken from this curve's owner, so
  // the result belongs to the curve collection of that object.
  KX_TRY(KxGetSketch3DObject(*factory, sketch, nullptr, object));
  const CComPtr<CKxHelicalCurves> curves = object->Child<CKxHelicalCurves>();
  KX_REQUIRE(curves, E_OUTOFMEMORY);
  return curves->GetCurveObject(*helix, result);
}

HRESULT CKxHelicalCurves::ListItems(Entries& helices) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  for (RDxConstraint3* constraint : sketch->GetConstraints()) {
    auto* helix = KxMetaCast<RDxHelixConstraint3>(constraint);
    // Constraints of other kinds cast to null and are skipped. A helix constraint without a spline
    // is left out as well, since `GetCurveObject` would refuse it.
    if (helix && helix->GetHelix()) {
      helices.push_back(helix);
    }
  }
  return S_OK;
}

HRESULT CKxHelicalCurves::GetCurveObject(RDxHelixConstraint3& helix, HelicalCurve** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(helix.GetHelix(), E_FAIL);
  // Objects are kept by a reference to their constraint, so asking again for the same helix finds
  // the existing entry; `*this` and `helix` serve only to construct a new one.
  return KxHandOutMade(curves_.GetOrCreate(RSeFatTransactedRef(&helix), *this, helix),
                       KX_IID_AND_OUT(result));
}

HRESULT CKxHelicalCurves::CreateConstantShapeDefinition(
    HelicalShapeDefinitionTypeEnum helixType, Point* axisStartPoint, Point* axisEndPoint,
    Point* startPoint, VARIANT diameter, VARIANT pitch, VARIANT revolutions, VARIANT height,
    HelicalCurveConstantShapeDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{axisStartPoint, L"axisStartPoint"}, {axisEndPoint, L"axisEndPoint"}}));
  const CComPtr<CKxTransientHelixConstantDefinition> definition =
      KxNew<CKxTransientHelixConstantDefinition>(*this);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(
      PlaceDefinition(*definition, axisStartPoint, axisEndPoint, startPoint, diameter, helixType));
  // The type decides which two of pitch, revolutions and height are read; the third argument is
  // ignored, even if given. With `kPitchAndHeightHelicalCurve`, pitch 2, revolutions 5 and height
  // 10, the definition takes 2 and 10, and the 5 is never looked at.
  switch (helixType) {
    case kPitchAndRevolutionHelicalCurve:
    case kSpiralHelicalCurve:
      KX_TRY(KxNameTheArgument(definition->put_Pitch(pitch), L"pitch"));
      KX_TRY(KxNameTheArgument(definition->put_Revolutions(revolutions), L"revolutions"));
      break;
    case kPitchAndHeightHelicalCurve:
      KX_TRY(KxNameTheArgument(definition->put_Pitch(pitch), L"pitch"));
      KX_TRY(KxNameTheArgument(definition->put_Height(height), L"height"));
      break;
    case kRevolutionAndHeightHelicalCurve:
      KX_TRY(KxNameTheArgument(definition->put_Revolutions(revolutions), L"revolutions"));
      KX_TRY(KxNameTheArgument(definition->put_Height(height), L"height"));
      break;
    default:
      // This kind has no `CheckType` of its own, so a code outside the four cases is turned away
      // here at the latest. The half-filled definition is released with its smart pointer.
      return KxRefuseArgument(E_FAIL, L"helixType", KxArgumentFault::kUnknownCode);
  }
  return definition->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxHelicalCurves::CreateVariableShapeDefinition(
    HelicalShapeDefinitionTypeEnum helixType, Point* axisStartPoint, Point* axisEndPoint,
    Point* startPoint, VARIANT diameter, VARIANT pitch, VARIANT revolutions, VARIANT height,
    HelicalCurveVariableShapeDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{axisStartPoint, L"axisStartPoint"}, {axisEndPoint, L"axisEndPoint"}}));
  const CComPtr<CKxTransientHelixVariableDefinition> definition =
      KxNew<CKxTransientHelixVariableDefinition>(*this);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(
      PlaceDefinition(*definition, axisStartPoint, axisEndPoint, startPoint, diameter, helixType));
  const CComPtr<CKxTransientHelixDefinitionRows> rows = definition->Rows();
  KX_REQUIRE(rows, E_OUTOFMEMORY);
  CComVariant zero(0.0);
  CComPtr<HelicalCurveShapeDefinitionRow> row;
  // A variable helix starts out with two stations of equal diameter, the first with zero pitch,
  // revolutions and height. Diameter 8, pitch 2, revolutions 5 and height 10 give the rows (8, 0,
  // 0, 0) and (8, 2, 5, 10).
  KX_TRY(rows->Add(diameter, zero, zero, zero, CComVariant(1), &row));
  // The pointer must be emptied before its address is passed again: `CComPtr` doesn't release what
  // it holds when `&` is taken, so the first row's reference would leak.
  row = nullptr;
  KX_TRY(rows->Add(diameter, pitch, revolutions, height, CComVariant(2), &row));
  return definition->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxHelicalCurves::Add(HelicalCurveDefinition* definition, HelicalCurve** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CKxTransientHelixDefinition* given = TransientOf(definition);
  KX_REQUIRE(given, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind,
                                     L"a helix definition that a Create member made"));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  KxHelixInput input;
  // Reading the input comes before `CreateHelix`, so a definition that fails here adds nothing to
  // the sketch.
  KX_TRY(given->GetInput(input));
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(service->Helices().CreateHelix(*sketch, given->AxisStart(), given->AxisEnd(),
                                        given->Start(), input, helix));
  // A service call that succeeds but yields no helix is reported as an invalid argument, which
  // also protects the dereference below.
  KX_REQUIRE(helix, E_INVALIDARG);
  return GetCurveObject(*helix, result);
}
