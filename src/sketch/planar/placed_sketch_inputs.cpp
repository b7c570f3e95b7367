// What a sketch stands on, and what is projected into it.

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "core/type_codes.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/aligner.h"
#include "idl/sketch/entity.h"
#include "idl/sketch/points.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "sketch/base/sketch_argument.h"
#include "sketch/base/source_object.h"
#include "sketch/planar/placed_sketch_base.h"
#include "sketchsvc/placement_operations.h"

using CKxPlacedSketch = CKxPlanarSketchAndBlockDefinitionBase;

namespace {

using enum KxArgumentFault;

constexpr IID kProjectedWorkInputs[] = {kWorkPlaneId, kWorkAxisId, kWorkPointId};
constexpr std::wstring_view kProjectedWords =
    L"an edge, a vertex, a sketch entity, a work feature or an entity of an underlay";

bool CanBeProjected(IUnknown* entity) {
  const auto isAnswered = [&](REFIID iid) { return KxAnswers(entity, iid); };
  return KxAnswersAny<Edge, Vertex, SketchEntity>(entity) || KxAnswers(entity, kSketchEntity3DId) ||
         std::ranges::any_of(kProjectedWorkInputs, isAnswered);
}

// Recognised by the type code of the internal object and not by an interface; an entity without an
// internal object is simply not one.
bool IsUnderlayEntity(IUnknown* entity) {
  const RSeIDed* object = KxGetInternalObject(entity);
  return object && KxIsAmong(object->GetTypeCode(), KxCodes::kDwgUnderlay);
}

// The document in which an object is seen.
const RSeDatabase* TopDatabaseOf(const FBxPathedObject& object) {
  return object.Path().IsNull() ? object.Database() : object.Path().Start();
}

}  // namespace

HRESULT CKxPlacedSketch::get_PlanarEntity(IDispatch** result) {
  return GetInputObject(&RDxAligner::PlaneInput, result);
}

HRESULT CKxPlacedSketch::put_PlanarEntity(IDispatch* entity) {
  KX_TRY(KxRequireGiven({{entity, L"PlanarEntity"}}));
  KxSketchEdit edit;
  // Fills edit.sketch and edit.service, so nothing below may use them unless this succeeds.
  KX_TRY(BeginEdit(edit));
  KX_REQUIRE(KxAnswersAny<Face>(entity) || KxAnswers(entity, kWorkPlaneId),
             KxRefuseArgument(E_INVALIDARG, L"PlanarEntity", kWrongKind,
                              L"a work plane or a planar face"));

  FBxPathedObject plane;
  KX_TRY(KxGetPathedObject(entity, plane));
  // A plane picked through an occurrence carries that occurrence's path. If the plane lies in the
  // part's own document, the path is dropped, so the sketch stands on the plane itself and not on
  // its image in an assembly. A plane from another document keeps its path.
  if (LivesInPart() && plane.Database() == edit.sketch->Database()) {
    plane = plane.SeenThrough({});
  }
  return edit.service->Placement().RedefineSketchPlane(*edit.sketch, plane);
}

HRESULT CKxPlacedSketch::get_AxisEntity(IDispatch** result) {
  return GetInputObject(&RDxAligner::AxisDirInput, result);
}

HRESULT CKxPlacedSketch::put_AxisEntity(IDispatch* entity) {
  // One refusal serves two cases: a null entity is reported as not given, an unsuitable object as
  // the wrong kind.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(entity),
             KxRefuseArgument(E_INVALIDARG, L"AxisEntity", entity ? kWrongKind : kNotGiven));
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  const bool isOfPart = KxAnswers(entity, kWorkAxisId) || KxAnswers(entity, kSketchLineId);
  // Work axes and sketch lines pass only for a sketch that lives in a part. For an assembly's
  // sketch a work axis is refused, and the message then names an edge alone.
  KX_REQUIRE(
      isOfPart ? LivesInPart() : KxAnswersAny<Edge>(entity),
      KxRefuseArgument(E_INVALIDARG, L"AxisEntity", kWrongKind,
                       LivesInPart() ? L"a work axis, a sketch line or an edge" : L"an edge"));

  FBxPathedObject axis;
  RDxAligner* aligner = nullptr;
  KX_TRY(ReadInput(entity, axis, L"AxisEntity"));
  KX_TRY(GetAligner(aligner));
  // The current reversal is handed back with the new axis, so changing the entity does not flip
  // the direction.
  return edit.service->Placement().SetSketchAxisEntity(*edit.sketch, axis, aligner->IsReversed());
}

