/*
 * Answers a client's calls on one 3D sketch: its name, state, colour, health, dependents and
 * editing, and the collections of what it holds. Reads go from GetSketch to the model node, while
 * changes go through a borrowed service once the arguments and the sketch's state have been
 * checked. Entities, generated curves and constraints are sorted by kind in the GetOrCreate
 * methods, which leave the wrapping to the child collection of that kind. When the sketch is seen
 * through an occurrence, its visibility is read and set in the assembly, and geometry is included
 * with the occurrence's path.
 */
#include "sketch3d/core/sketch3d.h"
#include "components/derived/derived_part_components.h"

#include <string>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/color.h"
#include "apikit/database.h"
#include "apikit/export_service.h"
#include "apikit/get_value.h"
#include "asmmodel/assembly_service.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/browser_name.h"
#include "core/component_definition.h"
#include "core/enumerators/enumerator.h"
#include "core/factory/private_factory.h"
#include "core/model/dependencies.h"
#include "core/model/health.h"
#include "core/model/kinds.h"
#include "core/model/owners.h"
#include "core/transient.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/feature_util.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "dsgmodel/work/constraint_group.h"
#include "idl/components.h"
#include "idl/enumerators.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_bstr.h"
#include "sketch3d/core/sketches3d.h"
#include "sketch3d/curves/intersection_curves.h"
#include "sketch3d/curves/on_face_curves.h"
#include "sketch3d/curves/projection_curves.h"
#include "sketch3d/curves/silhouette_curves.h"
#include "sketch3d/entities/arcs.h"
#include "sketch3d/entities/circles.h"
#include "sketch3d/entities/control_point_splines.h"
#include "sketch3d/entities/ellipses.h"
#include "sketch3d/entities/equation_curves.h"
#include "sketch3d/entities/fixed_splines.h"
#include "sketch3d/entities/handle.h"
#include "sketch3d/entities/lines.h"
#include "sketch3d/entities/points.h"
#include "sketch3d/entities/splines.h"
#include "sketch3d/helices/helical_curves.h"
#include "sketch3d/profiles/profiles3d.h"
#include "sketch3d/relations/dimension_constraints.h"
#include "sketch3d/relations/geometric_constraints.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"
#include "sketch3dsvc/sketch_operations.h"
#include "sketchsvc/entity_operations.h"
#include "sketchsvc/sketch_service.h"

namespace {

// A sketch's state in the document accepts these; all bits set stands for the one bit.
constexpr LONG kNoDocumentState = 0;
constexpr LONG kSketchDocumentState = 2;
constexpr LONG kAllBitsDocumentState = -1;

// What makes up a sketch depends on it in the graph, but is not among its dependents for clients.
bool IsMemberOf(const RDxSketch3d& sketch, const RDxNode& node) {
  // Geometry is a member only if the sketch it names as its own is this one, so an entity of
  // another sketch that depends on this one still counts as a dependent. A constraint is a member
  // by its type alone.
  const auto* geometry = KxMetaCast<RDxGeometry3>(&node);
  return geometry ? geometry->GetSketch3d() == &sketch : KxIsA<RDxConstraint3>(&node);
}

using CKxSketchEntities3DEnumerator =
    CKxNewEnumT<SketchEntities3DEnumerator, SketchEntity3D, kSketchEntities3DEnumeratorObject>;
using CKxSketchConstraints3DEnumerator =
    CKxNewEnumT<SketchConstraints3DEnumerator, IDispatch, kSketchConstraints3DEnumeratorObject>;

}  // namespace

CKxSketch3D::CKxSketch3D(CKxSketches3D& owner, RDxSketch3d* sketch,
                         IKxComponentOccurrence* occurrence)
    : KxTwin(owner, sketch, occurrence) {}

HRESULT CKxSketch3D::GetSketch(RDxSketch3d*& sketch) const {
  return GetNode(sketch);
}

// The service is borrowed from the factory, so nothing here releases it. A call that succeeds but
// leaves the pointer null is turned into E_FAIL, so callers may use `service` after a success
// without testing it.
HRESULT CKxSketch3D::GetSketch3DService(IKxSketch3dService*& service) {
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketch3dService, service));
  return service ? S_OK : E_FAIL;
}

// Looks up the sketch before the service, so a failure to reach the sketch is the one reported. In
// spite of the name it starts no edit and needs no closing call, which is why ExitEdit and Update
// can use it as well.
HRESULT CKxSketch3D::BeginEdit(RDxSketch3d*& sketch, IKxSketch3dService*& service) {
  KX_TRY(GetSketch(sketch));
  return GetSketch3DService(service);
}

// In C++ a pointer to a member of a base class converts to one of the derived class, so callers
// may pass queries declared on RDxSketch or RDxNode, as get_Consumed and get_Shared do.
HRESULT CKxSketch3D::GetFlag(bool (RDxSketch3d::*query)() const, VARIANT_BOOL* value) const {
  KX_CLEAR_OUT(value);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  return KxGetFlag((sketch->*query)(), value);
}

