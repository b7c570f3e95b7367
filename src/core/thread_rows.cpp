#include "core/thread_rows.h"

#include <string>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "objstore/services.h"
#include "topomatch/thread_database.h"

HRESULT KxFindThreadRow(const KxThreadName& name, const NMxThreadRow*& row) {
  row = nullptr;
  const IFxThreadDatabase* threads = KxGetStaticInterface<IFxThreadDatabase>();
  KX_REQUIRE(threads, E_FAIL);

  const auto refused =
      name.internal ? NMxThreadSides::kExternalOnly : NMxThreadSides::kInternalOnly;
  for (const std::wstring_view type : {threads->ResolveThreadType(name.type), name.type}) {
    if (type.empty())
      continue;
    KX_REQUIRE(
        threads->ClassifyThreadType(type) != refused,
        KxFailBecause(E_INVALIDARG, L"the table of threadType \"" + std::wstring(type) +
                                        L"\" holds only " +
                                        (name.internal ? L"external" : L"internal") + L" threads"));
    row = threads->FindThreadRow(type, name.designation, name.threadClass, name.internal);
    if (row)
      return S_OK;
  }
  std::wstring reason = L"designation \"" + std::wstring(name.designation) + L"\"";
  if (!name.threadClass.empty())
    reason += L" of class \"" + std::wstring(name.threadClass) + L"\"";
  reason += L" is no row of the thread table \"" + std::wstring(name.type) + L"\"";
  return KxFailBecause(E_FAIL, reason);
}

HRESULT KxRequireStraightRow(const NMxThreadRow& row) {
  if (row.tapered) {
    return KxFailBecause(E_INVALIDARG,
                         L"designation names a tapered thread, which the tapered makers take");
  }
  return S_OK;
}