HRESULT CKxPlacedSketch::get_OriginPoint(IDispatch** result) {
  return GetInputObject(&RDxAligner::OriginPtInput, result);
}

HRESULT CKxPlacedSketch::put_OriginPoint(IDispatch* entity) {
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(entity),
             KxRefuseArgument(E_INVALIDARG, L"OriginPoint", entity ? kWrongKind : kNotGiven));
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  const bool isOfPart = KxAnswers(entity, kWorkPointId) || KxAnswersAny<SketchPoint>(entity);
  const bool isOfBody = KxAnswersAny<Edge, Vertex>(entity);
  // The part kinds are tested first, so isOfBody counts only for an entity that is neither a work
  // point nor a sketch point.
  KX_REQUIRE(isOfPart ? LivesInPart() : isOfBody,
             KxRefuseArgument(E_INVALIDARG, L"OriginPoint", kWrongKind,
                              LivesInPart() ? L"a work point, a sketch point, an edge or a vertex"
                                            : L"an edge or a vertex"));

  FBxPathedObject origin;
  KX_TRY(ReadInput(entity, origin, L"OriginPoint"));
  return edit.service->Placement().SetSketchOriginEntity(*edit.sketch, origin);
}

HRESULT CKxPlacedSketch::get_NaturalAxisDirection(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAligner* aligner = nullptr;
  KX_TRY(GetAligner(aligner));
  // The interface speaks of the natural direction and the model of a reversed one, so a reversed
  // axis reads as VARIANT_FALSE.
  return KxGetFlag(!aligner->IsReversed(), value);
}

HRESULT CKxPlacedSketch::put_NaturalAxisDirection(VARIANT_BOOL value) {
  RDxAligner* aligner = nullptr;
  KX_TRY(GetAligner(aligner));
  const bool reversed = value == VARIANT_FALSE;
  // An unchanged value returns before an edit is begun: VARIANT_TRUE on an axis that is not
  // reversed gives false on both sides, hence S_OK. SetAlignment writes both settings, so the one
  // that is not changing is passed as it stands.
  return reversed == aligner->IsReversed() ? S_OK : SetAlignment(aligner->IsAxisX(), reversed);
}

HRESULT CKxPlacedSketch::get_AxisIsX(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAligner* aligner = nullptr;
  KX_TRY(GetAligner(aligner));
  return KxGetFlag(aligner->IsAxisX(), value);
}

HRESULT CKxPlacedSketch::put_AxisIsX(VARIANT_BOOL value) {
  RDxAligner* aligner = nullptr;
  KX_TRY(GetAligner(aligner));
  // Any nonzero value counts as true, so 1 works as well as VARIANT_TRUE, which is -1.
  const bool axisIsX = value != VARIANT_FALSE;
  return axisIsX == aligner->IsAxisX() ? S_OK : SetAlignment(axisIsX, aligner->IsReversed());
}

HRESULT CKxPlacedSketch::AddByProjectingEntity(IDispatch* entity, SketchEntity** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{entity, L"entity"}}));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(entity),
             KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind, kProjectedWords));
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  KX_REQUIRE(CanBeProjected(entity) || IsUnderlayEntity(entity),
             KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind, kProjectedWords));

  FBxPathedObject source;
  FBxPathedObject self;
  KX_TRY(KxGetPathedObject(entity, source));
  KX_TRY(GetPathedObject(&self));
  // Compares the documents from which both are seen, not those in which they lie. An edge of a
  // part seen through an occurrence in an assembly matches a sketch of that assembly; the same
  // edge seen directly in its part does not. The first test keeps two null databases from
  // comparing equal.
  KX_REQUIRE(TopDatabaseOf(source) && TopDatabaseOf(source) == TopDatabaseOf(self),
             KxFailBecause(E_FAIL,
                           L"entity is not seen from the document that the sketch is seen "
                           L"from"));

  RDxGeometry2* geometry = nullptr;
  KX_TRY(edit.service->Placement().ProjectObject(*edit.sketch, self.Path(), source, geometry));
  return GetEntityObject(geometry, KX_IID_AND_OUT(result));
}