// IncludeInOccurrence relies on this twice: a failure here ends that call before its other checks,
// and the result is the definition that the given occurrence must have.
HRESULT CKxSketch3D::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ComponentDefinition> parent;
  KX_TRY(KxGetFeatureParent(*Factory(), representation_, &parent));
  return KxHandOut(parent, result);
}

HRESULT CKxSketch3D::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  // A sketch that the browser does not show has no name for clients: the call succeeds and `name`
  // stays cleared.
  if (!sketch->IsBrowserVisible()) {
    return S_OK;
  }
  std::wstring label;
  // The browser's label comes first. The stored name stands in when the lookup fails or gives an
  // empty label, so that failure never reaches the caller.
  if (FAILED(KxGetBrowserName(sketch, label)) || label.empty()) {
    label = sketch->GetName();
  }
  return label.empty() ? S_OK : CopyToBstr(label, name);
}

HRESULT CKxSketch3D::put_Name(BSTR name) {
  // COM custom treats a null BSTR as an empty string, but here null is refused. An allocated empty
  // string is passed on, and the service decides about it.
  KX_REQUIRE(name, E_INVALIDARG);
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(BeginEdit(sketch, service));
  return service->Sketches().RenameObject(*sketch, std::wstring(BstrView(name)));
}

// Two kinds of sketch are refused, each with its own code: a reference sketch with E_UNEXPECTED,
// and one with the client feature attribute, which get_OwnedByFeature reports, with E_FAIL. Both
// checks come before the service is borrowed, so a refused call has changed nothing.
HRESULT CKxSketch3D::Delete() {
  VARIANT_BOOL reference = VARIANT_FALSE;
  KX_TRY(get_Reference(&reference));
  KX_REQUIRE(reference == VARIANT_FALSE, E_UNEXPECTED);
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch(sketch));
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(sketch), E_FAIL);
  KX_TRY(GetSketch3DService(service));
  return service->Sketches().DeleteObject(*sketch);
}

