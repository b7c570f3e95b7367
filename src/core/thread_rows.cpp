#include "core/thread_rows.h"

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
    KX_REQUIRE(threads->ClassifyThreadType(type) != refused, E_INVALIDARG);
    row = threads->FindThreadRow(type, name.designation, name.threadClass, name.internal);
    if (row)
      return S_OK;
  }
  return E_FAIL;
}

HRESULT KxRequireStraightRow(const NMxThreadRow& row) {
  if (row.tapered) {
    return KxFailBecause(E_INVALIDARG,
                         L"designation names a tapered thread, which the tapered makers take");
  }
  return S_OK;
}
