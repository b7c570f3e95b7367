/*
 * Sets the visibility of an annotation through the document's annotation service, using the
 * occurrence path to say where it applies.
 */
#include "core/model/annotation_view.h"

#include "annosvc/annotation_service.h"
#include "apikit/document_support.h"
#include "apikit/early_return.h"
#include "apikit/occurrence.h"
#include "core/arguments/objects.h"
#include "objpaths/pathed_object.h"

namespace {

// The occurrences through which `occurrence` shows what its component holds.
HRESULT GetPassiveOccurrencePath(IKxComponentOccurrence* occurrence, RDxPassiveOccPath& path) {
  // Without an occurrence the path stays empty, which stands for the annotation's own part.
  path = {};
  if (!occurrence) {
    return S_OK;
  }
  FBxPathedObject pathed;
  KX_TRY(KxRequirePathedObject(occurrence, pathed));
  KX_REQUIRE(!pathed.Path().IsNull(), E_FAIL);
  path = pathed.Path().PassiveOccurrencePath();
  return S_OK;
}

}  // namespace

HRESULT KxSetObjectViewState(_IKxTarvelonDocumentSupport& document,
                             IKxComponentOccurrence* occurrence, RSeIDed* object, bool visible) {
  IKxAnnotationService* service = nullptr;
  KX_TRY(document.GetAnnotationService(&service));
  KX_REQUIRE(service, E_FAIL);
  RDxPassiveOccPath path;
  KX_TRY(GetPassiveOccurrencePath(occurrence, path));
  // Tested only after the service and the path, so a missing service or an unusable occurrence
  // fails even when there is no object to change.
  if (!object) {
    return S_OK;
  }
  auto* annotation = KxMetaCast<DUx3DAnnotation>(object);
  // An object that is not a `DUx3DAnnotation` is refused as a bad argument.
  KX_REQUIRE(annotation, E_INVALIDARG);
  return service->SetViewState(*annotation, path, visible);
}