HRESULT CKxSketch3D::get_Dependents(ObjectsEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  std::vector<RSeFatTransactedRef> dependents;
  // The collector takes a test of a single node, so the lambda binds IsMemberOf to this sketch. It
  // holds a raw pointer and must not outlive this call.
  const auto isMember = [sketch](const RDxNode& node) { return IsMemberOf(*sketch, node); };
  KX_TRY(KxCollectSketchDependents(sketch, isMember, dependents));
  return Factory()->MakeCollectionFromRefs(dependents, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxSketch3D::Edit() {
  FBxPathedObject pathed;
  // The path is not used further; asking for it makes the call fail before the service is reached
  // when the object has none to give.
  KX_TRY(GetPathedObject(&pathed));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(BeginEdit(sketch, service));
  return service->Sketches().EditSketch(*sketch);
}

HRESULT CKxSketch3D::ExitEdit() {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(BeginEdit(sketch, service));
  return service->Sketches().ExitEditSketch(*sketch);
}

namespace {

// What a client's input to `Include` stands for: an entity of a 2D sketch, of a 3D sketch, a work
// point or axis, or an edge or vertex, directly or as an occurrence shows it. S_FALSE for none
// of them. A 2D entity that stands for nothing is a bad argument to `Include`, and a failure
// `inOccurrence`.
HRESULT ReadInclusion(IDispatch* input, bool inOccurrence, KxSketch3dInclusion& source) {
  // Each branch fills one field of `source`: `object` for 2D entities and work geometry, `entity`
  // for 3D entities, `modeled` for edges and vertices. The first interface that the input answers
  // decides; if the cast in that branch gives null, the reading ends there and later branches are
  // not tried.
  if (KxAnswers(input, kSketchEntityId)) {
    source.object = KxMetaCast<RDxGeometry>(KxGetInternalObject(input));
    return source.object ? S_OK : inOccurrence ? E_FAIL : E_INVALIDARG;
  }
  if (KxAnswers(input, kSketchEntity3DId)) {
    source.entity = KxMetaCast<RDxGeometry3>(KxGetInternalObject(input));
    return source.entity ? S_OK : E_FAIL;
  }
  // A work point is taken as a point, a work axis as a line.
  if (KxAnswers(input, kWorkPointId) || KxAnswers(input, kWorkAxisId)) {
    source.object = KxMetaCast<RDxGeometry>(KxGetInternalObject(input));
    return source.object ? S_OK : E_FAIL;
  }
  // Only the modeled entity is taken from the pathed object. The occurrences on its path are
  // dropped here, so the callers read them separately with ReadPath.
  if (KxAnswersAny<Edge, Vertex>(input)) {
    FBxPathedObject pathed;
    KX_TRY(KxRequirePathedObject(input, pathed));
    const auto* modeled = pathed.As<MIxFBxObject>();
    KX_REQUIRE(modeled && modeled->Entity(), E_FAIL);
    source.modeled = modeled->Entity();
    return S_OK;
  }
  // S_FALSE is a success code, so KX_TRY(read) in the callers lets it pass. Their next check, for
  // S_OK exactly, is what turns it into a refusal.
  return S_FALSE;
}

// What `Include` and `IncludeInOccurrence` answer for an entity that ReadInclusion takes for none.
HRESULT RefuseEntityToInclude() {
  return KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kWrongKind,
                          L"an entity of a sketch, a work point or axis, an edge or a vertex");
}

// The occurrences through which the object is seen.
HRESULT ReadPath(IUnknown* object, FBxPath& path) {
  // Serves for the entity and for the occurrence alike, so it asks for the support interface that
  // both must have before it asks for the path.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), E_INVALIDARG);
  FBxPathedObject pathed;
  KX_TRY(KxGetPathedObject(object, pathed));
  path = pathed.Path();
  return S_OK;
}

}  // namespace

// Three combinations are accepted. A sketch seen directly takes an entity of its own part, with no
// path. A sketch seen through an occurrence takes either a proxy, with the proxy's path, or an
// entity of its own part, with an empty path, and its own path goes along in both cases. The
// fourth, a proxy for a sketch seen directly, is refused because there is no assembly to relate
// the two.
HRESULT CKxSketch3D::Include(IDispatch* entity, SketchEntity3D** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entity && KxAnswersAny<_IKxObjectSupport>(entity), E_INVALIDARG);
  KxSketch3dInclusion source;
  const HRESULT read = ReadInclusion(entity, false, source);
  KX_TRY(read);
  KX_REQUIRE(read == S_OK, RefuseEntityToInclude());

  // A proxy must be seen in the assembly that sees the sketch; anything else must be of this part.
  const bool proxy = KxAnswersAny<IKxGeometryProxy>(entity);
  KX_REQUIRE(!proxy || InContext(), E_INVALIDARG);
  FBxPath sourcePath;
  if (proxy) {
    KX_TRY(ReadPath(entity, sourcePath));
  } else {
    FBxPathedObject pathed;
    FBxPathedObject self;
    KX_TRY(KxGetPathedObject(entity, pathed));
    KX_TRY(GetPathedObject(&self));
    // An entity that reports no database is let through; one that reports a database must share it
    // with the sketch.
    KX_REQUIRE(!pathed.Database() || pathed.Database() == self.Database(), E_INVALIDARG);
  }
  FBxPath sketchPath;
  if (InContext()) {
    KX_TRY(Occurrence()->GetPath(&sketchPath));
    // The two paths can only be related if they start from the same place, so a proxy from another
    // assembly is refused before any service is borrowed.
    KX_REQUIRE(!proxy || sourcePath.Start() == sketchPath.Start(), E_INVALIDARG);
  }

  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(BeginEdit(sketch, service));
  RDxGeometry3* geometry = nullptr;
  if (InContext()) {
    const RDxOccurrencePath from =
        proxy ? RDxOccurrenceUtil::GetPath(sourcePath) : RDxOccurrencePath();
    KX_TRY(service->Entities().IncludeGeometryInContext(
        *sketch, source, from, RDxOccurrenceUtil::GetPath(sketchPath), geometry));
  } else {
    KX_TRY(service->Entities().IncludeGeometry(*sketch, source, geometry));
  }
  return WrapIncluded(geometry, result);
}

// Here the caller names the occurrence that shows the sketch's document, so it does not matter
// whether this object is itself seen through one. In contrast to Include, only proxies are taken,
// and other geometry is answered with E_FAIL.
HRESULT CKxSketch3D::IncludeInOccurrence(IDispatch* entity, ComponentOccurrence* occurrence,
                                         SketchEntity3D** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kNotGiven));
  KX_REQUIRE(occurrence, KxRefuseArgument(E_INVALIDARG, L"occurrence", KxArgumentFault::kNotGiven));
  // The sketch itself first: a closed document's says so before any argument is judged.
  CComPtr<IDispatch> parent;
  KX_TRY(get_Parent(&parent));
  KX_REQUIRE(KxAnswersAny<IKxGeometryProxy>(entity),
             KxRefuseArgument(E_FAIL, L"entity", KxArgumentFault::kWrongKind,
                              L"geometry seen through an occurrence"));
  CComPtr<ComponentDefinition> definition;
  KX_TRY(occurrence->get_Definition(&definition));
  // COM promises one pointer per object only for IUnknown; two pointers to other interfaces may
  // differ though the object is the same. Both sides are therefore asked for IUnknown before they
  // are compared. The test for null keeps two failed queries from passing as equal.
  const CComQIPtr<IUnknown> definitionIdentity(definition);
  const CComQIPtr<IUnknown> parentIdentity(parent);
  KX_REQUIRE(definitionIdentity && definitionIdentity == parentIdentity,
             KxFailBecause(E_FAIL, L"occurrence is not one of the document of the sketch"));

  KxSketch3dInclusion source;
  const HRESULT read = ReadInclusion(entity, true, source);
  KX_TRY(read);
  KX_REQUIRE(read == S_OK, RefuseEntityToInclude());
  FBxPath sourcePath;
  FBxPath sketchPath;
  KX_TRY(ReadPath(entity, sourcePath));
  // The sketch is placed by the path of the occurrence given, not by that of Occurrence().
  KX_TRY(ReadPath(occurrence, sketchPath));

  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(BeginEdit(sketch, service));
  RDxGeometry3* geometry = nullptr;
  KX_TRY(service->Entities().IncludeGeometryInContext(
      *sketch, source, RDxOccurrenceUtil::GetPath(sourcePath),
      RDxOccurrenceUtil::GetPath(sketchPath), geometry));
  return WrapIncluded(geometry, result);
}

