/*
 * Backs EXPECT_HR and ASSERT_HR, which pass in the text of both expressions beside their values.
 */
#include "support/results.h"

#include <sstream>

testing::AssertionResult AreSameResult(const char* firstText, const char* secondText, HRESULT first,
                                       HRESULT second) {
  if (first == second)
    return testing::AssertionSuccess();

  std::ostringstream message;
  message << std::hex << std::uppercase;
  // The prefix is written by hand, since uppercase would make it 0X; E_FAIL reads 0x80004005.
  message << firstText << " is 0x" << static_cast<ULONG>(first) << ", but\n";
  message << secondText << " is 0x" << static_cast<ULONG>(second);
  return testing::AssertionFailure() << message.str();
}
