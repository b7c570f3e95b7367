#pragma once

#include <vector>

#include "core/enumerators/enumerator.h"
#include "idl/features/sheetmetal/bend.h"

// The bends of a list, found by position or by one of their faces.
class KxBendsSnapshot : public KxSnapshot {
 public:
  using KxSnapshot::GetItem;
  using KxSnapshot::KxSnapshot;

  // A face object gives the first bend that has that face; E_INVALIDARG when none has.
  HRESULT GetItem(const VARIANT& index, REFIID iid, void** result) const;
};

using CKxBendsEnumerator =
    CKxNewEnumT<BendsEnumerator, Bend, kBendsEnumeratorObject, KxBendsSnapshot>;

HRESULT KxMakeBendsEnumerator(const std::vector<CComPtr<Bend>>& bends, BendsEnumerator** result);