// Success from the service is not taken as proof of a result. No geometry at all counts as a bad
// entity, E_INVALIDARG, and geometry that belongs to no sketch as E_FAIL. A curve that has no
// class for clients gives S_FALSE and a null result, passed on from GetOrCreateEntityObject.
HRESULT CKxSketch3D::WrapIncluded(RDxGeometry3* geometry, SketchEntity3D** result) {
  KX_REQUIRE(geometry, E_INVALIDARG);
  KX_REQUIRE(geometry->GetSketch3d(), E_FAIL);
  return GetOrCreateEntityObject(geometry, KX_IID_AND_OUT(result));
}

// What stands in the sketch comes with the classes that show it.
HRESULT CKxSketch3D::get_Profiles3D(Profiles3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxProfiles3D>(), result);
}

HRESULT CKxSketch3D::get_SketchEntities3D(SketchEntities3DEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  RDxNodes geometries;
  for (RDxGeometry3* geometry : sketch->GetGeometries()) {
    geometries.push_back(geometry);
  }
  return MakeEntitiesEnumerator(geometries, result);
}

// Tests the kinds in turn, and the first that fits wins, so a new kind has to be placed ahead of
// any test that would also accept it. The object comes from the child collection for that kind.
// Null geometry gives E_INVALIDARG and a missing collection E_FAIL. Geometry that fits no kind
// gives S_FALSE with `result` left null, which callers must tell from S_OK.
HRESULT CKxSketch3D::GetOrCreateEntityObject(RDxGeometry3* geometry, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(geometry, E_INVALIDARG);
  if (KxIsA<RDxPoint3>(geometry)) {
    const CComPtr<CKxSketchPoints3D> points = Child<CKxSketchPoints3D>();
    KX_REQUIRE(points, E_FAIL);
    return points->GetEntityObject<CKxSketchPoint3D>(geometry, iid, result);
  }
  if (CKxSketchLine3D::Lists(*geometry)) {
    const CComPtr<CKxSketchLines3D> lines = Child<CKxSketchLines3D>();
    KX_REQUIRE(lines, E_FAIL);
    return lines->GetEntityObject<CKxSketchLine3D>(geometry, iid, result);
  }
  if (CKxSketchArc3D::Lists(*geometry)) {
    const CComPtr<CKxSketchArcs3D> arcs = Child<CKxSketchArcs3D>();
    KX_REQUIRE(arcs, E_FAIL);
    return arcs->GetEntityObject<CKxSketchArc3D>(geometry, iid, result);
  }
  if (CKxSketchCircle3D::Lists(*geometry)) {
    const CComPtr<CKxSketchCircles3D> circles = Child<CKxSketchCircles3D>();
    KX_REQUIRE(circles, E_FAIL);
    return circles->GetEntityObject<CKxSketchCircle3D>(geometry, iid, result);
  }
  if (CKxSketchEllipse3D::Lists(*geometry)) {
    const CComPtr<CKxSketchEllipses3D> ellipses = Child<CKxSketchEllipses3D>();
    KX_REQUIRE(ellipses, E_FAIL);
    return ellipses->GetEntityObject<CKxSketchEllipse3D>(geometry, iid, result);
  }
  if (CKxSketchEllipticalArc3D::Lists(*geometry)) {
    const CComPtr<CKxSketchEllipticalArcs3D> arcs = Child<CKxSketchEllipticalArcs3D>();
    KX_REQUIRE(arcs, E_FAIL);
    return arcs->GetEntityObject<CKxSketchEllipticalArc3D>(geometry, iid, result);
  }
  if (CKxSketchSplineHandle3D::Lists(*geometry)) {
    // Handles have no collection of their own; the lines keep their objects.
    const CComPtr<CKxSketchLines3D> lines = Child<CKxSketchLines3D>();
    KX_REQUIRE(lines, E_FAIL);
    return lines->GetEntityObject<CKxSketchSplineHandle3D>(geometry, iid, result);
  }
  if (CKxSketchSpline3D::Lists(*geometry)) {
    const CComPtr<CKxSketchSplines3D> splines = Child<CKxSketchSplines3D>();
    KX_REQUIRE(splines, E_FAIL);
    return splines->GetEntityObject<CKxSketchSpline3D>(geometry, iid, result);
  }
  if (CKxSketchFixedSpline3D::Lists(*geometry)) {
    const CComPtr<CKxSketchFixedSplines3D> splines = Child<CKxSketchFixedSplines3D>();
    KX_REQUIRE(splines, E_FAIL);
    return splines->GetEntityObject<CKxSketchFixedSpline3D>(geometry, iid, result);
  }
  if (CKxSketchControlPointSpline3D::Lists(*geometry)) {
    const CComPtr<CKxSketchControlPointSplines3D> splines = Child<CKxSketchControlPointSplines3D>();
    KX_REQUIRE(splines, E_FAIL);
    return splines->GetEntityObject<CKxSketchControlPointSpline3D>(geometry, iid, result);
  }
  if (CKxSketchEquationCurve3D::Lists(*geometry)) {
    const CComPtr<CKxSketchEquationCurves3D> curves = Child<CKxSketchEquationCurves3D>();
    KX_REQUIRE(curves, E_FAIL);
    return curves->GetEntityObject<CKxSketchEquationCurve3D>(geometry, iid, result);
  }
  // Every spline has a class above; the curves left (the bare circles, ellipses and endless lines
  // that work features and projections keep) are no entity of the sketch.
  return S_FALSE;
}

