#pragma once

#include <gmock/gmock.h>

#include "apikit/module_counts.h"
#include "apikit/object_collection.h"

// For tests that need some objects but no document.
class ListTest : public testing::Test {
 protected:
  static CComPtr<IDispatch> NewItem() { return KxNew<CKxObjectCollection>(); }

  void TearDown() override {
    a_ = b_ = c_ = nullptr;
    EXPECT_EQ(XLayerObjectCount(), objectsBefore_);
  }

  const size_t objectsBefore_ = XLayerObjectCount();
  CComPtr<IDispatch> a_ = NewItem();
  CComPtr<IDispatch> b_ = NewItem();
  CComPtr<IDispatch> c_ = NewItem();
};
