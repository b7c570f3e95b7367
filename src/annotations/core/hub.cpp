/*
 * Gathers the 3D annotations of the document's root component and hands them to clients as API
 * objects, together with the collections for each kind of annotation. Listing runs from
 * GetComponent through CollectAnnotations, where IsListed drops what clients do not see on its
 * own, to CollectAnnotationsOfClass, which narrows the list by kind. Wrapping goes through
 * GetOrCreateAnnotationObject, whose table `annotations_` keeps one object for each pair of
 * annotation and occurrence. The collections are children of the hub, obtained through GetOrCreate
 * when asked for. Plane definitions are made afresh on every call and are not kept by the hub.
 */
#include "annotations/core/hub.h"

#include <string>
#include <vector>

#include "annomodel/tolerances.h"
#include "annotations/composite/composite_annotations.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/annotation_kinds.h"
#include "annotations/gdt/datums/datum_identifiers.h"
#include "annotations/gdt/datums/model_datum.h"
#include "annotations/gdt/dimensions/model_dimensions.h"
#include "annotations/gdt/fcf/frames.h"
#include "annotations/gdt/notes/general_profile_notes.h"
#include "annotations/gdt/notes/hole_thread_note.h"
#include "annotations/notes/general_notes.h"
#include "annotations/notes/leader_notes.h"
#include "annotations/planes/plane_candidates.h"
#include "annotations/planes/plane_definitions.h"
#include "annotations/symbols/surface_texture_symbol.h"
#include "annotations/welding/welding_symbol.h"
#include "apikit/argument_refusal.h"
#include "core/arguments/variants.h"
#include "core/browser_name.h"
#include "core/enumerators/enumerator.h"
#include "core/factory/private_factory.h"
#include "paramcore/complex_template.h"

namespace {

using CKxAnnotationPlaneDefinitionsEnum =
    CKxNewEnumT<AnnotationPlaneDefinitionsEnumerator, AnnotationPlaneDefinition,
                kAnnotationPlaneDefinitionsEnumeratorObject>;

// The kinds that the all-dimensions selector gathers, in this order.
constexpr LONG kDimensionKinds[] = {
    kLinearModelDimensionObject,
    kRadiusModelDimensionObject,
    kDiameterModelDimensionObject,
    kAngularModelDimensionObject,
};

// Decides what the hub's lists contain. An annotation without an entry among the known kinds is
// left out first, so a listed annotation had a kind for GetOrCreateAnnotationObject to make an
// object from.
bool IsListed(const DUx3DAnnotation& annotation) {
  if (!KxFindAnnotationKind(annotation)) {
    return false;
  }
  // A member of a composite is shown by the composite, unless its own frame stays hidden.
  if (annotation.IsCompositeMember()) {
    // A member without a top feature is left out as well. Only a member whose top feature exists
    // and is hidden in the browser goes on to the symbol test below.
    const auto* top = annotation.GetTopFeature();
    if (!top || top->IsBrowserVisible()) {
      return false;
    }
  }
  // The cast gives null for an annotation that is no symbol, and such an annotation is listed. A
  // symbol is listed unless it stands in a general note's text.
  const auto* symbol = KxMetaCast<DUx3DSymbol>(&annotation);
  return !symbol || !symbol->IsUnderGeneralNote();
}

}  // namespace

// Success promises both a component and its fragment, which is why CollectAnnotations dereferences
// them without a further test. The component is borrowed, so the caller does not release it.
HRESULT CKxModelAnnotations::GetComponent(RDxComplexTemplate*& component) {
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  return component && component->GetFragment() ? S_OK : E_FAIL;
}

// The list is built anew from the fragment on each call, in the fragment's order. It is emptied
// before anything can fail, so a failure never leaves entries of an earlier call. The entries are
// plain pointers that keep no annotation alive.
HRESULT CKxModelAnnotations::CollectAnnotations(std::vector<DUx3DAnnotation*>& annotations) {
  annotations.clear();
  RDxComplexTemplate* component = nullptr;
  KX_TRY(GetComponent(component));
  for (DUx3DAnnotation* annotation : DUx3DAnnotationsOf(*component->GetFragment())) {
    if (IsListed(*annotation)) {
      annotations.push_back(annotation);
    }
  }
  return S_OK;
}

