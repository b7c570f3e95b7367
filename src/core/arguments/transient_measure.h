#pragma once

#include <string>

#include "core/arguments/measures.h"
#include "featsvc/feature_value.h"
#include "paramcore/units/unit_system.h"
#include "platform/atl/com_variant.h"
#include "platform/com.h"

class CCalvoraPvtFactory;

// A value that a definition in memory holds for a feature yet to be made, an operation yet to be
// applied or a boundary yet to be given: an expression, which counts when it is not empty, or a
// number in database units. A parameter given for it stands by its expression, unless its reader
// says that it stands by its name.
class KxTransientMeasure {
 public:
  // What a text that is read leaves in the number.
  enum class TextNumber {
    kKept,       // the number that was there
    kEvaluated,  // the text's value now
    kZero,       // 0, as a count given as a text has
  };
  // A count holds whole numbers, truncated toward zero, and hands them out as VT_I4 (as VT_R8
  // beyond its range).
  KxTransientMeasure(RDxUnitKind kind, std::wstring expression, double number,
                     TextNumber textNumber = TextNumber::kKept, bool count = false);

  const std::wstring& Expression() const { return expression_; }
  double Number() const { return number_; }
  bool IsText() const { return !expression_.empty(); }

  // A number, a text that is an expression of the kind, or a parameter, which stands by its
  // expression or by its name as `parameterText` says. What it cannot read, and a text that is no
  // such expression (E_INVALIDARG), leave both the expression and the number as they were.
  HRESULT Read(CCalvoraPvtFactory* factory, const VARIANT& value,
               KxParameterText parameterText = KxParameterText::kExpression);
  // As Read, but a text that is no expression of the kind, or the empty text, is stored all the
  // same, leaving the number as it was, and refused.
  HRESULT ReadKeepingText(CCalvoraPvtFactory* factory, const VARIANT& value);
  // As a copy of a live value has it: the parameter's expression and its value now.
  void Set(std::wstring expression, double number);
  void SetNumber(double number);

  // The expression as VT_BSTR when there is one, else the number.
  HRESULT HandOut(VARIANT* value) const;
  // As the host takes it.
  KxFeatureValue AsFeatureValue() const { return {number_, expression_}; }
  HRESULT AsVariant(CComVariant& value) const;

 private:
  double Stored(double number) const;
  HRESULT ReadAs(CCalvoraPvtFactory* factory, const VARIANT& value, KxParameterText parameterText,
                 bool keepRefusedText);
  void TakeText(std::wstring text, double number);

  RDxUnitKind kind_;
  TextNumber textNumber_;
  bool count_;
  std::wstring expression_;
  double number_;
};
