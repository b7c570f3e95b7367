// This program has the library's code linked in, so the host must use that copy and load no other.

#include <gtest/gtest.h>

#include "app/library.h"

namespace {

class LinkedLibrary : public testing::Environment {
  void SetUp() override { KxLibrary::UseEntryPoints({DllGetClassObject, DllCanUnloadNow}); }
};

const testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new LinkedLibrary);

}  // namespace
