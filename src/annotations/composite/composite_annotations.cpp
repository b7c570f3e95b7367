/*
 * Makes composite annotations in two steps. CreateDefinition wraps a primary annotation in a
 * definition object without calling the annotation service; Add reads such a definition back into
 * internal annotations, has the service build the composite and asks the hub for its client
 * object. Both clear the result before they check arguments, so a refused call leaves null there.
 */
#include "annotations/composite/composite_annotations.h"

#include <string>
#include <vector>

#include "annosvc/annotation_service.h"
#include "annotations/composite/composite_annotation.h"
#include "apikit/argument_refusal.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// The id as a string; empty when it is not given or is no string.
std::wstring ClientIdOf(const VARIANT& id) {
  // Automation passes an omitted optional argument as VT_ERROR with DISP_E_PARAMNOTFOUND, so that
  // form counts as no id, just like empty and null.
  if (id.vt == VT_EMPTY || id.vt == VT_NULL ||
      (id.vt == VT_ERROR && id.scode == DISP_E_PARAMNOTFOUND)) {
    return {};
  }
  std::wstring text;
  return SUCCEEDED(KxConvertVariant(id, text)) ? text : std::wstring();
}

}  // namespace

HRESULT CKxModelCompositeAnnotations::Add(ModelCompositeAnnotationDefinition* definition,
                                          VARIANT clientId, ModelCompositeAnnotation** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  IKxAnnotationService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  CComPtr<ModelAnnotation> primary;
  DUx3DAnnotation* base = nullptr;
  std::vector<DUx3DAnnotation*> children;
  KX_TRY(KxReadCompositeDefinition(*definition, primary, base, children));
  DUx3DCompositeAnnotation* composite = nullptr;
  KX_TRY(service->AddCompositeAnnotation(*base, children, ClientIdOf(clientId), L"definition",
                                         composite));
  KX_REQUIRE(composite, E_FAIL);
  // The composite has no occurrence of its own to go by, so it is handed out through the
  // occurrence of its primary annotation and appears in the same context.
  auto* primaryObject = dynamic_cast<CKxModelAnnotationBase*>(KxObject::From(primary));
  KX_REQUIRE(primaryObject, E_FAIL);
  return Hub().GetAnnotationObjectAs(composite, primaryObject->Occurrence(),
                                     KX_IID_AND_OUT(result));
}

HRESULT CKxModelCompositeAnnotations::CreateDefinition(
    ModelAnnotation* primary, VARIANT, ModelCompositeAnnotationDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(primary, KxRefuseArgument(E_INVALIDARG, L"primary", KxArgumentFault::kNotGiven));
  return KxHandOutMade(KxNew<CKxTransientModelCompositeAnnotationDefinition>(Factory(), primary),
                       KX_IID_AND_OUT(result));
}
