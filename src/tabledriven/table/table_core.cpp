/*
 * Reads the document's pending transaction id and compares table stamps with it, turning a
 * mismatch into an error that names the stale object's kind.
 */
#include "tabledriven/table/table_core.h"

#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "objstore/database.h"

std::uint64_t KxCurrentTransactionId(const CCalvoraPvtFactory* factory) {
  RSeDatabase* database = nullptr;
  if (!factory || FAILED(factory->GetDatabase(database)) || !database)
    return 0;
  return database->PendingTransactionId();
}

HRESULT KxRequireCurrent(const KxObject& object, const KxTableStamp& stamp, std::uint64_t now,
                         std::wstring_view kind) {
  // Equality, not order: a stamp of 7 fails at 8, and also at 0, the id without a document.
  if (stamp.IsCurrent(now))
    return S_OK;
  return KxFailByOwnRule(
      object, E_FAIL,
      L"the " + std::wstring(kind) + L" was taken before the table changed: take it again");
}
