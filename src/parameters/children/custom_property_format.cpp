/*
 * Translates between the codes that clients use and the export format kept with a parameter. A
 * call starts with Read, which finds the parameter and copies its format; a getter then turns a
 * part of the copy into a client's value, while a setter changes the copy and gives it back whole
 * through Write. Nothing is kept between calls, so a setter that refuses its argument returns
 * before Write and the parameter keeps its format.
 */
#include "parameters/children/custom_property_format.h"

#include "apikit/argument_refusal.h"
#include "paramcore/parameters/real.h"
#include "parameters/code_run.h"
#include "parameters/services.h"
#include "parameters/units/unit_scope.h"

namespace {

// The codes are matched by distance: the code one place after kExportedAsText becomes the export
// type one place after kText. Both enumerations must therefore run in the same order over this
// range.
constexpr KxCodeRun kPropertyTypes = {kExportedAsText, kExportedAsNumber, RDxExportType::kText};

// Decimal codes must not overlap the other two runs, because the setters tell the display from
// whether this run has the code. The stored number is the distance from the first code of its run,
// so the third code is stored as 2.
constexpr KxCodeRun kDecimalPrecisions = {kExportDecimals0, kExportDecimals8, 0};
constexpr KxCodeRun kFractionalPrecisions = {kExportFraction1, kExportFraction128, 0};
constexpr KxCodeRun kSexagesimalPrecisions = {kExportDegrees, kExportSeconds4, 0};

// A stored number has no meaning without its display: 0 is kExportDecimals0 when the display is
// decimal and kExportFraction1 otherwise.
const auto& LengthPrecisions(RDxEnglishLengthDisplay display) {
  return display == RDxEnglishLengthDisplay::kDecimal ? kDecimalPrecisions : kFractionalPrecisions;
}

// The same rule for angles: 0 is kExportDecimals0 or kExportDegrees, depending on the display.
const auto& AnglePrecisions(RDxDegreeDisplay display) {
  return display == RDxDegreeDisplay::kDecimal ? kDecimalPrecisions : kSexagesimalPrecisions;
}

// One code settles two members, the display and the number. For kExportFraction1 the display
// becomes fractional and generalPrecision becomes 0. A code of neither run also takes the
// fractional branch, and is refused by the check that follows; the display changed by then belongs
// to the caller's copy, which is not written.
HRESULT SetLengthPrecision(CustomPropertyPrecisionEnum code, RDxExportFormat& format) {
  format.englishLengthDisplay = kDecimalPrecisions.Has(code) ? RDxEnglishLengthDisplay::kDecimal
                                                             : RDxEnglishLengthDisplay::kFractional;
  const auto& precisions = LengthPrecisions(format.englishLengthDisplay);
  KX_REQUIRE(precisions.Has(code),
             KxRefuseArgument(E_INVALIDARG, L"Precision", KxArgumentFault::kUnknownCode));
  // ValueOf does not check its argument, so this must stay after the test with Has.
  format.generalPrecision = precisions.ValueOf(code);
  return S_OK;
}

// The counterpart for angles, which sets degreeDisplay and angularPrecision and leaves the members
// for lengths alone. For kExportDegrees they become kDegreesMinutesSeconds and 0.
HRESULT SetAnglePrecision(CustomPropertyPrecisionEnum code, RDxExportFormat& format) {
  format.degreeDisplay = kDecimalPrecisions.Has(code) ? RDxDegreeDisplay::kDecimal
                                                      : RDxDegreeDisplay::kDegreesMinutesSeconds;
  const auto& precisions = AnglePrecisions(format.degreeDisplay);
  KX_REQUIRE(precisions.Has(code),
             KxRefuseArgument(E_INVALIDARG, L"Precision", KxArgumentFault::kUnknownCode));
  format.angularPrecision = precisions.ValueOf(code);
  return S_OK;
}

}  // namespace

HRESULT CKxCustomPropertyFormat::Read(Export& current) const {
  KX_TRY(Owner().GetNode(current.parameter));
  // The format is asked for only once the parameter is known to be exported; otherwise the
  // property calls end here with E_FAIL.
  KX_REQUIRE(current.parameter->IsExportedParameter(), E_FAIL);
  current.format = RDxFormatExportParamAttribute::FormatOf(*current.parameter);
  return S_OK;
}

// The factory receives the whole format and not just the changed member, so `changed` has to come
// from a successful Read for the other members to keep their values.
HRESULT CKxCustomPropertyFormat::Write(const Export& changed) {
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetExportFormat,
                                *changed.parameter, changed.format);
}