// Works like GetOrCreateEntityObject, but has no answer for an unknown kind: a generator that fits
// none of the three tests goes to the projected curves. A further kind of generator therefore
// needs a test of its own before that last step.
HRESULT CKxSketch3D::GetOrCreateGeneratedCurveObject(RDxCurveGenerator3* curve, REFIID iid,
                                                     void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(curve, E_INVALIDARG);
  if (KxIsA<RDxCurveOnSurface>(curve)) {
    const CComPtr<CKxOnFaceCurves> curves = Child<CKxOnFaceCurves>();
    KX_REQUIRE(curves, E_FAIL);
    return curves->GetCurveObject(curve, iid, result);
  }
  if (KxIsA<RDxIntersectionCurve>(curve)) {
    const CComPtr<CKxIntersectionCurves> curves = Child<CKxIntersectionCurves>();
    KX_REQUIRE(curves, E_FAIL);
    return curves->GetCurveObject(curve, iid, result);
  }
  if (KxIsA<RDxSilhouette3DCurves>(curve)) {
    const CComPtr<CKxSilhouetteCurves> curves = Child<CKxSilhouetteCurves>();
    KX_REQUIRE(curves, E_FAIL);
    return curves->GetCurveObject(curve, iid, result);
  }
  const CComPtr<CKxProjectToSurfaceCurves> curves = Child<CKxProjectToSurfaceCurves>();
  KX_REQUIRE(curves, E_FAIL);
  return curves->GetCurveObject(curve, iid, result);
}

// Keeps the order of `nodes` but may list fewer. From five nodes, of which one is work geometry
// and one a bare circle without a class, the enumerator gets three objects. A real failure for one
// node ends the call, and no enumerator is made.
HRESULT CKxSketch3D::MakeEntitiesEnumerator(const RDxNodes& nodes,
                                            SketchEntities3DEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxObjectList entities;
  for (RDxNode* node : nodes) {
    auto* geometry = KxMetaCast<RDxGeometry3>(node);
    if (!geometry || geometry->IsWorkGeometry()) {
      continue;
    }
    CComPtr<IUnknown> entity;
    KX_TRY(GetOrCreateEntityObject(geometry, KX_IID_AND_OUT(&entity)));
    // S_FALSE passes through KX_TRY with a null entity, so the pointer, not the HRESULT, tells
    // whether there is anything to list.
    if (entity) {
      entities.push_back(std::move(entity));
    }
  }
  return KxCreate<CKxSketchEntities3DEnumerator>(result, std::move(entities));
}

// Constraints fall into two groups: those that are dimensions, and all others, which count as
// geometric. There is no S_FALSE branch here as there is for entities.
HRESULT CKxSketch3D::GetOrCreateConstraintObject(RDxConstraint3* constraint, REFIID iid,
                                                 void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(constraint, E_INVALIDARG);
  if (KxIsDimensionConstraint3(*constraint)) {
    const CComPtr<CKxDimensionConstraints3D> dimensions = Child<CKxDimensionConstraints3D>();
    KX_REQUIRE(dimensions, E_FAIL);
    return dimensions->GetConstraintObject(*constraint, iid, result);
  }
  const CComPtr<CKxGeometricConstraints3D> constraints = Child<CKxGeometricConstraints3D>();
  KX_REQUIRE(constraints, E_FAIL);
  return constraints->GetConstraintObject(*constraint, iid, result);
}

