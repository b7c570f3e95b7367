/*
 * Holds the constant tables of named units and decimal prefixes, and gives them out as read-only
 * spans. A unit's row ties its code, resource and spellings to a dimension type and to a scale
 * into database units: centimeter, kilogram, second, radian, kelvin. Derived types and scales are
 * built from the constants above them, so the order of declarations matters. The tables are
 * constexpr with static storage, so the spans stay valid for the whole run.
 */
#include "paramcore/units/unit_catalog.h"

#include <numbers>

namespace {

using enum RDxUnitFamily;
using std::numbers::pi;

// No base quantity at all: the type of the unitless unit, and the numerator from which frequency
// is made.
constexpr RDxBaseType kNone;
constexpr auto kLength = RDxBaseType::Of(RDxBaseQuantity::kLength);
// Angle is a base quantity of its own here, not a plain ratio. That keeps rpm, an angle over time,
// a different type from hertz, which is one over time.
constexpr auto kAngle = RDxBaseType::Of(RDxBaseQuantity::kAngle);
constexpr auto kMass = RDxBaseType::Of(RDxBaseQuantity::kMass);
constexpr auto kTime = RDxBaseType::Of(RDxBaseQuantity::kTime);
constexpr auto kTemperature = RDxBaseType::Of(RDxBaseQuantity::kTemperature);
constexpr auto kCurrent = RDxBaseType::Of(RDxBaseQuantity::kCurrent);
constexpr auto kLuminosity = RDxBaseType::Of(RDxBaseQuantity::kLuminosity);
constexpr auto kSubstance = RDxBaseType::Of(RDxBaseQuantity::kSubstance);
constexpr auto kHardness = RDxBaseType::Of(RDxBaseQuantity::kHardness);
constexpr auto kArea = kLength.Power(2);
constexpr auto kVolume = kLength.Power(3);
constexpr auto kSolidAngle = kAngle.Power(2);
constexpr auto kFrequency = kNone / kTime;
constexpr auto kSpeed = kLength / kTime;
// Mass times length over time squared. Pressure, energy, power and the electrical types below all
// build on it, so a change here reaches them too.
constexpr auto kForce = kMass * kSpeed / kTime;
constexpr auto kPressure = kForce / kArea;
constexpr auto kEnergy = kForce * kLength;
constexpr auto kPower = kEnergy / kTime;
constexpr auto kCharge = kCurrent * kTime;
// Power over current, which puts mass and length into the electrical types. This is why volt, ohm,
// weber and henry carry the joule's factor in their scales, and farad and mho its inverse.
constexpr auto kVoltage = kPower / kCurrent;
constexpr auto kFlux = kVoltage * kTime;

// In database units, whose length is the centimeter.
constexpr double kNewton = 100;
// A newton acting over one meter, which is 100 cm: 100 * 100 = 10000. The watt has the same scale,
// since the second is the database unit of time.
constexpr double kJoule = 100 * kNewton;
// In centimeters per second squared. As the kilogram is the database mass, this is also the scale
// of one kilogram-force.
constexpr double kGravity = 980.665;
// A pascal is 100 / 10000 = 0.01 in database units, a newton over a square meter in square
// centimeters, so 101325 Pa comes to 1013.25.
constexpr double kAtmosphere = 1013.25;
constexpr double kPound = 0.45359237;
// About 444.82 in database units. Over the square inch below it gives about 68.95 for psi, which
// matches 6894.76 Pa at 0.01 each.
constexpr double kPoundForce = kPound * kGravity;
constexpr double kSquareInch = 6.4516;
// In cubic centimeters. Quart, pint and fluid ounce are this over 4, 8 and 128, so they follow any
// change to it.
constexpr double kGallon = 3785.411784;

// A scale is a numerator and a denominator, which lets many factors be written in numbers that a
// double holds exactly: an inch is 254 / 100, where 2.54 itself would be rounded. The last value,
// given only for Celsius and Fahrenheit, is an offset in the unit's own degrees that counts before
// scaling: (32 + 459.67) * 5 / 9 = 273.15 K. Symbols are distinct only with case respected, as t
// is tonne and T tesla. C and F belong to the temperatures, so coulomb and farad are spelled out.
constexpr RDxUnitDefinition kDefinitions[] = {
    {kUnitlessUnit, 0x603502E4, L"ul", L"unitless", kNone, {1, 1}, kPlain},
    {kMeterUnit, 0x603502A8, L"m", L"meter", kLength, {100, 1}, kMetric},
    {kInchUnit, 0x603502AA, L"in", L"inch", kLength, {254, 100}, kImperial},
    {kFootUnit, 0x603502AC, L"ft", L"foot", kLength, {3048, 100}, kImperial},
    {kYardUnit, 0x603502AE, L"yd", L"yard", kLength, {9144, 100}, kImperial},
    {kMileUnit, 0x603502B0, L"mi", L"mile", kLength, {1609344, 10}, kImperial},
    {kMicronUnit, 0x603502B2, L"micron", L"micron", kLength, {1, 1e4}, kPlain},
    {kRadianUnit, 0x603502DA, L"rad", L"radian", kAngle, {1, 1}, kMetric},
    {kDegreeUnit, 0x603502DC, L"deg", L"degree", kAngle, {pi, 180}, kPlain},
    {kGradianUnit, 0x603502DF, L"grad", L"gradian", kAngle, {pi, 200}, kPlain},
    {kGramUnit, 0x603502BC, L"g", L"gram", kMass, {1, 1000}, kMetric},
    {kPoundUnit, 0x603502BE, L"lb", L"pound", kMass, {kPound, 1}, kImperial},
    {kOunceUnit, 0x603502C0, L"oz", L"ounce", kMass, {kPound, 16}, kImperial},
    {kTonneUnit, 0x603502C2, L"t", L"tonne", kMass, {1000, 1}, kPlain},
    {kSecondUnit, 0x603502C6, L"s", L"second", kTime, {1, 1}, kMetric},
    {kMinuteUnit, 0x603502C8, L"min", L"minute", kTime, {60, 1}, kPlain},
    {kHourUnit, 0x603502CA, L"hr", L"hour", kTime, {3600, 1}, kPlain},
    {kKelvinUnit, 0x603502D0, L"K", L"kelvin", kTemperature, {1, 1}, kPlain},
    {kCelsiusUnit, 0x603502D2, L"C", L"celsius", kTemperature, {1, 1}, kPlain, 273.15},
    {kFahrenheitUnit, 0x603502D4, L"F", L"fahrenheit", kTemperature, {5, 9}, kImperial, 459.67},
    {kHertzUnit, 0x60350311, L"Hz", L"hertz", kFrequency, {1, 1}, kMetric},
    {kRevolutionsPerMinuteUnit, 0x60350313, L"rpm", L"rpm", kAngle / kTime, {pi, 30}, kPlain},
    {kSteradianUnit, 0x60350315, L"sr", L"steradian", kSolidAngle, {1, 1}, kMetric},
    {kNewtonUnit, 0x603502E9, L"N", L"newton", kForce, {kNewton, 1}, kMetric},
    {kPoundForceUnit, 0x603502EB, L"lbf", L"poundforce", kForce, {kPoundForce, 1}, kImperial},
    {kOunceForceUnit, 0x603502ED, L"ozf", L"ounceforce", kForce, {kPoundForce, 16}, kImperial},
    {kDyneUnit, 0x603502EF, L"dyn", L"dyne", kForce, {kNewton, 1e5}, kPlain},
    {kKilogramForceUnit, 0x603502F1, L"kgf", L"kilopond", kForce, {kGravity, 1}, kPlain},
    {kPascalUnit, 0x603502F3, L"Pa", L"pascal", kPressure, {1, 100}, kMetric},
    {kBarUnit, 0x603502F5, L"bar", L"bar", kPressure, {1000, 1}, kMetric},
    {kPsiUnit, 0x603502F7, L"psi", L"psi", kPressure, {kPoundForce, kSquareInch}, kImperial},
    {kKsiUnit, 0x603502F9, L"ksi", L"ksi", kPressure, {1000 * kPoundForce, kSquareInch}, kImperial},
    {kAtmosphereUnit, 0x603502FB, L"atm", L"atmosphere", kPressure, {kAtmosphere, 1}, kPlain},
    {kJouleUnit, 0x603502FD, L"J", L"joule", kEnergy, {kJoule, 1}, kMetric},
    {kErgUnit, 0x603502FF, L"erg", L"erg", kEnergy, {kJoule, 1e7}, kPlain},
    {kCalorieUnit, 0x60350301, L"cal", L"calorie", kEnergy, {4.184 * kJoule, 1}, kMetric},
    {kBtuUnit, 0x60350303, L"Btu", L"btu", kEnergy, {1055.05585262 * kJoule, 1}, kImperial},
    {kElectronvoltUnit,
     0x60350305,
     L"eV",
     L"electronvolt",
     kEnergy,
     {1.602176634e-19 * kJoule, 1},
     kMetric},
    {kWattUnit, 0x60350307, L"W", L"watt", kPower, {kJoule, 1}, kMetric},
    {kHorsepowerUnit,
     0x60350309,
     L"hp",
     L"horsepower",
     kPower,
     {550 * 30.48 * kPoundForce, 1},
     kImperial},
    {kLiterUnit, 0x6035030B, L"l", L"liter", kVolume, {1000, 1}, kMetric},
    {kGallonUnit, 0x6035030D, L"gal", L"gallon", kVolume, {kGallon, 1}, kImperial},
    {kQuartUnit, 0x6035030F, L"qt", L"quart", kVolume, {kGallon, 4}, kImperial},
    {kAcreUnit, 0x60350317, L"acre", L"acre", kArea, {40468564.224, 1}, kImperial},
    {kThouUnit, 0x603502B4, L"thou", L"thou", kLength, {254, 1e5}, kImperial},
    {kNauticalMileUnit, 0x603502B6, L"nmi", L"nauticalmile", kLength, {185200, 1}, kPlain},
    {kAmpereUnit, 0x60350328, L"A", L"ampere", kCurrent, {1, 1}, kMetric},
    {kMoleUnit, 0x60350326, L"mol", L"mole", kSubstance, {1, 1}, kMetric},
    {kCandelaUnit, 0x60350324, L"cd", L"candela", kLuminosity, {1, 1}, kPlain},
    {kVoltUnit, 0x6035032E, L"V", L"volt", kVoltage, {kJoule, 1}, kMetric},
    {kOhmUnit, 0x60350330, L"ohm", L"ohm", kVoltage / kCurrent, {kJoule, 1}, kMetric},
    {kCoulombUnit, 0x60350332, L"coulomb", L"coulomb", kCharge, {1, 1}, kMetric},
    {kFaradUnit, 0x60350334, L"farad", L"farad", kCharge / kVoltage, {1, kJoule}, kMetric},
    {kHenryUnit, 0x60350336, L"H", L"henry", kFlux / kCurrent, {kJoule, 1}, kMetric},
    {kMhoUnit, 0x60350338, L"mho", L"mho", kCurrent / kVoltage, {1, kJoule}, kMetric},
    {kTeslaUnit, 0x6035033A, L"T", L"tesla", kFlux / kArea, {1, 1}, kMetric},
    {kWeberUnit, 0x6035033C, L"Wb", L"weber", kFlux, {kJoule, 1}, kMetric},
    {kGaussUnit, 0x6035033E, L"gauss", L"gauss", kFlux / kArea, {1, 1e4}, kPlain},
    {kLumenUnit, 0x60350340, L"lm", L"lumen", kLuminosity* kSolidAngle, {1, 1}, kPlain},
    {kLuxUnit, 0x60350342, L"lx", L"lux", kLuminosity* kSolidAngle / kArea, {1, 1e4}, kPlain},
    {kAmpereHourUnit, 0x60350344, L"Ah", L"amperehour", kCharge, {3600, 1}, kMetric},
    {kWattHourUnit, 0x60350346, L"Wh", L"watthour", kEnergy, {3600 * kJoule, 1}, kMetric},
    {kMilesPerHourUnit, 0x60350348, L"mph", L"mph", kSpeed, {1609344, 36000}, kImperial},
    {kKnotUnit, 0x60350322, L"knot", L"knot", kSpeed, {185200, 3600}, kPlain},
    {kDayUnit, 0x6035032A, L"day", L"day", kTime, {86400, 1}, kPlain},
    {kRevolutionUnit, 0x6035032C, L"rev", L"revolution", kAngle, {2 * pi, 1}, kPlain},
    {kHectareUnit, 0x60350320, L"ha", L"hectare", kArea, {1e8, 1}, kPlain},
    {kHardnessUnit, 0x6035034A, L"HV", L"vickers", kHardness, {1, 1}, kPlain},
    {kPintUnit, 0x6035034C, L"pt", L"pint", kVolume, {kGallon, 8}, kImperial},
    {kFluidOunceUnit, 0x6035034E, L"floz", L"fluidounce", kVolume, {kGallon, 128}, kImperial},
    {kTorrUnit, 0x60350350, L"torr", L"torr", kPressure, {kAtmosphere, 760}, kPlain},
    {kKipUnit, 0x60350352, L"kip", L"kip", kForce, {1000 * kPoundForce, 1}, kImperial},
    {kSlugUnit, 0x60350354, L"slug", L"slug", kMass, {kPoundForce, 30.48}, kImperial},
};

// Multiplies the scale of a metric unit: kilo on gram gives 1000 * 1 / 1000 = 1, the database
// kilogram. Case matters here as well, since M is mega and m is milli. The family in a unit's row
// decides whether these apply, so marking a plain unit as metric would also admit its prefixed
// forms, and those must not clash with symbols in the table above.
constexpr RDxUnitPrefix kPrefixes[] = {
    {0x6035026A, L"G", L"giga", {1e9, 1}},  {0x6035026B, L"M", L"mega", {1e6, 1}},
    {0x6035026C, L"k", L"kilo", {1e3, 1}},  {0x60350273, L"d", L"deci", {1, 1e1}},
    {0x60350275, L"c", L"centi", {1, 1e2}}, {0x60350277, L"m", L"milli", {1, 1e3}},
    {0x60350279, L"u", L"micro", {1, 1e6}}, {0x6035027B, L"n", L"nano", {1, 1e9}},
};

}  // namespace

std::span<const RDxUnitDefinition> UnitDefinitions() {
  return kDefinitions;
}

std::span<const RDxUnitPrefix> UnitPrefixes() {
  return kPrefixes;
}
