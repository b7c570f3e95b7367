#include "apikit/database.h"

#include "objstore/database.h"

IUnknown* KxDocumentOf(const RSeDatabase* database) {
  return database ? database->GetOwner() : nullptr;
}
