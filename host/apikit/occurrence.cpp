#include "apikit/occurrence.h"

#include "apikit/database.h"
#include "apikit/early_return.h"
#include "objpaths/path.h"

HRESULT KxGetOccurrenceAtPath(const FBxPath& path, REFIID iid, void** result) {
  const CComPtr<IKxDatabase> top = KxQueryDocument<IKxDatabase>(path.Start());
  KX_REQUIRE(top, E_FAIL);

  IKxOccurrenceFactory* occurrences = nullptr;
  KX_TRY(top->GetOccurrenceFactory(&occurrences));
  return occurrences->GetOccurrence(path.PassiveOccurrencePath(), iid, result);
}
