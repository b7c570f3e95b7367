#pragma once

// Readers of lengths, angles and other measures. A client gives one as a number in database units,
// as an expression, or as a parameter.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "paramcore/units/unit_system.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxUnitManager;

// What a parameter given as a measure stands for as a text: its name, which follows it, or its
// expression, which copies what drives it now.
enum class KxParameterText { kName, kExpression };

// A number comes back as it is. A text, or the name or expression of a parameter, must be an
// expression of the kind, else E_INVALIDARG; `text` keeps it either way, and `number` is its value.
HRESULT KxVariantToExpression(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                              std::wstring& text, double& number, bool& isText,
                              KxParameterText parameterText = KxParameterText::kName);

// The document's current unit of the kind.
std::optional<RDxUnitComplex> KxMakeUnitOfKind(RDxUnitKind kind, const RDxUnitManager& manager);

// A number in database units as a bare number in the document's, if the document has units, with
// the digits that read back as that number (else as a literal in database units).
HRESULT KxWriteInDocumentUnits(const CCalvoraPvtFactory& factory, double number, RDxUnitKind kind,
                               std::wstring& text);

// An expression for a measure that must be above zero. A number, or the present value of a
// parameter, is written without a unit, in the document's.
HRESULT KxSetLengthFromVariant(CCalvoraPvtFactory* factory, const VARIANT& value,
                               std::wstring& text);
HRESULT KxSetAngleFromVariant(CCalvoraPvtFactory* factory, const VARIANT& value,
                              std::wstring& text);

// A measure that a member passed on as its client gave it, with the argument's name in the
// interface and the kind of measure that it takes.
struct KxGivenMeasure {
  std::wstring_view argument;
  const VARIANT& value;
  RDxUnitKind kind;
};

// When `result` failed for an argument that it does not name, names the first of `measures` that
// is a text and no expression of its measure, since that is what was refused. Answers `result`.
HRESULT KxNameTheRefusedMeasure(CCalvoraPvtFactory* factory, HRESULT result,
                                std::initializer_list<KxGivenMeasure> measures);
