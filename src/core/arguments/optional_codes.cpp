#include "core/arguments/optional_codes.h"

#include <algorithm>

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
    KX_REQUIRE(plain.vt == VT_I4, E_INVALIDARG);
  } else {
    const HRESULT converted = plain.ChangeType(VT_I4);
    if (FAILED(converted)) {
      return rules.conversionFailurePassed ? converted : E_INVALIDARG;
    }
  }
  const bool allowed =
      rules.allowed.empty() || std::ranges::find(rules.allowed, plain.lVal) != rules.allowed.end();
  KX_REQUIRE(allowed, E_INVALIDARG);
  code = plain.lVal;
  return S_OK;
}