HRESULT CKxCustomPropertyFormat::get_PropertyType(CustomPropertyTypeEnum* type) {
  KX_CLEAR_OUT(type);
  Export current;
  KX_TRY(Read(current));
  return KxGetValue(*kPropertyTypes.CodeOf(current.format.type), type);
}

HRESULT CKxCustomPropertyFormat::put_PropertyType(CustomPropertyTypeEnum type) {
  Export current;
  KX_TRY(Read(current));
  // Read comes first, so a parameter that is not exported is reported before an unknown code is.
  KX_REQUIRE(kPropertyTypes.Has(type),
             KxRefuseArgument(E_INVALIDARG, L"PropertyType", KxArgumentFault::kUnknownCode));
  current.format.type = kPropertyTypes.ValueOf(type);
  return Write(current);
}

HRESULT CKxCustomPropertyFormat::get_Units(BSTR* unit) {
  KX_CLEAR_OUT(unit);
  Export current;
  KX_TRY(Read(current));
  return CopyToBstr(current.format.unit, unit);
}

// The unit goes through three forms: the client's VARIANT, its text, and the parsed unit. The
// scope must be open before it can give the text.
HRESULT CKxCustomPropertyFormat::put_Units(VARIANT unit) {
  Export current;
  KxUnitScope scope;
  std::wstring text;
  KX_TRY(Read(current));
  KX_TRY(scope.Open(Factory()));
  KX_TRY(scope.GetUnitText(unit, text, L"Units"));

  const auto parsed = RDxUnitUtil::ParseUnit(text);
  KX_REQUIRE(parsed, KxRefuseArgument(E_INVALIDARG, L"Units", KxArgumentFault::kUnknownCode,
                                      L"no unit has that name"));
  // Another unit of the same measure is accepted, such as inches for a length in millimetres, but
  // degrees for that length are refused with E_FAIL.
  KX_REQUIRE(parsed->BaseType() == current.parameter->GetUnitType().BaseType(),
             KxRefuseArgument(E_FAIL, L"Units", KxArgumentFault::kWrongKind,
                              L"a unit of the parameter's measure"));
  // What is stored is the text of the parsed unit, not the text that came from the client.
  current.format.unit = parsed->Text();
  return Write(current);
}

HRESULT CKxCustomPropertyFormat::get_Precision(CustomPropertyPrecisionEnum* precision) {
  KX_CLEAR_OUT(precision);
  Export current;
  KX_TRY(Read(current));

  const RDxExportFormat& format = current.format;
  // The measure decides which pair of members counts: an angle reads degreeDisplay with
  // angularPrecision, and anything else reads the pair for lengths. With a decimal display and a
  // generalPrecision of 3, the answer is the fourth decimal code.
  const auto code =
      current.parameter->GetUnitType().IsAngle()
          ? AnglePrecisions(format.degreeDisplay).CodeOf(format.angularPrecision)
          : LengthPrecisions(format.englishLengthDisplay).CodeOf(format.generalPrecision);
  // CodeOf gives nothing for a number outside its run, and that becomes E_INVALIDARG instead of a
  // code that clients don't know.
  return code ? KxGetValue(*code, precision) : E_INVALIDARG;
}

HRESULT CKxCustomPropertyFormat::put_Precision(CustomPropertyPrecisionEnum precision) {
  Export current;
  KX_TRY(Read(current));
  KX_TRY(current.parameter->GetUnitType().IsAngle()
             ? SetAnglePrecision(precision, current.format)
             : SetLengthPrecision(precision, current.format));
  return Write(current);
}

// The pointer to member picks the switch, so that the three Show properties share one way of
// reading and one of writing.
HRESULT CKxCustomPropertyFormat::GetSwitch(bool RDxExportFormat::*option, VARIANT_BOOL* on) const {
  KX_CLEAR_OUT(on);
  Export current;
  KX_TRY(Read(current));
  return KxGetFlag(current.format.*option, on);
}

HRESULT CKxCustomPropertyFormat::SetSwitch(bool RDxExportFormat::*option, VARIANT_BOOL on) {
  Export current;
  KX_TRY(Read(current));
  // Any value but VARIANT_FALSE turns the switch on, so a client may pass 1 as well as
  // VARIANT_TRUE, which is -1.
  current.format.*option = on != VARIANT_FALSE;
  return Write(current);
}
