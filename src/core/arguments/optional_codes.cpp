#include "core/arguments/optional_codes.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/variant_readers.h"
#include "platform/atl/com_variant.h"

HRESULT KxReadOptionalCode(const VARIANT& value, const KxOptionalCodeRules& rules, LONG& code) {
  if (KxIsMissing(value)) {
    code = rules.fallback;
    return S_OK;
  }
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  if (rules.exactType) {
    KX_REQUIRE(plain.vt == VT_I4,
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongType, L"a code"));
  } else {
    const HRESULT converted = plain.ChangeType(VT_I4);
    if (FAILED(converted)) {
      return KxRefuseArgument(rules.conversionFailurePassed ? converted : E_INVALIDARG, {},
                              KxArgumentFault::kWrongType, L"a code");
    }
  }
  const bool allowed =
      rules.allowed.empty() || std::ranges::find(rules.allowed, plain.lVal) != rules.allowed.end();
  KX_REQUIRE(allowed, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  code = plain.lVal;
  return S_OK;
}
