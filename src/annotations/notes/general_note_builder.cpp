#include "annotations/notes/general_note_builder.h"

#include "annosvc/annotation_service.h"
#include "annotations/core/waiting.h"
#include "annotations/notes/general_note_definitions.h"
#include "core/factory/private_factory.h"
#include "paramcore/complex_template.h"

namespace {

// A made note's definition is read through a copy, so that both kinds are read alike.
HRESULT ReadDefinition(CCalvoraPvtFactory& factory, ModelGeneralNoteDefinition* definition,
                       CComPtr<CKxTransientModelGeneralNoteDefinition>& transient) {
  KxObject* object = KxObject::From(definition);
  transient = dynamic_cast<CKxTransientModelGeneralNoteDefinition*>(object);
  if (transient) {
    return S_OK;
  }
  auto* made = dynamic_cast<CKxModelGeneralNoteDefinition*>(object);
  KX_REQUIRE(made, E_INVALIDARG);
  transient = KxNew<CKxTransientModelGeneralNoteDefinition>(&factory);
  KX_REQUIRE(transient, E_OUTOFMEMORY);
  return made->CopyTo(*transient);
}

}  // namespace

namespace Kx3daUtil {

HRESULT BuildGeneralNote(CCalvoraPvtFactory& factory, ModelGeneralNoteDefinition* definition,
                         DUx3daGeneralNoteConstraint*& note) {
  KX_REQUIRE(definition, E_INVALIDARG);
  CComPtr<CKxTransientModelGeneralNoteDefinition> values;
  KX_TRY(ReadDefinition(factory, definition, values));
  // A note on the model needs the plane that it lies on.
  if (!values->IsScreenNote()) {
    return KxNotYetAvailable(kAnnotationPlanes);
  }
  KxGeneralNoteRecord record;
  if (CKxTransientModelAnnotationText* text = values->MadeText()) {
    KX_TRY(text->ReadState(record.string));
  }
  record.quadrant = KxScreenQuadrantOf(values->ScreenPosition());

  IKxAnnotationService* service = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  if (note) {
    return service->EditGeneralNote(*note, record);
  }
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  return service->AddGeneralNote(*component, record, note);
}

}  // namespace Kx3daUtil
