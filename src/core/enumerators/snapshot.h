#pragma once

#include <string>
#include <utility>
#include <vector>

#include "apikit/enum_position.h"
#include "apikit/object_list.h"

// The fixed list behind a CKxNewEnumT and the position in it; a copy is a clone.
// For a list whose items have names, derive from it and override FindName.
class KxSnapshot {
 public:
  explicit KxSnapshot(KxObjectList items = {}) : items_(std::move(items)) {}

  template <class Interface>
  explicit KxSnapshot(const std::vector<CComPtr<Interface>>& items)
      : items_(items.begin(), items.end()) {}

  KxSnapshot(const KxSnapshot&) = default;
  virtual ~KxSnapshot() = default;

  // A null item is handed out as null. One that refuses `iid` fails the call and blocks the way.
  HRESULT Next(ULONG wanted, REFIID iid, void** targets, ULONG* fetched);
  HRESULT Skip(ULONG count) { return position_.Skip(count, items_.size()); }
  HRESULT Reset() { return position_.Reset(); }

  LONG Count() const { return static_cast<LONG>(items_.size()); }

  // The index counts from 1 or is a name. A null item gives S_FALSE.
  HRESULT GetItem(LONG index, REFIID iid, void** result) const;
  HRESULT GetItem(const VARIANT& index, REFIID iid, void** result) const;

  virtual HRESULT MakeEnumVariant(IUnknown** result) const;

 protected:
  const KxObjectList& Items() const { return items_; }

  // Gives the index, from 1, of the item of that name. No item has one unless overridden.
  virtual HRESULT FindName(const std::wstring& name, LONG& index) const;

 private:
  HRESULT Collect(ULONG count, REFIID iid, KxObjectList& collected);

  KxObjectList items_;
  KxEnumPosition position_;
};

// Each object's IUnknown identity; null for one that is null or refuses it.
template <class Objects>
KxObjectList KxIdentitiesOf(const Objects& objects) {
  KxObjectList identities;
  identities.reserve(objects.size());
  for (const auto& object : objects) {
    identities.push_back(CComQIPtr<IUnknown>(object));
  }
  return identities;
}