// Skips nothing, in contrast to the list of entities: on success there is one entry for each
// constraint, in the same order. A null constraint or a failed wrapping ends the whole call.
HRESULT CKxSketch3D::MakeConstraintsEnumerator(const std::vector<RDxConstraint3*>& constraints,
                                               SketchConstraints3DEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxObjectList objects;
  for (RDxConstraint3* constraint : constraints) {
    CComPtr<IUnknown> object;
    KX_TRY(GetOrCreateConstraintObject(constraint, KX_IID_AND_OUT(&object)));
    objects.push_back(std::move(object));
  }
  return KxCreate<CKxSketchConstraints3DEnumerator>(result, std::move(objects));
}

// The plain collection getters from here on ask for the same child classes that the GetOrCreate
// methods use for their objects. They do not call GetSketch themselves, as get_SketchEntities3D
// does.
HRESULT CKxSketch3D::get_SketchArcs3D(SketchArcs3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchArcs3D>(), result);
}

HRESULT CKxSketch3D::get_SketchLines3D(SketchLines3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchLines3D>(), result);
}

HRESULT CKxSketch3D::get_SketchPoints3D(SketchPoints3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchPoints3D>(), result);
}

HRESULT CKxSketch3D::get_SketchCircles3D(SketchCircles3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchCircles3D>(), result);
}

HRESULT CKxSketch3D::get_SketchEllipses3D(SketchEllipses3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchEllipses3D>(), result);
}

HRESULT CKxSketch3D::get_SketchEllipticalArcs3D(SketchEllipticalArcs3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchEllipticalArcs3D>(), result);
}

HRESULT CKxSketch3D::get_SketchSplines3D(SketchSplines3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchSplines3D>(), result);
}

HRESULT CKxSketch3D::get_GeometricConstraints3D(GeometricConstraints3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxGeometricConstraints3D>(), result);
}

HRESULT CKxSketch3D::get_SketchFixedSplines3D(SketchFixedSplines3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchFixedSplines3D>(), result);
}

HRESULT CKxSketch3D::get_SilhouetteCurves(SilhouetteCurves** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSilhouetteCurves>(), result);
}

HRESULT CKxSketch3D::get_DimensionConstraints3D(DimensionConstraints3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxDimensionConstraints3D>(), result);
}

HRESULT CKxSketch3D::get_SketchControlPointSplines3D(SketchControlPointSplines3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchControlPointSplines3D>(), result);
}

HRESULT CKxSketch3D::get_SketchEquationCurves3D(SketchEquationCurves3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxSketchEquationCurves3D>(), result);
}

HRESULT CKxSketch3D::get_IntersectionCurves(IntersectionCurves** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxIntersectionCurves>(), result);
}

HRESULT CKxSketch3D::get_OnFaceCurves(OnFaceCurves** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxOnFaceCurves>(), result);
}

HRESULT CKxSketch3D::get_HelicalCurves(HelicalCurves** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxHelicalCurves>(), result);
}

HRESULT CKxSketch3D::get_ProjectToSurfaceCurves(ProjectToSurfaceCurves** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Child<CKxProjectToSurfaceCurves>(), result);
}

HRESULT CKxSketch3D::get_SourceSketch(Sketch3D** result) {
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  // With S_OK as its code, this check is an early success and not a refusal: a sketch that is no
  // reference has no source, so the caller gets a null result and no error.
  KX_REQUIRE(sketch->IsReferenceSketch(), S_OK);
  return KxGetDerivedSourceOf(*sketch, KX_IID_AND_OUT(result));
}

HRESULT CKxSketch3D::get_Reference(VARIANT_BOOL* value) {
  return GetFlag(&RDxSketch::IsReferenceSketch, value);
}

HRESULT CKxSketch3D::get_ReferenceComponent(ReferenceComponent** result) {
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  // Again an early success with a null result, here also when there is no factory to look up the
  // component with.
  KX_REQUIRE(sketch->IsReferenceSketch() && Factory(), S_OK);
  return KxGetReferenceComponentOf(*Factory(), *sketch, Occurrence(), KX_IID_AND_OUT(result));
}

// Seen directly, the sketch answers with its own visibility in the scene. Seen through an
// occurrence, it has the assembly answer for the sketch together with the path, so the answer
// there need not match the sketch's own.
HRESULT CKxSketch3D::get_Visible(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_FAIL);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  if (!InContext()) {
    return KxGetFlag(sketch->IsSceneVisible(), value);
  }
  FBxPath path;
  KX_TRY(Occurrence()->GetPath(&path));
  // The assembly service comes from the document where the path starts, not from this object's
  // Factory(). A path whose start gives no such document ends in E_FAIL.
  const auto document = KxQueryDocument<_IKxTarvelonDocumentSupport>(path.Start());
  IKxAssemblyService* assembly = nullptr;
  KX_REQUIRE(document, E_FAIL);
  KX_TRY(document->GetAssemblyService(&assembly));
  bool visible = false;
  KX_TRY(assembly->GetSketchVisible(*sketch, path, visible));
  return KxGetFlag(visible, value);
}

