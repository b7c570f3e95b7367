#pragma once

// All that a test usually needs.

#include <gmock/gmock.h>

#include <cstddef>

#include "support/calls.h"
#include "support/late.h"
#include "support/points.h"
#include "support/results.h"
#include "support/test_document.h"

// Puts the host's switches back, and checks that the test, and the members of its fixture, left no
// object alive.
class LeakCheckedTest : public testing::Test {
 protected:
  LeakCheckedTest();
  ~LeakCheckedTest() override;

 private:
  const std::size_t objectsBefore_;
};

// A test with a running host.
class HostTest : public LeakCheckedTest {
 protected:
  const CComPtr<CKxApplication> host_ = RunningHost();
};

// A test that starts from a new part.
class PartTest : public HostTest {
 protected:
  const TestDocument part_ = NewPart();
};
