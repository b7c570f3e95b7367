/*
 * Takes the object count when the fixture is constructed and compares it in the destructor, after
 * the switches are reset.
 */
#include "support/host_test.h"

#include "apikit/call_environment.h"
#include "apikit/module_counts.h"
#include "basekit/part_representation.h"

namespace {

void ResetSwitches() {
  RSe::RefuseEdits(false);
  UTxUtil::SetPartRepID(kNoPartRepID);
  KxAccess::KxInvokeSetting::SetReadPermitted(true);
  KxInstrumentation::sInstrumentationEnabled = false;
  KxInstrumentation::TakeRecords();
  KxUtil::SetUnhandledExceptionVerdict(KxFilterVerdict::kHandle);
}

}  // namespace

LeakCheckedTest::LeakCheckedTest() : objectsBefore_(XLayerObjectCount()) {}

// Members of a derived fixture, such as `part_`, are destroyed before this body runs, so their
// references are gone by the count.
LeakCheckedTest::~LeakCheckedTest() {
  ResetSwitches();
  EXPECT_EQ(XLayerObjectCount(), objectsBefore_) << "objects were left alive";
}
