#pragma once

#include <utility>

#include "core/automation.h"
#include "core/enumerators/snapshot.h"
#include "core/stock_members.h"

// Deduces the interface that an enumeration's Next hands out.
template <class Enumeration, class Enumerated>
Enumerated* KxEnumeratedBy(HRESULT (Enumeration::*next)(ULONG, Enumerated**, ULONG*));

// A fixed list that is at once a COM enumerator and a small automation collection. It keeps nothing
// alive but its items. An area names its instance, and hands one out, like this:
//
//   using CKxWiresEnumerator = CKxNewEnumT<Wires, Wire, kWiresObject>;
//   return KxCreate<CKxWiresEnumerator>(result, wires);
//
// As in KxAutomation, the interface picks the members that it declares.
template <class Automation, class ItemInterface, LONG kType, class Snapshot = KxSnapshot,
          class Enumeration = IEnumUnknown>
class CKxNewEnumT final : public KxAutomation<KxObject, Automation>, public Enumeration {
  using Base = KxAutomation<KxObject, Automation>;
  using EnumeratedPointer = decltype(KxEnumeratedBy(&Enumeration::Next));

 public:
  // Takes what a constructor of the snapshot takes.
  template <class... Arguments>
  explicit CKxNewEnumT(Arguments&&... arguments)
      : Base(nullptr), snapshot_(std::forward<Arguments>(arguments)...) {}

  KX_FORWARD_UNKNOWN;

  LONG TypeCode() const override { return kType; }

  HRESULT Next(ULONG wanted, EnumeratedPointer* targets, ULONG* fetched) override {
    return snapshot_.Next(wanted, KX_IID_AND_OUT(targets), fetched);
  }
  HRESULT Skip(ULONG count) override { return snapshot_.Skip(count); }
  HRESULT Reset() override { return snapshot_.Reset(); }
  HRESULT Clone(Enumeration** result) override { return KxCreate<CKxNewEnumT>(result, snapshot_); }

  HRESULT get_ApplicationDispatch(IDispatch** result) { return KxGetApplication(result); }
  HRESULT get_Count(LONG* count) { return KxGetValue(snapshot_.Count(), count); }
  HRESULT get_Item(LONG index, ItemInterface** result) {
    return snapshot_.GetItem(index, KX_IID_AND_OUT(result));
  }
  HRESULT get_Item(VARIANT index, ItemInterface** result) {
    return snapshot_.GetItem(index, KX_IID_AND_OUT(result));
  }
  HRESULT get__NewEnum(IUnknown** result) { return snapshot_.MakeEnumVariant(result); }

 private:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    return KxOffer<Enumeration>(this, iid, result) ? S_OK
                                                   : Base::InternalQueryInterface(iid, result);
  }

  Snapshot snapshot_;
};