// Appends to `annotations` without clearing it, unlike CollectAnnotations, so a caller can add up
// several selectors in one vector. A failure to collect is answered with E_FAIL, whatever its
// cause, before anything is appended.
HRESULT CKxModelAnnotations::CollectAnnotationsOfClass(std::vector<DUx3DAnnotation*>& annotations,
                                                       LONG selector) {
  std::vector<DUx3DAnnotation*> every;
  KX_REQUIRE(SUCCEEDED(CollectAnnotations(every)), E_FAIL);
  if (selector == kEveryAnnotationSelector) {
    annotations.insert(annotations.end(), every.begin(), every.end());
    return S_OK;
  }
  // Each call walks the whole list once and keeps its order within the kind.
  const auto gather = [&](LONG kind) {
    for (DUx3DAnnotation* annotation : every) {
      if (annotation->GetTypeCode() == kind) {
        annotations.push_back(annotation);
      }
    }
  };
  // One pass for each kind groups the result by kind rather than by place in the fragment: a
  // diameter, a linear and a radius dimension, met in that order, come out as linear, radius,
  // diameter.
  if (selector == kEveryDimensionSelector) {
    for (const LONG kind : kDimensionKinds) {
      gather(kind);
    }
  } else {
    // Any other selector is compared with the type codes directly; one that matches no annotation
    // adds nothing and still succeeds.
    gather(selector);
  }
  return S_OK;
}

