#include "apikit/make_object.h"
#include "app/application.h"
#include "app/qstamp_builder.h"
#include "platform/atl/com_bstr.h"

// A file already registered keeps the template that it has.
HRESULT CKxApplication::RegisterqStampTemplate(BSTR fileName, BSTR sourceName) {
  KX_REQUIRE(!BstrView(fileName).empty(), E_INVALIDARG);
  return KxCatchAllocation([&] {
    KxSeedqStampTemplate(std::wstring(BstrView(fileName)), std::wstring(BstrView(sourceName)));
    return S_OK;
  });
}
