/*
 * Answers the properties of a mirror feature for whichever base the template is instantiated over.
 * Reading the plane goes through the feature's definition, while a change opens an edit with
 * BeginPatternEdit and passes the pattern to the edit service. The mirrored objects are collected
 * from the pattern's occurrence nodes instead.
 */
#pragma once

// The members of the mirror over either base, for the files that instantiate it.

#include "apikit/argument_refusal.h"
#include "core/clients_definition.h"
#include "core/factory/private_factory.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/pattern_feature_of.h"
#include "features/patterns/mirror/mirror_feature.h"
#include "idl/enumerators.h"

template <class Base>
HRESULT CKxMirrorFeatureOf<Base>::get_MirrorPlane(IDispatch** plane) {
  KX_CLEAR_OUT(plane);
  CComPtr<MirrorFeatureDefinition> definition;
  // Going through the definition keeps one way of finding the plane, so the feature and its
  // definition give the same answer.
  KX_TRY(this->get_Definition(&definition));
  return definition->get_MirrorPlane(plane);
}

template <class Base>
HRESULT CKxMirrorFeatureOf<Base>::put_MirrorPlane(IDispatch* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"MirrorPlane", KxArgumentFault::kNotGiven));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  // Fills both pointers that the next line dereferences, so it has to succeed first.
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  return edits->SetMirrorPlane(*pattern, plane);
}

// The image holds no node of its own for a solid feature; a surface feature's image is its sheet.
template <class Base>
HRESULT CKxMirrorFeatureOf<Base>::get_MirroredObjects(ObjectsEnumerator** objects) {
  KX_CLEAR_OUT(objects);
  RDxPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  std::vector<RSeFatTransactedRef> taken;
  for (RDxNode* node : pattern->GetAllOccurrenceNodes()) {
    // A node that is no feature is listed itself. For example, such a node, a solid feature and a
    // surface feature with an output body give two entries: the first node and that body.
    const auto* feature = KxMetaCast<RDxFeature>(node);
    if (!feature) {
      taken.emplace_back(node);
    } else if (feature->IsSurfaceFeature() && feature->GetOutputBody()) {
      taken.emplace_back(feature->GetOutputBody());
    }
  }
  KX_REQUIRE(this->Factory(), E_FAIL);
  return this->Factory()->MakeCollectionFromRefs(taken, this->Occurrence(),
                                                 KX_IID_AND_OUT(objects));
}

template <class Base>
HRESULT CKxMirrorFeatureOf<Base>::get_Definition(MirrorFeatureDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(KxFeatureOwner(*this)), definition);
}

template <class Base>
HRESULT CKxMirrorFeatureOf<Base>::put_Definition(MirrorFeatureDefinition* definition) {
  // The argument is checked before the edit begins, so an unusable definition is refused without
  // touching the pattern.
  CKxTransientMirrorFeatureDefinition* given = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, given, L"Definition"));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  KxMirrorRecord record;
  CComPtr<ObjectCollection> features;
  KX_TRY(given->get_PatternedFeatures(&features));
  CComPtr<IDispatch> plane;
  KX_TRY(given->get_MirrorPlane(&plane));
  PatternCreationMethodEnum method = kIdenticalPatternCreation;
  KX_TRY(given->get_CreationMethod(&method));
  FeatureOperationEnum operation = kJoinOperation;
  KX_TRY(given->get_Operation(&operation));
  // Only these two operations can be expressed in the record: new body sets createNewSolids, join
  // leaves it false. Any other operation is refused before RedefineMirror is called.
  KX_REQUIRE(operation == kJoinOperation || operation == kNewBodyOperation, E_INVALIDARG);
  record.inputs.features = features;
  record.inputs.creationMethod = method;
  record.inputs.createNewSolids = operation == kNewBodyOperation;
  record.plane = plane;
  KX_TRY(edits->RedefineMirror(*pattern, record));
  return S_OK;
}
