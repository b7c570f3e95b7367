/*
 * Exercises UnitsOfMeasure in its two forms: the document's object, whose current units and
 * precisions can be set, and the application's, which handles fixed units only. Calls go through
 * the typed interface with Get and Try, through Late for access by name, or straight to the method
 * where both the result code and the output matter. Numbers are in database units throughout, so a
 * length of 2.54 is one inch. Each test starts from a fresh fixture and relies on its defaults,
 * such as millimeters and seconds.
 */
#include <limits>
#include <numbers>

#include "idl/parameters/units.h"
#include "objstore/representation.h"
#include "support/host_test.h"

namespace {

using Units = UnitsOfMeasure;

class UnitsOfMeasureTest : public PartTest {
 protected:
  CComPtr<Units> DocumentUnits() const {
    return part_.Collection<Units>(&_IKxCalvoraPvtFactory::CreateUnitsOfMeasure);
  }

  CComPtr<Units> ApplicationUnits() const {
    return GetAs<Units>(host_->PrivateFactory(),
                        &_IKxApplicationCalvoraPvtFactory::GetUnitsOfMeasure);
  }

  // DocumentUnits runs while this object is still being built; that works because it reads only
  // part_, a member of the base class.
  const CComPtr<Units> units_ = DocumentUnits();
};

// The two objects are told apart by their parents: the document for one, the host for the other.
// Asking again, by interface or by script name, must give the same identity.
TEST_F(UnitsOfMeasureTest, EachFactoryKeepsOneObject) {
  EXPECT_TRUE(IsSameObject(Late(part_.Script())(L"UnitsOfMeasure").Object(), units_));
  EXPECT_TRUE(IsSameObject(Get(units_, &Units::get_Parent), part_.Script()));
  EXPECT_TRUE(IsSameObject(ApplicationUnits(), ApplicationUnits()));
  EXPECT_TRUE(IsSameObject(Get(ApplicationUnits(), &Units::get_Parent), host_->Identity()));
}

TEST_F(UnitsOfMeasureTest, DocumentUnitsChangeAndUndo) {
  ASSERT_OK(units_->put_LengthUnits(kInchUnit));
  ASSERT_OK(units_->put_AngleUnits(kRadianUnit));
  ASSERT_OK(units_->put_MassUnits(kPoundUnit));
  ASSERT_OK(Late(units_).Put(L"TimeUnits", kHourUnit));

  EXPECT_EQ(Get(units_, &Units::get_LengthUnits), kInchUnit);
  EXPECT_EQ(Get(units_, &Units::get_AngleUnits), kRadianUnit);
  EXPECT_EQ(Get(units_, &Units::get_MassUnits), kPoundUnit);
  EXPECT_EQ(Get(units_, &Units::get_TimeUnits), kHourUnit);
  // A bare 1 takes the current length unit, now inches, and comes back as 2.54 cm.
  EXPECT_EQ(Get(units_, &Units::GetValueFromExpression, L"1", kCurrentLengthUnit), 2.54);

  // The time unit was set last, so a single Undo is enough to bring back seconds.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Get(units_, &Units::get_TimeUnits), kSecondUnit);
}

TEST_F(UnitsOfMeasureTest, SettersRefuse) {
  // Naming the current unit as the new one is accepted and changes nothing; the last check of this
  // test still reads millimeters.
  EXPECT_OK(units_->put_LengthUnits(kCurrentLengthUnit));
  // A real length unit is not enough to be accepted: thou and the database unit are refused along
  // with an angle and the zero code.
  for (const UnitsTypeEnum type : {kDatabaseLengthUnit, kThouUnit, kDegreeUnit, UnitsTypeEnum{}}) {
    EXPECT_HR(units_->put_LengthUnits(type), E_FAIL) << type;
  }
  EXPECT_HR(units_->put_LengthDisplayPrecision(9), E_INVALIDARG);
  EXPECT_HR(units_->put_AngleDisplayPrecision(-1), E_INVALIDARG);

  // From here the document is a substitute, which refuses changes. The role is checked before the
  // argument: precision 9 gave E_INVALIDARG above and gives E_FAIL now.
  part_.Service(&_IKxTarvelonDocumentSupport::GetRepresentation)
      .SetRole(UFKxRep::Role::kSubstitute);
  EXPECT_HR(units_->put_LengthUnits(kInchUnit), E_FAIL);
  EXPECT_HR(units_->put_LengthDisplayPrecision(9), E_FAIL);
  EXPECT_EQ(Get(units_, &Units::get_LengthUnits), kMillimeterUnit);
}

TEST_F(UnitsOfMeasureTest, ApplicationKnowsOnlyFixedUnits) {
  const auto units = ApplicationUnits();
  EXPECT_EQ(Get(units, &Units::GetStringFromValue, 2.54, L"in"), L"1.000 in");
  // A quarter of a meter is 25 cm; the inch passed as the unit has no effect, because the
  // expression brings its own.
  EXPECT_EQ(Get(units, &Units::GetValueFromExpression, L"1 m / 4", kInchUnit), 25);
  // Codes that mean "the current unit" need a document's settings, as do the current length unit,
  // driving parameters and precision below, so all of these fail here.
  EXPECT_HR(Try(units, &Units::GetStringFromValue, 1.0, kCurrentLengthUnit), E_FAIL);
  EXPECT_HR(Try(units, &Units::GetValueFromExpression, L"1", kCurrentAngleUnit), E_FAIL);
  EXPECT_HR(Try(units, &Units::get_LengthUnits), E_FAIL);
  EXPECT_HR(Try(units, &Units::GetDrivingParameters, L"1"), E_FAIL);
  EXPECT_HR(units->put_AngleDisplayPrecision(2), E_FAIL);
}

// The library spells a code from resource ids when it writes, and the host from its own table when
// it reads.
TEST_F(UnitsOfMeasureTest, EveryCodeNamesOneUnitBothWays) {
  // Walks the codes as consecutive integers, so a code inserted between these two ends is tested
  // without a change here.
  for (LONG code = kUnitlessUnit; code <= kSlugUnit; ++code) {
    SCOPED_TRACE(code);
    const auto type = static_cast<UnitsTypeEnum>(code);
    // These three name no single unit a number could be written in.
    if (type == kCompoundUnit || type == kTextUnit || type == kBooleanUnit) {
      EXPECT_HR(Try(units_, &Units::GetStringFromValue, 1.0, type), E_FAIL);
      continue;
    }
    const std::wstring text = Get(units_, &Units::GetStringFromType, type);
    const double value = Get(units_, &Units::GetValueFromExpression, L"7", type);
    // Reading 7 in a unit and writing the result in the same unit must give 7 again, which catches
    // a factor or offset that differs between the two directions. Two or three decimals are both
    // accepted because the default precision depends on the kind of unit.
    EXPECT_THAT(Get(units_, &Units::GetStringFromValue, value, type),
                testing::AnyOf(L"7.000 " + text, L"7.00 " + text));
    // Compares spellings, not codes, so codes that share a spelling would still pass.
    EXPECT_EQ(Get(units_, &Units::GetStringFromType, Get(units_, &Units::GetTypeFromString, text)),
              text);
  }
  EXPECT_EQ(Get(units_, &Units::GetTypeFromString, L"centimeter"), kCentimeterUnit);
  // Goes one way only: text that combines units reads as the compound code, but that code has no
  // text of its own, as checked below.
  EXPECT_EQ(Get(units_, &Units::GetTypeFromString, L"kg/m^3"), kCompoundUnit);
  EXPECT_HR(Try(units_, &Units::GetTypeFromString, L"cubit"), E_FAIL);
  EXPECT_HR(Try(units_, &Units::GetStringFromType, kCompoundUnit), E_FAIL);
  EXPECT_HR(units_->GetStringFromType(kInchUnit, nullptr), E_FAIL);
}

TEST_F(UnitsOfMeasureTest, WritesValuesWithTheirPrecision) {
  ASSERT_OK(units_->put_LengthDisplayPrecision(1));
  ASSERT_OK(units_->put_AngleDisplayPrecision(0));
  EXPECT_EQ(Get(units_, &Units::get_LengthDisplayPrecision), 1);
  EXPECT_EQ(Get(units_, &Units::get_AngleDisplayPrecision), 0);
  // 1.2345 cm is 12.345 mm, which one decimal cuts to 12.3.
  EXPECT_EQ(Get(units_, &Units::GetStringFromValue, 1.2345, L"mm"), L"12.3 mm");
  // A negative value that rounds to zero must lose its sign, so this is not "-0.0 mm".
  EXPECT_EQ(Get(units_, &Units::GetStringFromValue, -1e-9, L"mm"), L"0.0 mm");
  EXPECT_EQ(Get(units_, &Units::GetStringFromValue, std::numbers::pi, kDegreeUnit), L"180 deg");

  // The precise form ignores the display precision set above. It keeps up to 15 significant
  // digits, wherever the point falls, and drops trailing zeros.
  EXPECT_EQ(Get(units_, &Units::GetPreciseStringFromValue, 10.0, L"mm"), L"100 mm");
  EXPECT_EQ(Get(units_, &Units::GetPreciseStringFromValue, 1 / 3.0, L"cm"),
            L"0.333333333333333 cm");
  EXPECT_EQ(Get(units_, &Units::GetPreciseStringFromValue, 1000 / 3.0, L"cm"),
            L"333.333333333333 cm");

  EXPECT_HR(Try(units_, &Units::GetStringFromValue, 1.0, L""), E_INVALIDARG);
  EXPECT_HR(Try(units_, &Units::GetStringFromValue, 1.0, CComVariant::Missing()), E_INVALIDARG);
  // NaN reports E_FAIL, unlike the missing unit above, which is an invalid argument.
  EXPECT_HR(Try(units_, &Units::GetPreciseStringFromValue, std::numeric_limits<double>::quiet_NaN(),
                L"mm"),
            E_FAIL);
}

TEST_F(UnitsOfMeasureTest, Converts) {
  const struct {
    const wchar_t* from;
    const wchar_t* to;
    // What one of the first unit is in the second. For temperatures that is a point on the scale,
    // offset included: 1 C is 1 * 1.8 + 32 = 33.8 F.
    double one;
  } kCases[] = {
      {L"in", L"mm", 25.4},         {L"mi", L"ft", 5280},       {L"rev", L"grad", 400},
      {L"lb", L"g", 453.59237},     {L"C", L"F", 33.8},         {L"psi", L"kPa", 6.894757293},
      {L"hp", L"W", 745.699871582}, {L"kWh", L"MJ", 3.6},       {L"gal", L"in^3", 231},
      {L"lbf", L"slug*ft/s^2", 1},  {L"V/A", L"ohm", 1},        {L"T", L"Wb/m^2", 1},
      {L"atm", L"bar", 1.01325},    {L"knot", L"km/hr", 1.852}, {L"acre", L"ft^2", 43560},
  };
  for (const auto& [from, to, one] : kCases) {
    EXPECT_NEAR(Get(units_, &Units::ConvertUnits, 1.0, from, to), one, 1e-8)
        << testing::PrintToString(from);
  }
  // Two known units of different kinds are an invalid argument, whereas a name that is no unit at
  // all gives E_FAIL.
  EXPECT_HR(Try(units_, &Units::ConvertUnits, 1.0, L"mm", L"deg"), E_INVALIDARG);
  EXPECT_HR(Try(units_, &Units::ConvertUnits, 1.0, L"mm", L"cubit"), E_FAIL);
}

// These methods report the mismatch and still fill in their output, so a caller that reads the
// value after a failure gets the expression's own result. The methods are called directly to see
// both.
TEST_F(UnitsOfMeasureTest, ExpressionOfAnotherKindFailsWithItsResult) {
  const CComBSTR angle(L"1 rad");
  const CComVariant millimeters(L"mm");
  // Starts at 0 so that the 1 found afterwards must have been written by the failing call.
  double value = 0;
  EXPECT_HR(units_->GetValueFromExpression(angle, millimeters, &value), E_FAIL);
  EXPECT_EQ(value, 1);

  CComBSTR text;
  EXPECT_HR(units_->GetDisplayStringFromExpression(angle, millimeters, &text), E_FAIL);
  EXPECT_EQ(text.View(), L"1 rad");

  VARIANT_BOOL compatible = VARIANT_FALSE;
  // The answer is true because both expressions are angles; the call fails because the first does
  // not suit its own unit, millimeters.
  EXPECT_HR(units_->CompatibleUnits(angle, millimeters, angle, CComVariant(L"deg"), &compatible),
            E_FAIL);
  EXPECT_EQ(compatible, VARIANT_TRUE);
  // Bare numbers take the kind of their units, so the same "1" is a length on one side and an
  // angle on the other.
  EXPECT_FALSE(Get(units_, &Units::CompatibleUnits, L"1", L"mm", L"1", L"deg"));
  EXPECT_FALSE(Get(units_, &Units::IsExpressionValid, L"1 rad", L"mm"));
  // Here the mismatch is an invalid argument, not the E_FAIL of the calls above.
  EXPECT_HR(Try(units_, &Units::GetDatabaseUnitsFromExpression, L"1 rad", L"mm"), E_INVALIDARG);
}

// The unit decides the type of the variant: a Boolean, text or a number in database units. Unit
// names and truth words are read in any letter case.
TEST_F(UnitsOfMeasureTest, VariantValueIsOfTheUnitsKind) {
  const auto evaluate = [&](const wchar_t* expression, CComVariant unit) {
    return Late(units_)(L"GetVariantValueFromExpression", expression, unit);
  };
  EXPECT_EQ(evaluate(L"true", L"BOOLEAN").Value().vt, VT_BOOL);
  EXPECT_FALSE(evaluate(L"False", kBooleanUnit).Flag());
  // Only the outer pair of quotes is removed; the inner ones belong to the text.
  EXPECT_EQ(evaluate(L"\"a \"b\"\"", kTextUnit).Text(), L"a \"b\"");
  EXPECT_EQ(evaluate(L"5", L"mm").Number(), 0.5);
  // Text needs its quotes, and a Boolean needs a truth word, so a number is refused there.
  EXPECT_HR(evaluate(L"bare", L"string").Result(), E_INVALIDARG);
  EXPECT_HR(evaluate(L"1", kBooleanUnit).Result(), E_INVALIDARG);
}

// A pressure comes out as force over area in base units: kg*cm/s^2 over cm^2 leaves kg/cm/s^2.
TEST_F(UnitsOfMeasureTest, NamesDatabaseUnits) {
  for (const auto& [unit, expected] : {std::pair{L"in", L"cm"},
                                       {L"deg", L"rad"},
                                       {L"psi", L"kg/cm/s^2"},
                                       {L"kHz", L"Hz"},
                                       {L"sr", L"sr"},
                                       {L"ul", L"ul"}}) {
    EXPECT_EQ(Get(units_, &Units::GetDatabaseUnitsFromExpression, L"1", unit), expected);
  }
}

TEST_F(UnitsOfMeasureTest, ListsEachDrivingParameterOnce) {
  const Late users = Late(part_.Script())(L"Parameters")(L"UserParameters");
  // Width is created before Count but comes second in the expression below, so the test can tell
  // the order of mention from the order of creation.
  const Late width = users(L"AddByExpression", L"Width", L"25", L"mm");
  const Late count = users(L"AddByExpression", L"Count", L"2", L"ul");
  const auto driving = [&](const wchar_t* expression) {
    return Late(units_)(L"GetDrivingParameters", expression);
  };

  // Width is mentioned twice and listed once; the constant 5 adds nothing.
  const Late found = driving(L"Count * Width + Width + 5");
  EXPECT_EQ(found(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(found(L"Item", 1).Object(), count.Object()));
  EXPECT_TRUE(IsSameObject(found(L"Item", 2).Object(), width.Object()));
  // An expression that does not parse yields an empty list instead of a failure.
  EXPECT_EQ(driving(L"Width +")(L"Count").Integer(), 0);
}

}  // namespace
