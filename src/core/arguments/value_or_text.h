#pragma once

// A measure that a client gives either as a number or as an expression text. The members that
// take one differ on arguments left out, on null texts and on objects, so each says its rules.

#include "featsvc/feature_value.h"
#include "platform/com.h"

struct KxValueOrTextRules {
  // What an argument left out (VT_EMPTY, VT_NULL, DISP_E_PARAMNOTFOUND) does.
  enum class Missing {
    kConverted,  // it is converted to a number like any other value that is no text
    kKept,       // the result keeps what it held, and the call succeeds
    kRefused,    // E_INVALIDARG
  };
  // What an object does.
  enum class Objects {
    kConverted,       // it is converted to a number like any other value that is no text
    kParameterName,   // a parameter of the model gives its name as the text; anything else E_FAIL
    kParameterValue,  // a parameter gives its value, read again as a number or a text; else E_FAIL
  };

  Missing missing = Missing::kConverted;
  Objects objects = Objects::kConverted;
  // A null text is an empty one, rather than E_INVALIDARG.
  bool nullTextIsEmpty = false;
  // Only numbers are converted: a Boolean or a date is DISP_E_TYPEMISMATCH.
  bool onlyNumbers = false;
};

// The measure handed on to the host as it came: a text, or anything converted to a number.
inline constexpr KxValueOrTextRules kHostValueRules{};
// The same, where an argument left out keeps the value that the caller put in first.
inline constexpr KxValueOrTextRules kOptionalHostValueRules{KxValueOrTextRules::Missing::kKept};
// A value that may be a parameter, whose present value counts.
inline constexpr KxValueOrTextRules kParameterValueRules{
    KxValueOrTextRules::Missing::kRefused, KxValueOrTextRules::Objects::kParameterValue, true,
    true};
// An angle that may be left out, given as a text or as a parameter, which stands by its name.
inline constexpr KxValueOrTextRules kNamedParameterRules{
    KxValueOrTextRules::Missing::kKept, KxValueOrTextRules::Objects::kParameterName, true};

// Only a text given plainly or by reference is a text: an array of texts is no text, and fails
// the conversion to a number with DISP_E_TYPEMISMATCH. A text gives the number 0, a number an empty
// text. NaN and infinity give E_INVALIDARG. On failure the result keeps what it held.
HRESULT KxReadValueOrText(const VARIANT& value, const KxValueOrTextRules& rules,
                          KxFeatureValue& result);

// A measure handed on to the host: a text gives itself and 0; a null text is E_INVALIDARG; anything
// else must convert to a number, which comes with an empty text.
HRESULT KxReadFeatureValue(const VARIANT& value, KxFeatureValue& result);
// The same, where a value left out gives the fallback.
HRESULT KxReadOptionalFeatureValue(const VARIANT& value, double fallback, KxFeatureValue& result);
