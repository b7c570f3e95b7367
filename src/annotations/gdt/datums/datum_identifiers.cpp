/*
 * Makes datum identifiers in two stages and answers questions about labels. CreateDefinition fills
 * a transient definition from the intent, plane and position, working out the last two when the
 * intent lies on an annotation and no position is given. The client may change that definition
 * before Add builds the host's identifier from it and returns the hub's object for it.
 */
#include "annotations/gdt/datums/datum_identifiers.h"

#include <string>

#include "annomodel/gdt.h"
#include "annotations/core/lookups.h"
#include "annotations/gdt/datums/datum_identifier_builder.h"
#include "annotations/gdt/datums/datum_identifier_definitions.h"
#include "annotations/gdt/datums/datum_identifier_placement.h"
#include "annotations/gdt/datums/model_datum.h"
#include "apikit/argument_refusal.h"
#include "core/explained_refusal.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_bstr.h"

HRESULT CKxModelDatumIdentifiers::Add(ModelDatumIdentifierDefinition* definition,
                                      ModelDatumIdentifier** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  // Checked before the build, so that no identifier is made that could not be handed back.
  KX_REQUIRE(result, E_INVALIDARG);
  DUx3daDatumIdConstraint* identifier = nullptr;
  KX_TRY(Kx3daUtil::BuildDatumIdentifier(*Factory(), definition, identifier));
  KX_REQUIRE(identifier, E_FAIL);
  return Hub().GetAnnotationObjectAs(identifier, nullptr, KX_IID_AND_OUT(result));
}

// Without a position, an identifier of an annotation stands next to it, on its plane.
HRESULT CKxModelDatumIdentifiers::CreateDefinition(GeometryIntent* intent,
                                                   AnnotationPlaneDefinition* plane,
                                                   IDispatch* position,
                                                   ModelDatumIdentifierDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(result, E_INVALIDARG);
  const CComPtr<CKxTransientModelDatumIdentifierDefinition> definition =
      KxNew<CKxTransientModelDatumIdentifierDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // The intent is set first, so one that the definition refuses ends the call before its geometry
  // is asked for below.
  KX_REQUIRE(SUCCEEDED(definition->put_Intent(intent)),
             KxExplainRefusal(E_INVALIDARG, L"intent", KxArgumentFault::kWrongKind));
  CComPtr<AnnotationPlaneDefinition> lying = plane;
  CComPtr<IDispatch> placed = position;
  // A given position skips this whole step: the geometry is not looked at and the caller's plane
  // is kept.
  if (!placed) {
    CComPtr<IDispatch> geometry;
    KX_TRY(intent->get_Geometry(&geometry));
    CComPtr<ModelAnnotation> annotation;
    if (geometry && SUCCEEDED(geometry->QueryInterface(KX_IID_AND_OUT(&annotation)))) {
      // The annotation's plane takes the place of the caller's, even when one was given, because
      // the position is worked out on it.
      KX_TRY(Kx3daUtil::GetAnnotationPlaneDefinitionOf(annotation, lying));
      KX_TRY(Kx3daUtil::PlaceDatumIdentifierAtAnnotation(*Factory(), lying, annotation, placed));
    }
  }
  // The position is still null here when none was given and the geometry is no annotation; the
  // definition's setter then decides whether to take it.
  KX_REQUIRE(SUCCEEDED(definition->put_Position(placed)),
             KxExplainRefusal(E_INVALIDARG, L"position", KxArgumentFault::kWrongKind));
  KX_REQUIRE(SUCCEEDED(definition->put_AnnotationPlaneDefinition(lying)),
             KxExplainRefusal(KxNameRefusal(E_INVALIDARG, L"plane"), L"plane",
                              KxArgumentFault::kWrongKind));
  return KxHandOut(definition, result);
}

// The label that the datums give a new datum.
HRESULT CKxModelDatumIdentifiers::get_NextLabel(BSTR* label) {
  KX_CLEAR_OUT(label);
  // Labels belong to datums, not to identifiers, so the datum collection is asked.
  const CComPtr<CKxModelDatums> datums = Hub().Datums();
  KX_REQUIRE(datums, E_FAIL);
  return datums->GetNextDatumLabel(label);
}

HRESULT CKxModelDatumIdentifiers::get_ExcludedLabelCharacters(BSTR* characters) {
  KX_CLEAR_OUT(characters);
  KX_REQUIRE(characters, E_INVALIDARG);
  RDxComplexTemplate* component = nullptr;
  // The component is not used further; fetching it makes the call fail when the hub cannot give
  // one.
  KX_TRY(Hub().GetComponent(component));
  std::wstring joined;
  for (const std::wstring& excluded : DUx3daExcludedDatumCharacters()) {
    // The comma goes before each entry but the first: A, B and C give "A,B,C", and no entries give
    // an empty string.
    joined += joined.empty() ? excluded : L"," + excluded;
  }
  return CopyToBstr(joined, characters);
}
