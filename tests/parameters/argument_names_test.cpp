/*
 * Calls script methods with arguments of a wrong form or size and checks both the result code and
 * the whole error text, which names the method, the argument and what was found. A row holds a
 * label, a call kept as a lambda, the expected code and the expected text, and ExpectRefusals
 * takes the rows as one list. The lambdas capture by reference, so the objects and variants they
 * use must outlive that call.
 */
#include <limits>

#include "apikit/dispatch/coercion.h"
#include "parameters/parameter_test.h"
#include "platform/atl/com_safe_array.h"
#include "support/refusals.h"

namespace {

using ArgumentNamesTest = ParameterTest;

// A unit or a value that is no number nor text, or a number that its argument cannot hold, is
// refused naming the argument and what it is instead.
TEST_F(ArgumentNamesTest, AValueOfAnotherFormIsNamed) {
  const Late units = Late(part_.Script())(L"UnitsOfMeasure");
  const Late plane = Late(part_.Script())(L"WorkPlanes")(L"Item", 1);
  // The variant owns the new safe array: CComVariant clears itself at the end of its scope, which
  // frees the array and its two empty elements.
  CComVariant array = KxZeroOf(VT_ARRAY | VT_VARIANT);
  array.parray = SafeArrayCreateVector(VT_VARIANT, 0, 2);
  CComVariant null;
  // A fresh CComVariant is VT_EMPTY, so Null has to be set by hand.
  null.vt = VT_NULL;
  const std::wstring ofUnit = L"UnitsOfMeasure.GetValueFromExpression failed: unit is ";
  const std::wstring ofValue = L"UserParameters.Add failed: value is ";
  // A wrong form is a type mismatch, while 1e20 has the right form but does not fit 32 bits and is
  // an overflow. Infinity is a number too, and gives E_FAIL.
  ExpectRefusals({
      {"a unit that is an object", [&] { return units(L"GetValueFromExpression", L"5 mm", plane); },
       DISP_E_TYPEMISMATCH, ofUnit + L"an object where a number or a text is due"},
      {"a unit that is an array", [&] { return units(L"GetValueFromExpression", L"5 mm", array); },
       DISP_E_TYPEMISMATCH, ofUnit + L"an array where a number or a text is due"},
      {"a unit that is a Boolean", [&] { return units(L"GetValueFromExpression", L"5 mm", true); },
       DISP_E_TYPEMISMATCH, ofUnit + L"a Boolean where a number or a text is due"},
      {"a unit code beyond 32 bits", [&] { return units(L"GetStringFromValue", 1.0, 1e20); },
       DISP_E_OVERFLOW,
       L"UnitsOfMeasure.GetStringFromValue failed: unit is out of its range (a whole number of 32 "
       L"bits)"},
      {"units that are an object", [&] { return users_(L"AddByExpression", L"T", L"5 mm", plane); },
       DISP_E_TYPEMISMATCH,
       L"UserParameters.AddByExpression failed: units is an object where a number or a text is "
       L"due"},
      {"a value that is an object", [&] { return users_(L"Add", L"T", plane, L"mm"); },
       DISP_E_TYPEMISMATCH, ofValue + L"an object where a number is due"},
      {"a value that is an array", [&] { return users_(L"Add", L"T", array, L"mm"); },
       DISP_E_TYPEMISMATCH, ofValue + L"an array where a number is due"},
      {"a value that is Null", [&] { return users_(L"Add", L"T", null, L"mm"); },
       DISP_E_TYPEMISMATCH, ofValue + L"not given"},
      {"an infinite value",
       [&] { return users_(L"AddByValue", L"T", std::numeric_limits<double>::infinity(), L"mm"); },
       E_FAIL,
       L"UserParameters.AddByValue failed: value is out of its range (finite in the document's "
       L"units)"},
  });
}

}  // namespace
