#include "annosvc/unit_util.h"

#include <algorithm>

#include "paramcore/units/unit_catalog.h"
#include "paramcore/units/unit_util.h"
#include "platform/text.h"

namespace UCxUnitUtil {
namespace {

struct CodedText {
  UnitsTypeEnum code;
  std::wstring_view text;
};

// The codes that the catalog lacks. Where two share a text, the text stands for the first.
constexpr CodedText kFurtherUnits[] = {
    {kCentimeterUnit, L"cm"},     {kMillimeterUnit, L"mm"},         {kKilogramUnit, L"kg"},
    {kDatabaseLengthUnit, L"cm"}, {kDatabaseAngleUnit, L"rad"},     {kDatabaseMassUnit, L"kg"},
    {kDatabaseTimeUnit, L"s"},    {kDatabaseTemperatureUnit, L"K"},
};

constexpr CodedText kValueKinds[] = {
    {kTextUnit, L"Text"}, {kTextUnit, L"String"}, {kBooleanUnit, L"Boolean"}};

const std::vector<CodedText>& CodedTexts() {
  static const auto kRows = [] {
    std::vector<CodedText> rows;
    for (const RDxUnitDefinition& definition : UnitDefinitions()) {
      rows.push_back({definition.code, definition.symbol});
    }
    rows.insert(rows.end(), std::begin(kFurtherUnits), std::end(kFurtherUnits));
    rows.insert(rows.end(), std::begin(kValueKinds), std::end(kValueKinds));
    return rows;
  }();
  return kRows;
}

}  // namespace

std::optional<std::wstring> GetStringFromType(const RDxUnitContext& context, UnitsTypeEnum type) {
  if (const auto quantity = GetCurrentUnitQuantity(type)) {
    return context.CurrentUnitSystem().Unit(*quantity).Name();
  }
  const auto row = std::ranges::find(CodedTexts(), type, &CodedText::code);
  if (row == CodedTexts().end()) {
    return std::nullopt;
  }
  return std::wstring(row->text);
}

std::optional<UnitsTypeEnum> GetTypeFromString(std::wstring_view text) {
  for (const CodedText& kind : kValueKinds) {
    if (EqualsIgnoringCase(text, kind.text)) {
      return kind.code;
    }
  }
  const auto unit = RDxUnitUtil::ParseUnit(text);
  if (!unit) {
    return std::nullopt;
  }
  const auto row = std::ranges::find(CodedTexts(), unit->Text(), &CodedText::text);
  return row == CodedTexts().end() ? kCompoundUnit : row->code;
}

std::optional<RDxBaseQuantity> GetCurrentUnitQuantity(UnitsTypeEnum type) {
  switch (type) {
    case kCurrentLengthUnit:
      return RDxBaseQuantity::kLength;
    case kCurrentAngleUnit:
      return RDxBaseQuantity::kAngle;
    case kCurrentMassUnit:
      return RDxBaseQuantity::kMass;
    case kCurrentTimeUnit:
      return RDxBaseQuantity::kTime;
    case kCurrentTemperatureUnit:
      return RDxBaseQuantity::kTemperature;
    default:
      return std::nullopt;
  }
}

bool IsImperialUnit(const RDxUnitComplex& unit) {
  const auto simple = unit.SimpleUnit();
  return simple && simple->IsImperial() &&
         simple->BaseType() == RDxBaseType::Of(RDxBaseQuantity::kLength);
}

bool IsImperialCurrentUnitSystem(const RDxUnitContext& context) {
  return IsImperialUnit(context.CurrentUnitSystem().InstanceLength());
}

std::wstring ConvertValueFormat(const RDxUnitContext& context, RDxExprNumeric numeric,
                                RDxEnglishLengthDisplay format) {
  RDxUnitContext exact = context;
  exact.DisplaySettings().reuseInitialPrecision = true;
  numeric.valueFormat = format;
  return RDxExpression(numeric).Text(exact);
}

}  // namespace UCxUnitUtil
