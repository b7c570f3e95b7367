/*
 * Borrows a document's constraint editing service through the factory's document support, and
 * turns a successful borrow that yields no service into E_FAIL.
 */
#include "assembly/base/constraint_edit_service.h"

#include "apikit/document_support.h"
#include "core/factory/private_factory.h"

HRESULT KxGetConstraintEditService(CCalvoraPvtFactory* factory,
                                   IKxConstraintEditService*& service) {
  service = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetConstraintEditService, service));
  return service ? S_OK : E_FAIL;
}
