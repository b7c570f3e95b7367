#pragma once

#include "apikit/object_collection.h"
#include "support/host_test.h"

// For tests that need some objects but no document.
class ListTest : public LeakCheckedTest {
 protected:
  static CComPtr<IDispatch> NewItem() { return KxNew<CKxObjectCollection>(); }

  const CComPtr<IDispatch> a_ = NewItem();
  const CComPtr<IDispatch> b_ = NewItem();
  const CComPtr<IDispatch> c_ = NewItem();
};