HRESULT CKxPlacedSketch::AddByProjectingFace(IDispatch* face, IDispatch* point,
                                             SketchEntity** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"point", KxArgumentFault::kNotGiven));
  KxSketchEdit edit;
  FBxPathedObject source;
  KX_TRY(BeginEdit(edit));
  KX_TRY(KxRequirePathedObject(face, source));
  const auto* modeled = source.As<MIxFBxObject>();
  // The object's interface does not settle this; the modeled entity behind it has to be a face.
  KX_REQUIRE(modeled && MIxFACE(modeled->Entity()),
             KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind, L"a face"));

  ZmGePoint3d nearPoint;
  ZmGeMatrix3d placement;
  FBxPath path;
  KX_TRY(KxReadTransient(point, nearPoint));
  KX_TRY(InContext() ? GetContextTransform(placement) : S_OK);
  // The sketch's occurrence path matters only for a face that has a path itself. For a face seen
  // directly, `path` stays null even if the sketch is in a context.
  KX_TRY(source.Path().IsNull() ? S_OK : GetContextPath(path));

  RDxGeometry2* geometry = nullptr;
  // The point is given in the space of the assembly when the sketch is seen through an occurrence,
  // so the inverse transform brings it back to the sketch's own document. With an occurrence moved
  // by 10 along x, a point at x = 12 becomes x = 2.
  KX_TRY(edit.service->Placement().ProjectSilhouette(*edit.sketch, path, source,
                                                     placement.inverse() * nearPoint, geometry));
  return GetEntityObject(geometry, KX_IID_AND_OUT(result));
}

// After S_OK the aligner is not null, which is why callers use it without a test.
HRESULT CKxPlacedSketch::GetAligner(RDxAligner*& aligner) {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  aligner = RDxSketchUtil::SketchAligner(*sketch);
  return aligner ? S_OK : KxFailBecause(E_FAIL, L"the sketch has no placement of its own");
}

// Leaves `path` untouched outside a context, so callers pass a newly constructed one.
HRESULT CKxPlacedSketch::GetContextPath(FBxPath& path) const {
  return InContext() ? Occurrence()->GetPath(&path) : S_OK;
}

HRESULT CKxPlacedSketch::GetInputObject(RDxSketchSource* (RDxAligner::*input)() const,
                                        IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxAligner* aligner = nullptr;
  FBxPath path;
  KX_TRY(GetAligner(aligner));
  KX_TRY(GetContextPath(path));
  const RDxSketchSource* source = (aligner->*input)();
  // S_FALSE with a null result means that the sketch has a placement but this input is not set. It
  // passes a SUCCEEDED test, so a caller must still look at the object.
  return source ? KxGetSourceObject(*Factory(), *source, path, result) : S_FALSE;
}

// A part takes its own work features and sketch geometry however they are seen. Any other path
// must start in the sketch's document.
HRESULT CKxPlacedSketch::ReadInput(IUnknown* entity, FBxPathedObject& input,
                                   std::wstring_view argument) {
  KX_REQUIRE(SUCCEEDED(KxGetPathedObject(entity, input)),
             KxRefuseMissingNode(E_INVALIDARG, entity, argument));
  // Must run before the document checks: a work axis seen through an occurrence is then judged by
  // its own database, while an edge keeps its path and is judged by where that path starts.
  if (!input.As<MIxFBxObject>()) {
    input = input.SeenThrough({});
  }
  const RSeDatabase* own = RSe::DatabaseOf(GetInternalSketch());
  // Just one of these two checks can refuse a given input, depending on whether its path is null,
  // and they fail with different codes.
  KX_REQUIRE(!input.Path().IsNull() || input.Database() == own,
             KxRefuseArgument(E_INVALIDARG, argument, kOtherDocument));
  KX_REQUIRE(input.Path().IsNull() || input.Path().Start() == own,
             KxRefuseArgument(E_FAIL, argument, kOtherDocument));
  return S_OK;
}

HRESULT CKxPlacedSketch::SetAlignment(bool axisIsX, bool reversed) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->Placement().SetSketchAlignment(*edit.sketch, axisIsX, reversed);
}

// Decided by the component that holds the internal sketch, so a part's sketch still counts as the
// part's when it is seen through an occurrence.
bool CKxPlacedSketch::LivesInPart() {
  return KxIsA<RDxPart>(RDxComponentOf(GetInternalSketch()));
}
