#include "tabledriven/table/table_core.h"

#include "core/factory/private_factory.h"
#include "objstore/database.h"

std::uint64_t KxCurrentTransactionId(const CCalvoraPvtFactory* factory) {
  RSeDatabase* database = nullptr;
  if (!factory || FAILED(factory->GetDatabase(database)) || !database)
    return 0;
  return database->PendingTransactionId();
}
