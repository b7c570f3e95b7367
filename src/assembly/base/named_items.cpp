/*
 * Turns a client's VARIANT into a zero-based index into a list of names. The value is copied and
 * any reference in it followed; then a string goes to FindName, and anything else is converted to
 * a long and checked against the list's size. `position` is written only on success.
 */
#include "assembly/base/named_items.h"

#include <cwctype>
#include <optional>
#include <string>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "platform/atl/com_variant.h"

namespace {

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t index = 0; index < a.size(); ++index) {
    if (std::towlower(a[index]) != std::towlower(b[index]))
      return false;
  }
  return true;
}

// The whole number at the start of the text, after blanks and a sign; 0 when there is none.
long long LeadingNumber(std::wstring_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::iswspace(text[at]))
    ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) {
    negative = text[at] == L'-';
    ++at;
  }
  long long number = 0;
  // The bound stops overflow: the last step taken is at most from 999,999,999 to 9,999,999,999,
  // which a long long holds.
  for (; at < text.size() && std::iswdigit(text[at]) && number < 1'000'000'000; ++at)
    number = number * 10 + (text[at] - L'0');
  return negative ? -number : number;
}

// Whole names are tried over the entire list first, so an item really named "Bolt2" wins over the
// second "Bolt".
std::optional<std::size_t> FindName(std::wstring_view name, const std::vector<std::wstring>& names,
                                    bool numbered) {
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (EqualIgnoringCase(names[index], name))
      return index;
  }
  if (!numbered)
    return std::nullopt;
  // With names "Bolt", "Nut", "bolt", the text "Bolt2" has stem 0 and wants 2; counting starts at
  // 1 for the stem itself, and index 2 brings it to 2.
  for (std::size_t first = 0; first < names.size(); ++first) {
    const std::wstring& stem = names[first];
    if (name.size() <= stem.size() || !EqualIgnoringCase(name.substr(0, stem.size()), stem))
      continue;
    const long long wanted = LeadingNumber(name.substr(stem.size()));
    if (wanted <= 1)
      continue;
    long long counted = 1;
    for (std::size_t next = first + 1; next < names.size(); ++next) {
      if (EqualIgnoringCase(names[next], stem) && ++counted == wanted)
        return next;
    }
  }
  return std::nullopt;
}

}  // namespace

HRESULT KxFindNameOrPosition(const VARIANT& index, const std::vector<std::wstring>& names,
                             std::size_t& position, bool numbered) {
  const auto refuseType = [](HRESULT failure) {
    return failure == E_OUTOFMEMORY
               ? failure
               : KxRefuseArgument(failure, L"index", KxArgumentFault::kWrongType,
                                  L"a name or a position");
  };
  // A copy that cannot be made is the client's error, not an exception.
  CComVariant copy;
  const HRESULT copied = copy.Copy(&index);
  KX_REQUIRE(SUCCEEDED(copied), refuseType(copied));
  // Without this step a string passed by reference would miss the VT_BSTR test below.
  if (copy.vt & VT_BYREF) {
    CComVariant value;
    const HRESULT followed = value.CopyIndirect(&copy);
    KX_REQUIRE(SUCCEEDED(followed), refuseType(followed));
    copy = std::move(value);
  }
  if (copy.vt == VT_BSTR) {
    // A null BSTR counts as an empty string, and is refused as one.
    const std::wstring_view name =
        copy.bstrVal ? std::wstring_view(copy.bstrVal, SysStringLen(copy.bstrVal)) : L"";
    KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kEmpty));
    const auto found = FindName(name, names, numbered);
    KX_REQUIRE(found,
               KxFailBecause(E_INVALIDARG, L"no item is named \"" + std::wstring(name) + L"\""));
    position = *found;
    return S_OK;
  }
  const HRESULT changed = copy.ChangeType(VT_I4);
  KX_REQUIRE(SUCCEEDED(changed), refuseType(changed));
  KX_TRY(KxRequirePosition(copy.lVal, names.size(), L"index"));
  // The check must come first, since a position of 0 would wrap to a huge index; 3 becomes 2.
  position = static_cast<std::size_t>(copy.lVal) - 1;
  return S_OK;
}
