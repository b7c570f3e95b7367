#include "tabledriven/options/factory_options.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/services.h"
#include "tablemodel/family_table.h"
#include "tablemodel/model_states.h"
#include "tablesvc/table_service.h"

namespace {

constexpr std::uint32_t kStoredPrimaryFromRow = 0;
constexpr std::uint32_t kStoredPrimaryCustom = 1;
constexpr std::uint32_t kStoredSecondaryFollows = 2;
constexpr std::uint32_t kStoredSecondaryNumbered = 3;
constexpr std::uint32_t kStoredSecondaryCustom = 4;

constexpr LONG kUnbounded = 0x7FFFFFFF;

}  // namespace

void CKxFactoryOptions::BindOnce(RSeIDed* table) {
  if (bound_)
    return;
  table_ = RSeFatTransactedRef(table);
  bound_ = true;
}

HRESULT CKxFactoryOptions::GetNamingScheme(RDxNamingScheme*& scheme) const {
  scheme = nullptr;
  if (auto* table = table_.As<RDxDeselTable>())
    scheme = table->GetNamingScheme();
  else if (auto* family = table_.As<RDxFamilyTable>())
    scheme = family->GetNamingScheme();
  KX_REQUIRE(scheme || !table_.IsDeleted(), KxFailGoneOf(table_));
  return scheme ? S_OK : E_FAIL;
}

bool CKxFactoryOptions::CanEditPrimaryNumbering() {
  PrimaryNamingModeEnum mode{};
  if (FAILED(get_PrimaryMode(&mode)))
    return true;
  RDxNamingScheme* scheme = nullptr;
  return mode == kPrimaryNamingCustom && SUCCEEDED(GetNamingScheme(scheme)) &&
         scheme->primaryNumbered;
}

bool CKxFactoryOptions::CanEditSecondaryNumbering() {
  SecondaryNamingModeEnum mode{};
  RDxNamingScheme* scheme = nullptr;
  if (FAILED(get_SecondaryMode(&mode)) || FAILED(GetNamingScheme(scheme)))
    return true;
  return mode != kSecondaryNamingFollowsPrimary && scheme->secondaryNumbered;
}

HRESULT CKxFactoryOptions::Apply() {
  IKxTableService* service = nullptr;
  KX_TRY(KxGetTableService(Factory(), service));
  if (auto* family = table_.As<RDxFamilyTable>())
    return service->ApplyFamilyNamingScheme(*family);
  auto* table = table_.As<RDxDeselTable>();
  KX_REQUIRE(table, E_FAIL);
  return service->ApplyNamingScheme(*table);
}

HRESULT CKxFactoryOptions::get_PrimaryNumbered(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  return KxGetFlag(scheme->primaryNumbered != 0, result);
}

HRESULT CKxFactoryOptions::put_PrimaryNumbered(VARIANT_BOOL value) {
  PrimaryNamingModeEnum mode{};
  KX_TRY(get_PrimaryMode(&mode));
  if (mode == kPrimaryNamingFromRow)
    return S_OK;
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  SecondaryNamingModeEnum secondary{};
  if (SUCCEEDED(get_SecondaryMode(&secondary)) && secondary == kSecondaryNamingFollowsPrimary) {
    if (value != VARIANT_FALSE) {
      scheme->primaryNumbered = 1;
      return S_OK;
    }
    scheme->secondaryMode = kStoredSecondaryNumbered;
    scheme->secondaryNumbered = 1;
    scheme->primaryNumbered = 0;
    return S_OK;
  }
  scheme->primaryNumbered = value != VARIANT_FALSE ? 1 : 0;
  return S_OK;
}

HRESULT CKxFactoryOptions::GetNumber(std::uint32_t RDxNamingScheme::*field, LONG* result) const {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  *result = static_cast<LONG>(scheme->*field);
  return S_OK;
}

HRESULT CKxFactoryOptions::GetText(std::wstring RDxNamingScheme::*field, BSTR* result) const {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  return CopyToBstr(scheme->*field, result);
}

HRESULT CKxFactoryOptions::PutText(bool editable, std::wstring RDxNamingScheme::*field,
                                   BSTR value) const {
  if (!editable)
    return S_OK;
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  scheme->*field = BstrView(value);
  return S_OK;
}

// A guarded setter asks its guard before it looks at the value.
HRESULT CKxFactoryOptions::PutNumber(bool editable, std::uint32_t RDxNamingScheme::*field,
                                     LONG value, LONG highest) const {
  if (!editable)
    return S_OK;
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  KX_REQUIRE(value >= 1 && value <= highest,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                              L"1 to " + std::to_wstring(highest)));
  scheme->*field = static_cast<std::uint32_t>(value);
  return S_OK;
}

HRESULT CKxFactoryOptions::get_SecondaryDigits(LONG* result) {
  return GetNumber(&RDxNamingScheme::secondaryDigits, result);
}

HRESULT CKxFactoryOptions::put_SecondaryDigits(LONG value) {
  return PutNumber(CanEditSecondaryNumbering(), &RDxNamingScheme::secondaryDigits, value, 9);
}

HRESULT CKxFactoryOptions::get_SecondaryStart(LONG* result) {
  return GetNumber(&RDxNamingScheme::secondaryStart, result);
}

HRESULT CKxFactoryOptions::put_SecondaryStart(LONG value) {
  return PutNumber(CanEditSecondaryNumbering(), &RDxNamingScheme::secondaryStart, value,
                   kUnbounded);
}

HRESULT CKxFactoryOptions::get_SecondaryIncrement(LONG* result) {
  return GetNumber(&RDxNamingScheme::secondaryIncrement, result);
}

