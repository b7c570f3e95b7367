/*
 * Checks the document's expression evaluator through the UnitsOfMeasure interface. Values come
 * back in database units (centimeters, radians, kilograms, seconds, kelvins), whichever unit is
 * passed in; that unit is what a bare number takes. The accepted cases go from text to value, to
 * printed text, and back to the same value. The others check that bad or too deeply nested text is
 * refused with E_FAIL.
 */
#include <numbers>

#include "idl/parameters/units.h"
#include "support/host_test.h"

namespace {

using std::numbers::pi;

class ExpressionTest : public PartTest {
 protected:
  double Evaluate(const std::wstring& expression, const wchar_t* unit) {
    return Get(units_, &UnitsOfMeasure::GetValueFromExpression, expression, unit);
  }

  HRESULT TryToEvaluate(const std::wstring& expression, const wchar_t* unit = L"mm") {
    return Try(units_, &UnitsOfMeasure::GetValueFromExpression, expression, unit);
  }

  // Initialized from part_, which belongs to the base class and so is constructed before this
  // member.
  const CComPtr<UnitsOfMeasure> units_ =
      part_.Collection<UnitsOfMeasure>(&_IKxCalvoraPvtFactory::CreateUnitsOfMeasure);
};

std::wstring Repeated(const std::wstring& text, int count) {
  std::wstring repeated;
  while (count-- > 0) {
    repeated += text;
  }
  return repeated;
}

TEST_F(ExpressionTest, EvaluatesAndPrintsWhatParsesBack) {
  // Two spellings differ only by spaces: "2 cm^2" is an area of 2, as the exponent belongs to the
  // unit, while "2 cm ^ 2" squares the value to 4. Powers group from the right, so 2^3^2 is 2^9 =
  // 512, and bind before a leading minus, so -2^2 is -4.
  const struct {
    const wchar_t* expression;
    const wchar_t* unit;
    // In database units: "1 cm+2*3" with inches is 1 + 6 * 2.54 = 16.24. A sum of temperatures
    // gets its offset once, so "20 + 5 C" is 25 + 273.15 = 298.15.
    double value;
    // Shows the unit each bare number was given, such as degrees inside sin and millimeters beside
    // a length in atan2.
    const wchar_t* printed;
  } kCases[] = {
      {L"25", L"mm", 2.5, L"25 mm"},
      {L" 2.50inch ", L"mm", 6.35, L"2.5 in"},
      {L"1e-3 m", L"mm", 0.1, L"0.001 m"},
      {L"1 cm+2*3", L"in", 16.24, L"1 cm + (2 * 3) in"},
      {L"10-4-3", L"cm", 3, L"(10 - 4 - 3) cm"},
      {L"(1+2) m / 2", L"mm", 150, L"(1 + 2) m / 2"},
      {L"-2^2", L"ul", -4, L"-2 ^ 2"},
      {L"(-2)^2", L"ul", 4, L"(-2) ^ 2"},
      {L"2^3^2", L"ul", 512, L"2 ^ 3 ^ 2"},
      {L"7 cm % 2", L"cm", 1, L"7 cm % 2 cm"},
      {L"-(1+2)", L"cm", -3, L"(-(1 + 2)) cm"},
      {L"2 cm^2", L"mm^2", 2, L"2 cm^2"},
      {L"2 cm ^ 2", L"mm^2", 4, L"2 cm ^ 2"},
      {L"sqrt(9 cm^2 + 16 cm^2)", L"mm", 5, L"sqrt(9 cm^2 + 16 cm^2)"},
      {L"1 cm * sin(30)", L"mm", 0.5, L"1 cm * sin(30 deg)"},
      {L"atan2(1 cm,10)", L"deg", pi / 4, L"atan2(1 cm, 10 mm)"},
      {L"PI rad - acos(0)", L"deg", pi / 2, L"PI rad - acos(0)"},
      {L"2 cm*min(3,4)", L"mm", 6, L"2 cm * min(3, 4)"},
      {L"120 m / min", L"m/s", 200, L"120 m / 1 min"},
      {L"2 kg * 3 m/s^2", L"N", 600, L"2 kg * 3 m/s^2"},
      {L"7.85 g/cm^3", L"kg / m^3", 0.00785, L"7.85 g/cm^3"},
      {L"1/2 in", L"mm", 1.27, L"1/2 in"},
      {L"-1 3/4 in", L"mm", -4.445, L"-1 3/4 in"},
      {L"1 ft 2 1/2 in", L"mm", 36.83, L"1 ft 2 1/2 in"},
      {L"-40 F", L"C", 233.15, L"-40 F"},
      {L"20 + 5 C", L"C", 298.15, L"20 C + 5 C"},
  };
  for (const auto& [expression, unit, value, printed] : kCases) {
    SCOPED_TRACE(testing::PrintToString(expression));
    EXPECT_NEAR(Evaluate(expression, unit), value, 1e-12);
    EXPECT_EQ(Get(units_, &UnitsOfMeasure::GetDisplayStringFromExpression, expression, unit),
              printed);
    // The printed form must keep the grouping and units that gave the value, or it would evaluate
    // to something else here.
    EXPECT_NEAR(Evaluate(printed, unit), value, 1e-12);
  }
}

TEST_F(ExpressionTest, RefusesWhatHasNoValue) {
  // Intermediate results count too: 1 / (1 / 0) would be a finite 0 in floating point, yet the
  // inner division already has no value. "1e308 m" is a finite number until its conversion to
  // centimeters multiplies it by 100.
  for (const wchar_t* expression :
       {L" ",         L"mm",         L"Unknown",  L"1 +",      L"(1",           L"1)",
        L"1 2",       L"2 parsec",   L"max(1)",   L"sin",      L"1 mm + 1 deg", L"(1 mm) mm",
        L"sin(1 mm)", L"sqrt(4 mm)", L"2 ^ 1 mm", L"1 mm / 0", L"1/0 in",       L"1 / (1 / 0)",
        L"1 % 0",     L"sqrt(-1)",   L"ln(0)",    L"1e308 m",  L"1e999",        L"1 mm ^ 1e9"}) {
    EXPECT_HR(TryToEvaluate(expression), E_FAIL) << testing::PrintToString(expression);
  }
}

TEST_F(ExpressionTest, NoLengthOfTextOverflowsTheStack) {
  // Deep enough that a parser recursing once per level without a limit would exhaust the stack.
  // Parentheses, signs, powers and the unit text are each tried, as each can nest or chain on its
  // own.
  constexpr int kCount = 100'000;
  EXPECT_HR(TryToEvaluate(Repeated(L"(", kCount) + L"1" + Repeated(L")", kCount)), E_FAIL);
  EXPECT_HR(TryToEvaluate(Repeated(L"-", kCount) + L"1"), E_FAIL);
  EXPECT_HR(TryToEvaluate(Repeated(L"1^", kCount) + L"1"), E_FAIL);
  EXPECT_HR(TryToEvaluate(L"1", (Repeated(L"mm*", kCount) + L"mm").c_str()), E_FAIL);

  // The depth limit must still let ordinary nesting through, here 100 levels.
  EXPECT_EQ(Evaluate(Repeated(L"(", 100) + L"1" + Repeated(L")", 100), L"cm"), 1);
  // A sum groups from the left, so its length is no nesting: 100,000 ones must evaluate, print and
  // parse again.
  const std::wstring sum = Get(units_, &UnitsOfMeasure::GetDisplayStringFromExpression,
                               Repeated(L"1+", kCount) + L"0", L"cm");
  EXPECT_EQ(Evaluate(sum, L"cm"), kCount);
}

}  // namespace