// The current state is read through get_Visible, so it comes from the same side that will be
// written: the assembly for a sketch in context, the sketch itself otherwise. If nothing would
// change, the call returns S_OK before any service is borrowed for writing.
HRESULT CKxSketch3D::put_Visible(VARIANT_BOOL value) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_Visible(&current));
  // Both sides are turned into bool before they are compared, since VARIANT_TRUE is -1 and a
  // client may pass 1. As raw values these would differ and set off a change that is none.
  const bool visible = value != VARIANT_FALSE;
  if (visible == (current != VARIANT_FALSE)) {
    return S_OK;
  }
  if (InContext()) {
    FBxPath path;
    KX_TRY(Occurrence()->GetPath(&path));
    const auto document = KxQueryDocument<_IKxTarvelonDocumentSupport>(path.Start());
    IKxAssemblyService* assembly = nullptr;
    KX_REQUIRE(document, E_FAIL);
    KX_TRY(document->GetAssemblyService(&assembly));
    return assembly->SetSketchVisible(*sketch, path, visible);
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Sketches().SetSketchVisible(*sketch, visible);
}

// The service needs the part as well as the sketch, so the root component of the document must be
// a part. Any other root ends in E_FAIL before the service is borrowed.
HRESULT CKxSketch3D::put_PartFlag(VARIANT_BOOL value) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  RDxComplexTemplate* root = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  auto* part = KxMetaCast<RDxPart>(root);
  KX_REQUIRE(part, E_FAIL);
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Sketches().SetSketchPartFlag(*part, *sketch, value != VARIANT_FALSE);
}

// put_Exported refuses a sketch for which this is true, unless the sketch is shared too.
HRESULT CKxSketch3D::get_Consumed(VARIANT_BOOL* value) {
  return GetFlag(&RDxSketch::IsConsumed, value);
}

HRESULT CKxSketch3D::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  const std::optional<GKxColor>& color = sketch->GetColor();
  // A sketch without a colour of its own is no error: the result stays null.
  if (!color) {
    return S_OK;
  }
  // Each channel is cut down to a whole byte.
  const auto byte = [](float channel) {
    // The cast drops the fraction and does not round: a product of 127.5 becomes 127. The product
    // must fit a BYTE, as C++ leaves the conversion of a floating value out of range undefined.
    return static_cast<BYTE>(static_cast<double>(channel) * GKxColor::kFullByte);
  };
  // Opacity is passed on as it is, without the scaling that the three colour channels get.
  return KxCreate<CKxColor>(result, GKxColor::FromBytes(byte(color->red), byte(color->green),
                                                        byte(color->blue), color->opacity));
}

// Null takes the sketch's colour away: the optional stays empty and is passed on so. If there is
// no colour to take away, the call ends with S_OK before the service is borrowed. A given colour
// is passed on even when it equals the present one.
HRESULT CKxSketch3D::put_Color(Color* value) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  std::optional<GKxColor> color;
  if (value) {
    // `emplace` makes the optional hold a colour for KxReadColor to fill in. If the reading fails,
    // the call ends before the sketch is touched.
    KX_TRY(KxReadColor(value, color.emplace()));
  } else if (!sketch->GetColor()) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(BeginEdit(sketch, service));
  return service->Sketches().SetSketchColor(*sketch, color);
}

// The state is kept by way of the 2D sketch service, not the 3D one, and put_DocumentState writes
// it through the same operations.
HRESULT CKxSketch3D::get_DocumentState(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxSketch3d* sketch = nullptr;
  IKxSketchService* states = nullptr;
  KX_TRY(GetSketch(sketch));
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchService, states));
  return KxGetValue(states->Entities().GetDatabaseState(*sketch), value);
}

HRESULT CKxSketch3D::put_DocumentState(LONG value) {
  // Three values pass: 0, 2 and -1. A value of 1 or 3 gives E_INVALIDARG before the sketch is
  // looked up.
  KX_REQUIRE(
      value == kNoDocumentState || value == kSketchDocumentState || value == kAllBitsDocumentState,
      E_INVALIDARG);
  RDxSketch3d* sketch = nullptr;
  IKxSketchService* states = nullptr;
  KX_TRY(GetSketch(sketch));
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchService, states));
  // -1 is stored as 2, while 0 and 2 are stored as given.
  const LONG state = value == kAllBitsDocumentState ? kSketchDocumentState : value;
  return states->Entities().SetDatabaseState(*sketch, state);
}

HRESULT CKxSketch3D::get_SketchFlag(VARIANT_BOOL* value) {
  return GetFlag(&RDxSketch::IsStateOn, value);
}

HRESULT CKxSketch3D::put_SketchFlag(VARIANT_BOOL value) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(BeginEdit(sketch, service));
  return service->Sketches().SetSketchFlag(*sketch, value != VARIANT_FALSE);
}

