/*
 * Implements the sketch-driven pattern's definition in two forms. The live one reads the pattern's
 * state at each call and writes through BeginPatternEdit and the edits interface, so its setters
 * change the model. The transient one only keeps the objects it is given. Copy leads from the
 * first to the second by passing each value from a live getter to a transient setter, so the nulls
 * that the getters allow must be matched with what the setters accept.
 */
#include "features/patterns/sketch_driven/sketch_driven_definition.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "core/held_object.h"
#include "dsgmodel/features/patterns/sketch_driven/sketch_driven_pattern.h"
#include "featsvc/feature_creator.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/base/topology_listing.h"
#include "features/patterns/base/pattern_entities.h"

namespace {

// A value that was never set is a normal answer, S_OK with null, and is kept away from KxHandOut.
HRESULT HandOutHeld(IDispatch* held, IDispatch** value) {
  KX_CLEAR_OUT(value);
  return held ? KxHandOut(held, value) : S_OK;
}

}  // namespace

// The live definition.

HRESULT CKxSketchDrivenPatternDefinition::put_PatternedFeatures(ObjectCollection* features) {
  // The kind of owner is checked before the argument, so on a pattern that is not a part feature
  // even a null collection gives E_NOTIMPL.
  KX_REQUIRE(Owner().IsPartFeature(), E_NOTIMPL);
  KX_REQUIRE(features,
             KxRefuseArgument(E_INVALIDARG, L"PatternedFeatures", KxArgumentFault::kNotGiven));
  return CKxPatternDefinitionBase::put_PatternedFeatures(features);
}

// The operation reaches the host as the client gave it.
HRESULT CKxSketchDrivenPatternDefinition::put_Operation(FeatureOperationEnum operation) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  // Only two operations are accepted, and they become one flag: kNewBodyOperation sends true,
  // kJoinOperation sends false. Any other value must be stopped here, as it would otherwise be
  // sent as false and pass for a join.
  KX_REQUIRE(operation == kJoinOperation || operation == kNewBodyOperation, E_INVALIDARG);
  return edits->SetPatternCreateNewSolids(*pattern, operation == kNewBodyOperation);
}

HRESULT CKxSketchDrivenPatternDefinition::get_BasePoint(IDispatch** point) {
  KX_CLEAR_OUT(point);
  RDxSketchDrivenPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  RDxNode* stored = pattern->GetState(RDxSketchDrivenPattern::kBasePoint);
  // The base point is optional, so its absence is success with null. Compare get_Sketch, where a
  // missing node is an error.
  if (!stored) {
    return S_OK;
  }
  return GetKeptEntity(stored, point);
}

HRESULT CKxSketchDrivenPatternDefinition::put_BasePoint(IDispatch* point) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  // The point is passed on as given, null included; the transient definition, by contrast, refuses
  // null.
  return edits->SetSketchDrivenPatternBasePoint(*pattern, point);
}

HRESULT CKxSketchDrivenPatternDefinition::get_Faces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  RDxSketchDrivenPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const auto* set = KxMetaCast<RDxFaceSet>(pattern->GetState(RDxSketchDrivenPattern::kFaces));
  // Covers both a missing node and one that is not a face set; either way the client sees null and
  // S_OK.
  if (!set) {
    return S_OK;
  }
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(Owner().GetFactory(factory));
  const KxListingRule rule = {.dead = KxDeadReference::kEndsInNone,
                              .occurrence = Owner().Occurrence()};
  return KxListFaceSet(*factory, *set, rule, faces);
}

HRESULT CKxSketchDrivenPatternDefinition::put_Faces(IDispatch* faces) {
  KX_REQUIRE(Owner().IsPartFeature(), E_NOTIMPL);
  KX_REQUIRE(faces, E_FAIL);
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  CComPtr<ObjectCollection> distinct;
  // The client's object is first turned into a collection without repeated faces, and the count is
  // taken from that. An empty one fails with E_FAIL before the pattern's faces are set.
  KX_TRY(KxDistinctFaceCollection(Owner().Factory(), faces, distinct));
  LONG count = 0;
  KX_TRY(distinct->get_Count(&count));
  KX_REQUIRE(count > 0, E_FAIL);
  return edits->SetSketchDrivenPatternFaces(*pattern, distinct);
}

