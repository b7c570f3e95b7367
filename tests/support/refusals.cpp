/*
 * Makes each refused call once, under a trace that names its case, so one failing case does not
 * keep the later ones from running.
 */
#include "support/refusals.h"

#include <gmock/gmock.h>

#include "support/results.h"

void ExpectRefusals(std::initializer_list<RefusalCase> cases) {
  for (const RefusalCase& given : cases) {
    SCOPED_TRACE(given.what);
    const Late refused = given.call();
    EXPECT_HR(refused.Result(), given.code);
    EXPECT_THAT(refused.Description(), testing::HasSubstr(given.description));
    EXPECT_EQ(ErrorInfoDescription(), refused.Description());
  }
}
