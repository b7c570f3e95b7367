#pragma once

// The one way in which the readers of what clients pass, and the host services behind them, refuse
// an argument: the failure keeps its code, and its reason names the argument, by its name in the
// interface, and says what is wrong with it.

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "platform/com.h"
#include "platform/export.h"

enum class KxArgumentFault {
  kNotGiven,       // Nothing where an object is needed.
  kOtherDocument,  // It belongs to another document than the one it is given to.
  kGone,           // What it stands for is deleted, or its document closed.
  kClosed,         // What it stands for is of a document that is closed.
  kWrongKind,      // It stands for another kind of object than the argument takes.
  kOutOfRange,     // A number beyond the values that the argument takes.
  kNotFinite,      // A number that is infinite or not a number.
  kEmpty,          // A text or a collection with nothing in it.
  kUnknownCode,    // A code that its enumeration does not hold, or that the member does not take.
  kNotExpression,  // A text that is no expression of the measure that the argument takes.
  kTooLong,        // A text longer than any that the argument keeps.
  kNotClients,     // A made feature's own definition, where one that the client made is needed.
  kNullPointer,    // A null pointer where the member is to put what it hands out.
  kNotNumber,      // A value that is not a number, where a number is needed.
  kWrongType,      // A value of another type than the argument takes.
};

// Answers `failure`, saying of `argument` what `fault` says; `detail`, when given, follows, as the
// range that a number falls out of. A reader that does not know the name of what it reads leaves
// `argument` empty, and the outermost call names the argument that its member is about.
KX_HOST_API HRESULT KxRefuseArgument(HRESULT failure, std::wstring_view argument,
                                     KxArgumentFault fault, std::wstring_view detail = {});

// Answers `failure`, saying of `argument` that it is `given` where `due` is due ("is an object
// where a number is due"). An empty `argument` is named as KxRefuseArgument names it.
KX_HOST_API HRESULT KxRefuseForm(HRESULT failure, std::wstring_view argument,
                                 std::wstring_view given, std::wstring_view due);

// KxRefuseConversion of a value that it reads too, where the argument takes `due` ("a number",
// "a number or a text"): a null object or Null is not given, an object of the model that is gone
// is deleted or of a closed document, and an object, an array, a Boolean, a date or an error
// value is named for what it is, as a text or a number is where an object is due. `value` may
// hold references. Exhausted memory stays unexplained.
KX_HOST_API HRESULT KxRefuseUnconverted(HRESULT changed, const VARIANT& value, VARTYPE type,
                                        std::wstring_view due, std::wstring_view detail = {});

// Why the expression that was parsed last in the running call is none ("no parameter is named
// Depth"); a refusal of an argument that is no expression of its measure says it too. Parsing an
// expression forgets it, and so does an outermost call when it begins. The pieces are joined in
// room of its own, so noting a fault allocates nothing.
KX_HOST_API void KxNoteExpressionFault(std::initializer_list<std::wstring_view> why);
// The same for an expression of another measure than the one that is due ("a length", "an
// angle"): a refusal of it as no expression of its measure then says that it is `given` where
// `due` is due.
KX_HOST_API void KxNoteMeasureFault(std::wstring_view given, std::wstring_view due);
KX_HOST_API void KxForgetExpressionFault();

// Refuses a value that did not change to `type` with the code of the change (`changed`): a number
// too large for a whole number of 32 bits is out of its range, and says so; another value is no
// number where `type` is one, else of the wrong type, and `detail` says what is taken.
KX_HOST_API HRESULT KxRefuseConversion(HRESULT changed, VARTYPE type, std::wstring_view argument,
                                       std::wstring_view detail = {});

// S_OK for a position from 1 to `count`; else E_INVALIDARG, which says the range.
KX_HOST_API HRESULT KxRequirePosition(LONG position, std::size_t count, std::wstring_view argument);
