#include "core/factory/application_factory.h"

#include "apikit/application.h"
#include "apikit/document_support.h"
#include "core/thread_rows.h"
#include "features/placed/thread/thread_info.h"

HRESULT CApplicationCalvoraPvtFactory::BindApplication(bool fullHost, IUnknown* application) {
  return Bind(fullHost, application, fullHost ? IidOf<IKxApplication>() : IidOf<IKxReducedHost>());
}

HRESULT CApplicationCalvoraPvtFactory::CreateThreadInfo(
    VARIANT_BOOL internal, VARIANT_BOOL fullLength, const wchar_t* type, const wchar_t* designation,
    const wchar_t* threadClass, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(type && designation, E_INVALIDARG);

  const NMxThreadRow* row = nullptr;
  KX_TRY(KxFindThreadRow(
      {type, designation, threadClass ? threadClass : L"", internal != VARIANT_FALSE}, row));
  std::unique_ptr<NMxThreadInfo> record = NMxThreadInfo::make(*row, fullLength != VARIANT_FALSE);
  KX_REQUIRE(record, E_FAIL);
  switch (record->GetKind()) {
    case NMxThreadInfo::kStraight:
      return KxCreateAs<CKxStandardThreadInfo>(iid, result, this, std::move(record), false);
    case NMxThreadInfo::kTapered:
      return KxCreateAs<CKxTaperedThreadInfo>(iid, result, this, std::move(record));
    default:
      return S_OK;
  }
}

HRESULT CApplicationCalvoraPvtFactory::ResetApplication() {
  Unbind();
  return S_OK;
}

HRESULT CApplicationCalvoraPvtFactory::InternalQueryInterface(REFIID iid, void** result) {
  if (KxOffer<_IKxApplicationCalvoraPvtFactory>(this, iid, result))
    return S_OK;
  return KxBoundFactory::InternalQueryInterface(iid, result);
}