// The same annotation seen through two occurrences gets two objects, while asking twice with the
// same occurrence finds the first object again as long as the table has it. `object` is released
// at the start, so it is null after every failure.
HRESULT CKxModelAnnotations::GetOrCreateAnnotationObject(DUx3DAnnotation* annotation,
                                                         IKxComponentOccurrence* occurrence,
                                                         CComPtr<CKxModelAnnotationBase>& object) {
  object.Release();
  KX_REQUIRE(annotation, E_INVALIDARG);
  // A null occurrence is part of the key like any other; WrapItem asks with one.
  const KxRefContextKey key{RSeFatTransactedRef(annotation), occurrence};
  object = annotations_.Find(key);
  if (object) {
    return S_OK;
  }
  const KxAnnotationKind* kind = KxFindAnnotationKind(*annotation);
  KX_REQUIRE(kind, E_OUTOFMEMORY);
  CComPtr<CKxModelAnnotationBase> made;
  KX_TRY(kind->make(*this, *annotation, occurrence, made));
  // The caller receives what Insert returns rather than `made`, so that it holds the object the
  // table answers with; null from Insert is reported as exhausted memory.
  object = annotations_.Insert(key, made);
  return object ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxModelAnnotations::GetAnnotationObjectAs(DUx3DAnnotation* annotation,
                                                   IKxComponentOccurrence* occurrence, REFIID iid,
                                                   void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxModelAnnotationBase> object;
  KX_TRY(GetOrCreateAnnotationObject(annotation, occurrence, object));
  return KxHandOut(object, iid, result);
}

// Pairs the browser's label with the annotation's own name. A label that cannot be read becomes an
// empty string, so the lookup of names does not fail over it.
KxItemNames CKxModelAnnotations::NamesOfAnnotation(DUx3DAnnotation* const& annotation) {
  std::wstring label;
  return {SUCCEEDED(KxGetBrowserName(annotation, label)) ? label : std::wstring(),
          annotation->GetName()};
}

// Nothing is cached between calls, so an annotation added or hidden since the last call is
// reflected in the next one.
HRESULT CKxModelAnnotations::ListItems(Entries& annotations) {
  return CollectAnnotations(annotations);
}

HRESULT CKxModelAnnotations::WrapItem(DUx3DAnnotation* const& annotation,
                                      ModelAnnotation** result) {
  return GetAnnotationObjectAs(annotation, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxModelAnnotations::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelAnnotations::get_FeatureControlFrames(ModelFeatureControlFrames** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(featureControlFrames_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelAnnotations::get_SurfaceTextureSymbols(ModelSurfaceTextureSymbols** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(surfaceTextureSymbols_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelAnnotations::get_ModelDimensions(ModelDimensions** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(modelDimensions_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

// Gives the object itself rather than an interface, for use by other code of the program. It can
// be null, so callers test it first.
CComPtr<CKxLinearModelDimensions> CKxModelAnnotations::LinearDimensions() {
  return linearDimensions_.GetOrCreate(*this);
}

CComPtr<CKxAngularModelDimensions> CKxModelAnnotations::AngularDimensions() {
  return angularDimensions_.GetOrCreate(*this);
}

CComPtr<CKxDiameterModelDimensions> CKxModelAnnotations::DiameterDimensions() {
  return diameterDimensions_.GetOrCreate(*this);
}

CComPtr<CKxRadiusModelDimensions> CKxModelAnnotations::RadiusDimensions() {
  return radiusDimensions_.GetOrCreate(*this);
}

HRESULT CKxModelAnnotations::get_HoleThreadNotes(ModelHoleThreadNotes** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(holeThreadNotes_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelAnnotations::get_LeaderNotes(ModelLeaderNotes** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(leaderNotes_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelAnnotations::get_DatumIdentifiers(ModelDatumIdentifiers** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(datumIdentifiers_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

// One definition for each plane that the plane finder proposes, in its order.
HRESULT CKxModelAnnotations::CreateAnnotationPlaneDefinitions(
    LONG annotationType, IDispatch* geometry, VARIANT secondGeometry, VARIANT thirdGeometry,
    VARIANT xDirection, AnnotationPlaneDefinitionsEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(geometry, KxRefuseArgument(E_INVALIDARG, L"geometry", KxArgumentFault::kNotGiven));
  CComPtr<IDispatch> second;
  CComPtr<IDispatch> third;
  CComPtr<IDispatch> direction;
  // The optional arguments are all read before the finder runs, so one that cannot be read ends
  // the call without a search.
  KX_TRY(KxReadOptional(secondGeometry, second));
  KX_TRY(KxReadOptional(thirdGeometry, third));
  KX_TRY(KxReadOptional(xDirection, direction));
  std::vector<KxAnnotationPlaneCandidate> candidates;
  KX_TRY(Kx3daUtil::GetCandidateAnnotationPlanes(Factory(), annotationType, geometry, second, third,
                                                 candidates));
  std::vector<CComPtr<AnnotationPlaneDefinition>> definitions;
  for (const KxAnnotationPlaneCandidate& candidate : candidates) {
    const CComPtr<CKxTransientAnnotationPlaneDefinition> definition =
        KxNew<CKxTransientAnnotationPlaneDefinition>(Factory());
    if (definition) {
      // The definitions share the type, the geometries and the direction, and differ in the
      // candidate's id and plane: three candidates for one face and one edge give three
      // definitions that name the same face and edge.
      definition->FillFromCandidate(annotationType, candidate.id, geometry, second, third,
                                    direction, candidate.plane);
      definitions.emplace_back(definition);
    }
  }
  return KxCreate<CKxAnnotationPlaneDefinitionsEnum>(result, definitions);
}

// A face that is not planar, or any other object, gives no definition.
HRESULT CKxModelAnnotations::CreateAnnotationPlaneDefinition(IDispatch* planarEntity,
                                                             VARIANT xDirection,
                                                             AnnotationPlaneDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(planarEntity,
             KxRefuseArgument(E_INVALIDARG, L"planarEntity", KxArgumentFault::kNotGiven));
  CComPtr<IDispatch> direction;
  KX_TRY(KxReadOptional(xDirection, direction));
  const CComPtr<CKxTransientAnnotationPlaneDefinition> definition =
      KxNew<CKxTransientAnnotationPlaneDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // Whether the entity can carry a plane is decided in here. On refusal the new definition is
  // dropped with its last reference and the client's pointer stays null.
  KX_TRY(definition->FillFromGeometry(planarEntity, direction));
  return KxHandOut(definition, result);
}

HRESULT CKxModelAnnotations::get_CompositeAnnotations(ModelCompositeAnnotations** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(compositeAnnotations_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelAnnotations::get_GeneralNotes(ModelGeneralNotes** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxModelGeneralNotes> notes = generalNotes_.GetOrCreate(*this);
  KX_REQUIRE(notes, E_INVALIDARG);
  return KxHandOut(notes, result);
}

HRESULT CKxModelAnnotations::get_GeneralProfileNotes(ModelGeneralProfileNotes** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(generalProfileNotes_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelAnnotations::get_Datums(ModelDatums** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Datums(), KX_IID_AND_OUT(result));
}

// get_Datums and GetDatumObject both come through here, so they work on the same collection.
CComPtr<CKxModelDatums> CKxModelAnnotations::Datums() {
  return datums_.GetOrCreate(*this);
}

// The datum's object comes from the datums collection instead of the hub's own table, so the
// collection must exist before the call is passed on.
HRESULT CKxModelAnnotations::GetDatumObject(DUx3daDatumCollector* datum,
                                            IKxComponentOccurrence* occurrence,
                                            ModelDatum** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(datum, E_INVALIDARG);
  const CComPtr<CKxModelDatums> datums = Datums();
  KX_REQUIRE(datums, E_FAIL);
  return datums->GetDatumObject(datum, occurrence, result);
}

HRESULT CKxModelAnnotations::get_WeldingSymbols(ModelWeldingSymbols** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(weldingSymbols_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

// The factory fills `kept`, and its failure is passed on unchanged to the caller.
HRESULT KxGetModelAnnotations(CCalvoraPvtFactory& factory, CComPtr<CKxModelAnnotations>& kept) {
  return factory.PerRepresentation(kept);
}