HRESULT CKxSketchDrivenPatternDefinition::Copy(SketchDrivenPatternDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(Owner().GetFactory(factory));
  const CComPtr<CKxTransientSketchDrivenPatternDefinition> made =
      KxNew<CKxTransientSketchDrivenPatternDefinition>(*this);
  KX_REQUIRE(made, E_FAIL);
  // If a step fails in a way that KX_TRY lets through, the half-filled copy is released by its
  // smart pointer and the client keeps the null set at the top.
  KX_TRY(KxOnlyExhaustion([&]() -> HRESULT {
    KX_TRY(made->CopyBaseValues<SketchDrivenPatternDefinition>(*this, *made));
    CComPtr<IDispatch> sketch;
    KX_TRY(get_Sketch(&sketch));
    KX_TRY(made->put_Sketch(sketch));
    CComPtr<IDispatch> point;
    KX_TRY(get_BasePoint(&point));
    // Without this test a pattern that has no base point could not be copied, because the
    // transient setter refuses null. The faces below are guarded for the same reason. The sketch
    // needs no guard, as get_Sketch fails when the pattern stores none.
    if (point) {
      KX_TRY(made->put_BasePoint(point));
    }
    CComPtr<FaceCollection> faces;
    KX_TRY(get_Faces(&faces));
    return faces ? made->put_Faces(faces) : S_OK;
  }()));
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

HRESULT CKxSketchDrivenPatternDefinition::get_Sketch(IDispatch** sketch) {
  KX_CLEAR_OUT(sketch);
  RDxSketchDrivenPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  RDxNode* stored = pattern->GetState(RDxSketchDrivenPattern::kSketch);
  // A pattern of this kind cannot do without its sketch, so a missing one is reported as E_FAIL
  // and also stops Copy.
  KX_REQUIRE(stored, E_FAIL);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(Owner().GetFactory(factory));
  // The sketch is wrapped in the owner's occurrence, so a pattern seen through an occurrence hands
  // out its sketch in that same context.
  return factory->GetObjectFromRefInContext(stored, Owner().Occurrence(), KX_IID_AND_OUT(sketch));
}

HRESULT CKxSketchDrivenPatternDefinition::put_Sketch(IDispatch* sketch) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetSketchDrivenPatternSketch(*pattern, sketch);
}

// The definition in memory.

HRESULT CKxTransientSketchDrivenPatternDefinition::get_BasePoint(IDispatch** point) {
  return HandOutHeld(basePoint_, point);
}

HRESULT CKxTransientSketchDrivenPatternDefinition::put_BasePoint(IDispatch* point) {
  // Null is refused, so a null basePoint_ can only mean that no point was ever set. A refused call
  // leaves the earlier point in place.
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"BasePoint", KxArgumentFault::kNotGiven));
  basePoint_ = point;
  return S_OK;
}

HRESULT CKxTransientSketchDrivenPatternDefinition::get_Faces(FaceCollection** faces) {
  // The faces are held as the object the client gave and asked for the FaceCollection interface
  // only on reading.
  return KxHandOutHeld(*this, faces_, KX_IID_AND_OUT(faces));
}

HRESULT CKxTransientSketchDrivenPatternDefinition::put_Faces(IDispatch* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kNotGiven));
  // Keeps the object without looking inside: neither repeated faces nor an empty collection are
  // dealt with here, unlike in the live setter.
  faces_ = faces;
  return S_OK;
}

HRESULT CKxTransientSketchDrivenPatternDefinition::Copy(SketchDrivenPatternDefinition** copy) {
  // Only a live definition can be copied. The output is still cleared, so the client is left with
  // null beside E_NOTIMPL.
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

HRESULT CKxTransientSketchDrivenPatternDefinition::get_Sketch(IDispatch** sketch) {
  return HandOutHeld(sketch_, sketch);
}

HRESULT CKxTransientSketchDrivenPatternDefinition::put_Sketch(IDispatch* sketch) {
  KX_REQUIRE(sketch, KxRefuseArgument(E_INVALIDARG, L"Sketch", KxArgumentFault::kNotGiven));
  // Only the reference is stored; no pattern exists yet, so whether the object really is a sketch
  // is not checked at this point.
  sketch_ = sketch;
  return S_OK;
}
