#include "apikit/database.h"

#include "apikit/document_link.h"
#include "objstore/database.h"

IUnknown* KxDocumentOf(RSeDatabase* database) {
  const auto* link = database ? database->Interfaces().Find<KxDocumentLink>() : nullptr;
  return link ? link->document : nullptr;
}