HRESULT CKxSketch3D::get_Shared(VARIANT_BOOL* value) {
  return GetFlag(&RDxNode::IsShared, value);
}

// A sketch that nothing uses can be neither shared nor unshared and gives E_INVALIDARG. Unsharing
// also needs exactly one user, and that is tested before the present state: with two users a
// request for false fails with E_FAIL, even if the sketch is not shared. With one user, false on
// an unshared sketch is S_OK with no change.
HRESULT CKxSketch3D::put_Shared(VARIANT_BOOL value) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  const RDxNodes users = sketch->GetUsers();
  KX_REQUIRE(!users.empty(), E_INVALIDARG);
  const bool shared = value != VARIANT_FALSE;
  if (!shared) {
    KX_REQUIRE(users.size() == 1, E_FAIL);
    if (!sketch->IsShared()) {
      return S_OK;
    }
    // Reached only for a shared sketch with one user. The service is not asked to unshare unless
    // the sketch's top-level browser node can be removed.
    KX_REQUIRE(RDxFeatureUtil::CanRemoveTopLevelBrowserNode(*sketch), E_FAIL);
  } else if (sketch->IsShared()) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return shared ? service->Sketches().ShareSketch(*sketch)
                : service->Sketches().UnshareSketch(*sketch);
}

HRESULT CKxSketch3D::get_DeferUpdate(VARIANT_BOOL* value) {
  return GetFlag(&RDxSketch::IsDeferUpdate, value);
}

HRESULT CKxSketch3D::put_DeferUpdate(VARIANT_BOOL value) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(BeginEdit(sketch, service));
  return service->Sketches().SetDeferUpdate(*sketch, value != VARIANT_FALSE);
}

HRESULT CKxSketch3D::Update() {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(BeginEdit(sketch, service));
  return service->Sketches().UpdateSketch(*sketch);
}

HRESULT CKxSketch3D::get_HealthStatus(HealthStatusEnum* value) {
  // Set before the sketch is looked up, so the caller holds the unknown status if that lookup
  // fails.
  KX_TRY(KxGetValue(kUnknownHealth, value));
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  // This outranks health: a sketch with no node above the stop node is reported as beyond it,
  // however healthy or sick it may be.
  if (!RDxBrowserUtil::IsAnyNodeAboveStopNode(*sketch)) {
    return KxGetValue(kBeyondStopNodeHealth, value);
  }
  // The curves that it takes from the model are part of it, though they stand on it.
  HealthStatusEnum health = KxHealthStatusOf(*sketch);
  // Curves count only while the status is still up to date, so a fault of the sketch itself is
  // never replaced, and among the curves the first unhealthy one decides. With curves that are
  // healthy, comatose and sick in that order, the answer is comatose; the sick one no longer
  // changes it.
  for (const RDxCurveGenerator3* curve : sketch->Dependents().Items<RDxCurveGenerator3>()) {
    if (health == kUpToDateHealth && !curve->IsHealthy()) {
      health = curve->IsSick() ? kSickHealth : kComatoseHealth;
    }
  }
  return KxGetValue(health, value);
}

HRESULT CKxSketch3D::get_OwnedByFeature(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  // Delete makes the same test and refuses a sketch for which it is true.
  return KxGetFlag(KxHasBrowserClientFeatureAttr(sketch), value);
}

HRESULT CKxSketch3D::get_OwningFeature(PartFeature** result) {
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  return KxGetOwningClientFeatureObject(sketch, *Factory(), Occurrence(), result);
}

HRESULT CKxSketch3D::get_Exported(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxSketch3d* sketch = nullptr;
  bool exported = false;
  KX_TRY(GetSketch(sketch));
  KX_TRY(KxTestWithExportService(sketch, exported));
  return KxGetFlag(exported, value);
}

// The order of the checks settles the code: a sketch that is consumed and not shared gives E_FAIL
// even when it is seen through an occurrence, and E_NOTIMPL is left for the others seen that way.
// The export service is borrowed only if the state has to change.
HRESULT CKxSketch3D::put_Exported(VARIANT_BOOL value) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  KX_REQUIRE(sketch->IsShared() || !sketch->IsConsumed(), E_FAIL);
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  bool exported = false;
  KX_TRY(KxTestWithExportService(sketch, exported));
  if (exported == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  IKxExportService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetExportService, service));
  // The wanted state differs from `exported` at this point, so `!exported` is the value the client
  // asked for.
  return service->SetExported(*sketch, !exported);
}

HRESULT CKxSketch3D::get_CheckSum(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetSketch(sketch));
  // LONG is signed, so a large unsigned sum would show as negative. Test such values for equality,
  // not for which is greater.
  return KxGetValue(static_cast<LONG>(sketch->GetCheckSumValue()), value);
}

HRESULT CKxSketch3D::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}
