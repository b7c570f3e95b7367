#include "core/enumerators/snapshot.h"

#include "apikit/argument_refusal.h"
#include "apikit/make_object.h"
#include "apikit/variant_readers.h"
#include "core/enumerators/enum_variant.h"

HRESULT KxSnapshot::Next(ULONG wanted, REFIID iid, void** targets, ULONG* fetched) {
  KX_REQUIRE(targets && (fetched || wanted == 1), E_INVALIDARG);
  if (wanted > 0) {
    targets[0] = nullptr;
  }

  const ULONG count = position_.Available(wanted, items_.size());
  KxObjectList collected;
  KX_TRY(KxCatchAllocation([&] { return Collect(count, iid, collected); }));
  for (CComPtr<IUnknown>& item : collected) {
    *targets++ = item.Detach();
  }
  if (fetched) {
    *fetched = count;
  }
  return count == wanted ? S_OK : S_FALSE;
}

HRESULT KxSnapshot::GetItem(LONG index, REFIID iid, void** result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequirePosition(index, items_.size(), L"index"));
  IUnknown* item = items_[index - 1];
  return item ? item->QueryInterface(iid, result) : S_FALSE;
}

HRESULT KxSnapshot::GetItem(const VARIANT& index, REFIID iid, void** result) const {
  KX_CLEAR_OUT(result);
  std::wstring name;
  LONG number = 0;
  bool isName = false;
  KX_TRY(KxUtil::GetStringOrLong(index, name, number, isName));
  if (isName) {
    KX_TRY(FindName(name, number));
  }
  return GetItem(number, iid, result);
}

HRESULT KxSnapshot::MakeEnumVariant(IUnknown** result) const {
  return KxMakeEnumVariant(items_, result);
}

HRESULT KxSnapshot::FindName(const std::wstring&, LONG&) const {
  return E_INVALIDARG;
}

HRESULT KxSnapshot::Collect(ULONG count, REFIID iid, KxObjectList& collected) {
  collected.resize(count);
  for (CComPtr<IUnknown>& target : collected) {
    // An item's QueryInterface is foreign code, and may have moved this very enumerator.
    KX_REQUIRE(position_.Index() < items_.size(), E_UNEXPECTED);
    if (IUnknown* item = items_[position_.Index()]) {
      KX_TRY(item->QueryInterface(iid, reinterpret_cast<void**>(&target)));
    }
    position_.Advance();
  }
  return S_OK;
}
