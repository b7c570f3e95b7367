/*
 * Hands the Add members of the occurrence patterns one bad argument at a time and checks both the
 * error code and the whole message. A row of the table holds a title, a call, the expected code
 * and the expected text, and ExpectRefusals takes the rows together. The texts name the member and
 * its argument, so rewording a message breaks a row here.
 */
#include "assembly/patterns_fixture.h"
#include "support/refusals.h"

namespace {

using PatternArgumentNamesTest = PatternFixture;

// Each argument that the occurrence patterns' Add members refuse is named, with what is wrong.
TEST_F(PatternArgumentNamesTest, EachRefusedArgumentIsNamed) {
  // A real object of the document, passed where a number or a text belongs: as a count in one row
  // and as an offset in another.
  const Late plane = Document()(L"WorkPlanes")(L"Item", L"XY Plane");
  const CComVariant missing = CComVariant::Missing();
  // The calls capture by reference, so plane and missing must outlive this statement.
  ExpectRefusals({
      {"a circular count that is an object",
       [&] {
         return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, L"90 deg", plane);
       },
       DISP_E_TYPEMISMATCH,
       L"OccurrencePatterns.AddCircularPattern failed: count is an object where a number or a text "
       L"is due"},
      {"a circular count of 1E+12",
       [&] {
         // 1E+12 is a whole number but far above 2147483647, the most that 32 signed bits hold, so
         // the refusal is an overflow and not a type mismatch.
         return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, L"90 deg", 1e12);
       },
       DISP_E_OVERFLOW,
       L"OccurrencePatterns.AddCircularPattern failed: count is out of its range (a whole number "
       L"of 32 bits)"},
      {"a circular count not given",
       [&] {
         return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, L"90 deg", missing);
       },
       E_INVALIDARG, L"OccurrencePatterns.AddCircularPattern failed: count is not given"},
      {"a circular angle \"abc\"",
       [&] { return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, L"abc", 3); },
       E_INVALIDARG,
       L"OccurrencePatterns.AddCircularPattern failed: angleOffset is not an expression of its "
       L"measure (no parameter is named abc)"},
      {"a circular angle that is a length",
       [&] { return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, L"2 cm", 3); },
       E_INVALIDARG,
       L"OccurrencePatterns.AddCircularPattern failed: angleOffset is a length where an angle is "
       L"due"},
      {"a column offset that is an object",
       [&] { return Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, plane, 2); },
       DISP_E_TYPEMISMATCH,
       L"OccurrencePatterns.AddRectangularPattern failed: columnOffset is an object where a number "
       L"or a text is due"},
      {"a column count not given",
       [&] {
         return Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 3.0, missing);
       },
       E_INVALIDARG, L"OccurrencePatterns.AddRectangularPattern failed: columnCount is not given"},
      {"a row count that is a Boolean",
       [&] {
         // Automation's usual conversion would turn True into -1; here the Boolean is refused by
         // its type, not as a bad count. The true before 1.0 is the row's direction and is in its
         // right place.
         return Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 3.0, 2, YAxis(),
                           true, 1.0, true);
       },
       DISP_E_TYPEMISMATCH,
       L"OccurrencePatterns.AddRectangularPattern failed: rowCount is a Boolean where a number or "
       L"a text is due"},
      {"a feature pattern not given",
       [&] { return Patterns()(L"AddFeatureBasedPattern", Components(), CComPtr<IDispatch>()); },
       E_FAIL, L"OccurrencePatterns.AddFeatureBasedPattern failed: featurePattern is not given"},
  });
}

}  // namespace
