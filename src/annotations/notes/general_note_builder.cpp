#include "annotations/notes/general_note_builder.h"

#include "annosvc/annotation_service.h"
#include "annotations/core/plane_references.h"
#include "annotations/core/text/text_composition.h"
#include "annotations/notes/general_note_definitions.h"
#include "annotations/planes/plane_definitions.h"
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
  KxGeneralNoteRecord record;
  // A note on the model lies on the plane that its definition describes.
  if (!values->IsScreenNote()) {
    CKxTransientAnnotationPlaneDefinition* plane = values->StoredPlane();
    KX_REQUIRE(plane, E_INVALIDARG);
    ZmGePlane effective;
    KX_TRY(plane->GetEffectivePlane(effective));
    record.plane = effective;
    record.rotation = plane->Rotation();
    KX_TRY(Kx3daUtil::ReadPlaneReferences(*plane, record.planeReferences));
  }
  if (CKxTransientModelAnnotationText* text = values->MadeText()) {
    KX_TRY(Kx3daUtil::WriteAnnotationText(*text, record.string, false, false));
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
