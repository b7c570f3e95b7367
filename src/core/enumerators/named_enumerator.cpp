#include "core/enumerators/named_enumerator.h"

#include <algorithm>
#include <new>

#include "core/enumerators/enum_variant.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"

namespace {

// A name that could not be copied would compare as an empty one, so exhausted memory is thrown,
// as a container throws it, and the slot answers it.
CComBSTR CopyOf(const std::wstring& name) {
  CComBSTR copy;
  if (FAILED(CopyToBstr(name, &copy)))
    throw std::bad_alloc();
  return copy;
}

HRESULT Collate(const std::wstring& left, const std::wstring& right) {
  return VarBstrCmp(CopyOf(left), CopyOf(right), LOCALE_USER_DEFAULT, 0);
}

KxObjectList ObjectsOf(const KxNamedItems& items) {
  KxObjectList objects;
  for (const auto& [name, object] : items) {
    objects.push_back(object);
  }
  return objects;
}

}  // namespace

bool KxNameOrder::operator()(const std::wstring& left, const std::wstring& right) const {
  return Collate(left, right) == VARCMP_LT;
}

KxNamedSnapshot::KxNamedSnapshot(const KxNamedItems& items, KxNameMatch match)
    : KxSnapshot(ObjectsOf(items)), match_(match) {
  for (const auto& [name, object] : items) {
    names_.push_back(name);
  }
}

HRESULT KxNamedSnapshot::MakeEnumVariant(IUnknown** result) const {
  KX_CLEAR_OUT(result);
  return KxCatchAllocation([&] {
    std::vector<CComVariant> values;
    for (IUnknown* item : Items()) {
      values.emplace_back(static_cast<IDispatch*>(item));
    }
    return KxMakeVariantEnumerator(values, result);
  });
}

HRESULT KxNamedSnapshot::FindName(const std::wstring& name, LONG& index) const {
  const auto found = std::ranges::find_if(
      names_, [&](const std::wstring& candidate) { return Matches(candidate, name); });
  KX_REQUIRE(found != names_.end(), E_INVALIDARG);
  index = static_cast<LONG>(found - names_.begin()) + 1;
  return S_OK;
}

bool KxNamedSnapshot::Matches(const std::wstring& candidate, const std::wstring& name) const {
  return match_ == KxNameMatch::kExact ? Collate(candidate, name) == VARCMP_EQ
                                       : EqualsIgnoringCase(candidate, name);
}