HRESULT CKxFactoryOptions::put_SecondaryIncrement(LONG value) {
  return PutNumber(CanEditSecondaryNumbering(), &RDxNamingScheme::secondaryIncrement, value,
                   kUnbounded);
}

HRESULT CKxFactoryOptions::get_PrimaryDigits(LONG* result) {
  return GetNumber(&RDxNamingScheme::primaryDigits, result);
}

HRESULT CKxFactoryOptions::put_PrimaryDigits(LONG value) {
  return PutNumber(CanEditPrimaryNumbering(), &RDxNamingScheme::primaryDigits, value, 9);
}

HRESULT CKxFactoryOptions::get_PrimaryStart(LONG* result) {
  return GetNumber(&RDxNamingScheme::primaryStart, result);
}

HRESULT CKxFactoryOptions::put_PrimaryStart(LONG value) {
  return PutNumber(CanEditPrimaryNumbering(), &RDxNamingScheme::primaryStart, value, kUnbounded);
}

HRESULT CKxFactoryOptions::get_PrimaryIncrement(LONG* result) {
  return GetNumber(&RDxNamingScheme::primaryIncrement, result);
}

HRESULT CKxFactoryOptions::put_PrimaryIncrement(LONG value) {
  return PutNumber(CanEditPrimaryNumbering(), &RDxNamingScheme::primaryIncrement, value,
                   kUnbounded);
}

HRESULT CKxFactoryOptions::get_SecondaryText(BSTR* result) {
  return GetText(&RDxNamingScheme::secondaryText, result);
}

HRESULT CKxFactoryOptions::put_SecondaryText(BSTR value) {
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  return PutText(CanEditSecondaryNumbering(), &RDxNamingScheme::secondaryText, value);
}

HRESULT CKxFactoryOptions::get_SecondaryCustomText(BSTR* result) {
  return GetText(&RDxNamingScheme::secondaryCustomText, result);
}

HRESULT CKxFactoryOptions::put_SecondaryCustomText(BSTR value) {
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  return PutText(scheme->secondaryMode == kStoredSecondaryCustom,
                 &RDxNamingScheme::secondaryCustomText, value);
}

HRESULT CKxFactoryOptions::get_SecondaryMode(SecondaryNamingModeEnum* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  switch (scheme->secondaryMode) {
    case kStoredSecondaryFollows:
      *result = kSecondaryNamingFollowsPrimary;
      return S_OK;
    case kStoredSecondaryNumbered:
      *result = kSecondaryNamingNumbered;
      return S_OK;
    case kStoredSecondaryCustom:
      *result = kSecondaryNamingCustom;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT CKxFactoryOptions::put_SecondaryMode(SecondaryNamingModeEnum value) {
  PrimaryNamingModeEnum primary{};
  if (SUCCEEDED(get_PrimaryMode(&primary)) && primary == kPrimaryNamingFromRow &&
      value == kSecondaryNamingFollowsPrimary) {
    return KxFailBecause(E_FAIL, L"names taken from a row have no numbers to follow");
  }
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  switch (value) {
    case kSecondaryNamingFollowsPrimary:
      KX_REQUIRE(scheme->primaryNumbered,
                 KxFailBecause(E_INVALIDARG, L"the primary names are not numbered to follow"));
      scheme->secondaryMode = kStoredSecondaryFollows;
      return S_OK;
    case kSecondaryNamingNumbered:
      scheme->secondaryMode = kStoredSecondaryNumbered;
      scheme->secondaryNumbered = 1;
      return S_OK;
    case kSecondaryNamingCustom:
      scheme->secondaryMode = kStoredSecondaryCustom;
      scheme->secondaryNumbered = 1;
      return S_OK;
    default:
      return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode);
  }
}

HRESULT CKxFactoryOptions::get_PrimaryText(BSTR* result) {
  return GetText(&RDxNamingScheme::primaryText, result);
}

HRESULT CKxFactoryOptions::put_PrimaryText(BSTR value) {
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  return PutText(CanEditPrimaryNumbering(), &RDxNamingScheme::primaryText, value);
}

HRESULT CKxFactoryOptions::get_PrimaryCustomText(BSTR* result) {
  return GetText(&RDxNamingScheme::primaryCustomText, result);
}

HRESULT CKxFactoryOptions::put_PrimaryCustomText(BSTR value) {
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  PrimaryNamingModeEnum mode{};
  KX_TRY(get_PrimaryMode(&mode));
  return PutText(mode == kPrimaryNamingCustom, &RDxNamingScheme::primaryCustomText, value);
}

HRESULT CKxFactoryOptions::get_PrimaryMode(PrimaryNamingModeEnum* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  switch (scheme->primaryMode) {
    case kStoredPrimaryFromRow:
      *result = kPrimaryNamingFromRow;
      return S_OK;
    case kStoredPrimaryCustom:
      *result = kPrimaryNamingCustom;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT CKxFactoryOptions::put_PrimaryMode(PrimaryNamingModeEnum value) {
  KX_REQUIRE(value == kPrimaryNamingFromRow || value == kPrimaryNamingCustom,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  RDxNamingScheme* scheme = nullptr;
  KX_TRY(GetNamingScheme(scheme));
  scheme->primaryMode =
      value == kPrimaryNamingFromRow ? kStoredPrimaryFromRow : kStoredPrimaryCustom;
  return S_OK;
}

CComPtr<CKxFactoryOptions> KxGetFactoryOptions(CCalvoraPvtFactory& factory, RSeIDed* table) {
  CComPtr<CKxFactoryOptions> options = factory.PerDocument<CKxFactoryOptions>();
  if (options)
    options->BindOnce(table);
  return options;
}
