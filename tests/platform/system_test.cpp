/*
 * Covers small platform services that the rest builds on: GUID text, file extensions, the
 * floating-point control word and loading of libraries. Each test stands alone, but the rounding
 * mode belongs to the thread, so the test that changes it also sets it back.
 */
#include <gtest/gtest.h>

#include "platform/com.h"
#include "platform/floating_point.h"
#include "platform/interface_id.h"
#include "platform/shared_library.h"

namespace {

TEST(GuidTest, TextRoundTrips) {
  // Two braces, 32 digits, four hyphens and the terminating null.
  constexpr int kSize = 39;
  CLSID clsid{};
  wchar_t text[kSize] = {};

  ASSERT_EQ(CLSIDFromString(L"{d98a091d-3a0f-4c3e-b36e-61f62068d488}", &clsid), S_OK);

  EXPECT_TRUE(clsid == KxGuid("D98A091D-3A0F-4C3E-B36E-61F62068D488"));
  // A buffer one character short yields 0, not truncated text; on success the count includes the
  // null.
  EXPECT_EQ(StringFromGUID2(clsid, text, kSize - 1), 0);
  EXPECT_EQ(StringFromGUID2(clsid, text, kSize), kSize);
  EXPECT_STREQ(text, L"{D98A091D-3A0F-4C3E-B36E-61F62068D488}");
}

TEST(GuidTest, MalformedTextIsRefused) {
  for (const wchar_t* text :
       {L"D98A091D-3A0F-4C3E-B36E-61F62068D488", L"{D98A091D-3A0F}", L"{",
        L"{D98A091D-3A0F-4C3E-B36E-61F62068D48G}", L"{D98A091D+3A0F-4C3E-B36E-61F62068D488}"}) {
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromString(text, &clsid), CO_E_CLASSSTRING) << text;
  }
}

TEST(PathTest, ExtensionBelongsToTheLastName) {
  // Dots in folder names do not count, and of several in the last name only the final one does. A
  // space after the dot means there is no extension.
  EXPECT_STREQ(PathFindExtensionW(L"a.b\\table.old.xlsx"), L".xlsx");
  EXPECT_STREQ(PathFindExtensionW(L"a.b\\table"), L"");
  EXPECT_STREQ(PathFindExtensionW(L"rev. 2"), L"");
}

TEST(FloatingPointTest, ControlWordSetsTheRounding) {
  // Volatile keeps the compiler from folding the division, which has to run under the rounding
  // mode set at the time.
  volatile double one = 1, three = 3;
  unsigned int word = 0;

  _controlfp_s(&word, _RC_UP, _MCW_RC);
  const volatile double roundedUp = one / three;
  EXPECT_EQ(word & (_MCW_RC | _MCW_EM), static_cast<unsigned int>(_RC_UP | _MCW_EM));
  // Restored before the comparison, whose own division must round to nearest. That result lies
  // just below one third, so rounding up gives a larger number.
  _controlfp_s(&word, _RC_NEAR, _MCW_RC);

  EXPECT_TRUE(roundedUp > one / three);
}

TEST(SharedLibraryTest, FindsTheExportsOfASibling) {
  const SharedLibrary library = SharedLibrary::LoadSibling(L"calvora");
  ASSERT_TRUE(library);

  EXPECT_TRUE(library.Find<HRESULT()>("DllCanUnloadNow"));
  EXPECT_FALSE(library.Find<HRESULT()>("Absent"));
  EXPECT_FALSE(SharedLibrary::LoadSibling(L"absent"));
}

}  // namespace
