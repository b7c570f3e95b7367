/*
 * Turns unit codes into the host's unit names, and recognises the unit arguments that stand for
 * truth values or texts. A code for a current unit takes its name from the unit system passed in,
 * so its text follows the document. A fixed code is looked up in a table of runs, where its
 * distance from the start of the run selects the name's resource.
 */
#include "parameters/units/unit_codes.h"

#include <algorithm>
#include <cstdint>

#include "annosvc/unit_util.h"
#include "core/arguments/texts.h"
#include "paramcore/units/unit_parser_util.h"
#include "platform/text.h"

namespace {

using ResourceId = std::uint32_t;

constexpr ResourceId kNoPrefix = 0;
constexpr ResourceId kKilo = 0x6035026C;
constexpr ResourceId kCenti = 0x60350275;
constexpr ResourceId kMilli = 0x60350277;
constexpr ResourceId kMeter = 0x603502A8;
constexpr ResourceId kGram = 0x603502BC;
constexpr ResourceId kSecond = 0x603502C6;
constexpr ResourceId kKelvin = 0x603502D0;
constexpr ResourceId kRadian = 0x603502DA;
// The step between neighbouring names: the code after kMeterUnit has its name at 0x603502A8 + 2 =
// 0x603502AA.
constexpr ResourceId kIdsPerName = 2;

// Consecutive codes whose names follow each other among the resources.
struct NameRun {
  UnitsTypeEnum first;
  UnitsTypeEnum last;
  ResourceId firstName;
  // Applies to the whole run, which is why the runs with a prefix hold one code each.
  ResourceId prefix = kNoPrefix;
};

// Both ends of a run are included. A run may only span codes whose names lie kIdsPerName apart;
// kGradianUnit has its own row because its name is 5 past kRadian, which no step of 2 reaches.
constexpr NameRun kNameRuns[] = {
    {kUnitlessUnit, kUnitlessUnit, 0x603502E4},
    {kDatabaseLengthUnit, kDatabaseLengthUnit, kMeter, kCenti},
    {kCentimeterUnit, kCentimeterUnit, kMeter, kCenti},
    {kMillimeterUnit, kMillimeterUnit, kMeter, kMilli},
    {kMeterUnit, kMicronUnit, kMeter},
    {kDatabaseAngleUnit, kDatabaseAngleUnit, kRadian},
    {kRadianUnit, kDegreeUnit, kRadian},
    {kGradianUnit, kGradianUnit, 0x603502DF},
    {kDatabaseMassUnit, kDatabaseMassUnit, kGram, kKilo},
    {kKilogramUnit, kKilogramUnit, kGram, kKilo},
    {kGramUnit, kTonneUnit, kGram},
    {kDatabaseTimeUnit, kDatabaseTimeUnit, kSecond},
    {kSecondUnit, kHourUnit, kSecond},
    {kDatabaseTemperatureUnit, kDatabaseTemperatureUnit, kKelvin},
    {kKelvinUnit, kFahrenheitUnit, kKelvin},
    {kHertzUnit, kSteradianUnit, 0x60350311},
    {kNewtonUnit, kQuartUnit, 0x603502E9},
    {kAcreUnit, kAcreUnit, 0x60350317},
    {kThouUnit, kNauticalMileUnit, 0x603502B4},
    {kAmpereUnit, kAmpereUnit, 0x60350328},
    {kMoleUnit, kMoleUnit, 0x60350326},
    {kCandelaUnit, kCandelaUnit, 0x60350324},
    {kVoltUnit, kMilesPerHourUnit, 0x6035032E},
    {kKnotUnit, kKnotUnit, 0x60350322},
    {kDayUnit, kRevolutionUnit, 0x6035032A},
    {kHectareUnit, kHectareUnit, 0x60350320},
    {kHardnessUnit, kSlugUnit, 0x6035034A},
};

bool Names(const VARIANT& unit, UnitsTypeEnum type,
           std::initializer_list<std::wstring_view> names) {
  LONG code = 0;
  std::wstring text;
  // An argument that cannot be read is simply no match, so refusing it is left to whoever reads
  // the unit next.
  if (FAILED(KxGetStringOrLong(unit, code, text))) {
    return false;
  }
  return code == type || std::ranges::any_of(names, [&](std::wstring_view name) {
           return EqualsIgnoringCase(text, name);
         });
}

}  // namespace

bool KxIsSystemUnit(UnitsTypeEnum type) {
  return UCxUnitUtil::GetCurrentUnitQuantity(type).has_value();
}

bool KxIsBooleanUnit(const VARIANT& unit) {
  return Names(unit, kBooleanUnit, {L"Boolean"});
}

bool KxIsTextUnit(const VARIANT& unit) {
  return Names(unit, kTextUnit, {L"Text", L"String"});
}

std::wstring KxLoadUnitText(UnitsTypeEnum type, const RDxUnitSystem& system) {
  using RDxUnitParserUtil::LoadUnitString;

  // Current units have no fixed name, so they are answered from `system` before the table is
  // searched.
  if (const auto quantity = UCxUnitUtil::GetCurrentUnitQuantity(type)) {
    return system.Unit(*quantity).Name();
  }
  for (const NameRun& run : kNameRuns) {
    if (type >= run.first && type <= run.last) {
      // For kMillimeterUnit the distance is 0, so the name is kMeter itself, and the run's kMilli
      // goes in front of it.
      const ResourceId name = run.firstName + kIdsPerName * (type - run.first);
      return RDxUnitParserUtil::TranslationBackward(LoadUnitString(run.prefix) +
                                                    LoadUnitString(name));
    }
  }
  return {};
}
