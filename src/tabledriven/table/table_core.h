#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cache.h"
#include "platform/atl/com_ptr.h"

class CCalvoraPvtFactory;
class KxObject;

// The one core under the tables that show a document's members row by row: model states, and
// the tables of factories and stamps. A table's automation objects hold only coordinates, and
// look the host's table up afresh on each call; its cells and columns carry the transaction id
// of their making and refuse all work once another transaction has moved it.

// The transaction id of the factory's document as it will be once the open transaction, if any,
// has committed; 0 without a document.
std::uint64_t KxCurrentTransactionId(const CCalvoraPvtFactory* factory);

// The transaction in which an object of a table was made or last renewed.
class KxTableStamp {
 public:
  explicit KxTableStamp(std::uint64_t id) : id_(id) {}

  bool IsCurrent(std::uint64_t now) const { return id_ == now; }
  void Renew(std::uint64_t now) { id_ = now; }

 private:
  std::uint64_t id_;
};

// S_OK while `stamp` is current at `now`; else E_FAIL, saying that `object`, a table's `kind`
// ("cell", "column"), was taken before the table changed, or that its document is closed.
HRESULT KxRequireCurrent(const KxObject& object, const KxTableStamp& stamp, std::uint64_t now,
                         std::wstring_view kind);

// Where a cell lies: the host row (0 is the header, 1 the first member) and the column from 0.
struct KxCellKey {
  LONG row = 0;
  LONG column = 0;
  auto operator<=>(const KxCellKey&) const = default;
};

// What differs between the tables that share the core.
struct KxTablePolicy {
  // Whether a write through one cell renews the cells and columns that were current before it.
  bool renewsAfterWrite = true;
};

// A table's cells or columns by key. A stale object stays with whoever holds it, and leaves the
// cache at the next lookup of its key; `KxCache::Insert` takes it out before keeping the new one,
// so its last release cannot take the replacement with it. `Class` has `Stamp()`.
template <class Key, class Class>
class KxStampedCache {
 public:
  // The current object of `key`, or else the one that `make()` gives. Null when memory is
  // exhausted.
  template <class Make>
  CComPtr<Class> Get(const Key& key, std::uint64_t now, Make&& make) {
    if (CComPtr<Class> found = cache_.Find(key); found && found->Stamp().IsCurrent(now))
      return found;
    const CComPtr<Class> made = make();
    return made ? cache_.Insert(key, made) : CComPtr<Class>();
  }

  // The objects that are current now, held so that the cache may change meanwhile.
  std::vector<CComPtr<Class>> Current(std::uint64_t now) const {
    std::vector<CComPtr<Class>> current;
    for (CComPtr<Class>& object : cache_.Objects()) {
      if (object->Stamp().IsCurrent(now))
        current.push_back(std::move(object));
    }
    return current;
  }

  void Clear() { cache_.Clear(); }

 private:
  KxCache<Key, Class> cache_;
};

// Renews what was current before a write, so that it stays usable after it.
template <class Objects>
void KxRenewStamps(const Objects& objects, std::uint64_t now) {
  for (const auto& object : objects)
    object->Stamp().Renew(now);
}

// A column's index, resolved from its key on first use and kept from then on.
class KxColumnIndex {
 public:
  bool IsResolved() const { return index_ >= 0; }
  LONG Get() const { return index_; }

  // `find(LONG& index)` looks the key up; a failure or a negative index gives E_FAIL.
  template <class Find>
  HRESULT Resolve(Find&& find) {
    if (IsResolved())
      return S_OK;
    LONG index = -1;
    if (FAILED(find(index)) || index < 0)
      return E_FAIL;
    index_ = index;
    return S_OK;
  }

 private:
  LONG index_ = -1;
};
