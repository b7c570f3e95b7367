/*
 * Carries out VariantChangeType for numbers, Booleans, text and object references. The source is
 * first copied out of any reference, then Convert picks a route by the target type, and the
 * caller's VARIANT is written only after the conversion has succeeded. Numbers pass through one
 * wide type: ReadNumber widens the source, and StoreNumber rounds it and checks the range of the
 * target. An object asked for a plain value is read through its default property, and that value
 * goes through Convert once more.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace {

/// Holds every value of every numeric type exactly.
using Number = long double;

// More digits would show the noise of binary storage: at 15 digits the float nearest to 0.1 reads
// 0.100000001490116, at 7 it reads 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr std::wstring_view kTrueText = L"True";
constexpr std::wstring_view kFalseText = L"False";

/// Calls `visit` with the member that holds a numeric VARIANT's value.
template <class Visitor>
HRESULT VisitNumber(VARIANT& value, Visitor visit) {
  switch (value.vt) {
    case VT_I1:
      return visit(value.cVal);
    case VT_UI1:
      return visit(value.bVal);
    case VT_I2:
    // A Boolean shares its storage with iVal, so True is read as -1.
    case VT_BOOL:
      return visit(value.iVal);
    case VT_UI2:
      return visit(value.uiVal);
    case VT_I4:
    case VT_INT:
      return visit(value.lVal);
    case VT_UI4:
    case VT_UINT:
      return visit(value.ulVal);
    case VT_I8:
      return visit(value.llVal);
    case VT_UI8:
      return visit(value.ullVal);
    case VT_R4:
      return visit(value.fltVal);
    case VT_R8:
      return visit(value.dblVal);
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

HRESULT ReadNumber(VARIANT& source, Number& number) {
  if (source.vt == VT_EMPTY) {
    number = 0;
    return S_OK;
  }
  if (source.vt == VT_BSTR) {
    const std::optional<double> parsed = ParseNumber(BstrView(source.bstrVal));
    number = parsed.value_or(0);
    return parsed ? S_OK : DISP_E_TYPEMISMATCH;
  }
  return VisitNumber(source, [&](auto field) {
    number = field;
    return S_OK;
  });
}

/// Rounds a half to the even integer, whatever the rounding mode.
template <class Field>
HRESULT StoreNumber(Number number, Field& field) {
  using Limits = std::numeric_limits<Field>;
  if constexpr (Limits::is_integer) {
    // The remainder is measured from the nearest integer, the even one on a tie: 2.5 leaves 0.5
    // and becomes 2, 3.5 leaves -0.5 and becomes 4. Rounding comes before the range check, so
    // 255.4 fits an unsigned byte and 255.5 does not.
    number -= std::remainder(number, Number{1});
  }
  // Written as a negation so that NaN, for which both comparisons are false, is refused too.
  if (!(number >= Limits::lowest() && number <= Limits::max())) {
    return DISP_E_OVERFLOW;
  }
  field = static_cast<Field>(number);
  return S_OK;
}

HRESULT ToNumber(VARIANT& source, VARTYPE type, CComVariant& target) {
  VARIANT converted{};
  converted.vt = type;
  const HRESULT result = VisitNumber(converted, [&]<class Field>(Field& field) {
    // True has every bit set, in an unsigned type too.
    if (source.vt == VT_BOOL) {
      // The cast wraps and skips the range check, so -1 becomes 255 in an unsigned byte.
      field = static_cast<Field>(source.boolVal);
      return S_OK;
    }
    Number number = 0;
    const HRESULT read = ReadNumber(source, number);
    return FAILED(read) ? read : StoreNumber(number, field);
  });
  target.Attach(&converted);
  return result;
}

HRESULT ToBoolean(VARIANT& source, CComVariant& target) {
  const std::wstring_view text = source.vt == VT_BSTR ? BstrView(source.bstrVal) : L"";
  if (EqualsIgnoringCase(text, kTrueText) || EqualsIgnoringCase(text, kFalseText)) {
    target = EqualsIgnoringCase(text, kTrueText);
    return S_OK;
  }
  // Nothing is rounded here, so 0.4 counts as True.
  Number number = 0;
  const HRESULT result = ReadNumber(source, number);
  target = number != 0;
  return result;
}

template <class Field>
std::wstring NumberText(Field number) {
  if constexpr (std::numeric_limits<Field>::is_integer) {
    return std::to_wstring(number);
  } else {
    const int digits = std::same_as<Field, float> ? kFloatDigits : kDoubleDigits;
    // Negative zero equals zero and is replaced by it, so that it gets no minus sign.
    std::wstring text = FormatSignificant(number == 0 ? 0 : number, digits);
    std::ranges::replace(text, L'e', L'E');
    return text;
  }
}

HRESULT ToText(VARIANT& source, USHORT flags, CComVariant& target) {
  const auto store = [&](std::wstring_view text) {
    target = text;
    return target.vt == VT_BSTR ? S_OK : E_OUTOFMEMORY;
  };
  if (source.vt == VT_EMPTY) {
    return store(L"");
  }
  if (source.vt == VT_BOOL && (flags & VARIANT_ALPHABOOL)) {
    return store(source.boolVal ? kTrueText : kFalseText);
  }
  // Without the flag a Boolean arrives here as a number and gives -1 or 0.
  return VisitNumber(source, [&](auto field) { return store(NumberText(field)); });
}

template <class Interface>
HRESULT ToObject(const VARIANT& source, CComVariant& target) {
  if (source.vt != VT_DISPATCH && source.vt != VT_UNKNOWN) {
    return DISP_E_TYPEMISMATCH;
  }
  // Both pointers share their storage and IDispatch derives from IUnknown, so punkVal serves
  // either source type.
  const CComQIPtr<Interface> object(source.punkVal);
  target = object.p;
  // A null reference converts to a null reference; E_NOINTERFACE is for an object that lacks the
  // interface.
  return object || !source.punkVal ? S_OK : E_NOINTERFACE;
}

HRESULT Convert(VARIANT& source, USHORT flags, VARTYPE type, CComVariant& target);

HRESULT ConvertDefaultValue(IDispatch* object, USHORT flags, VARTYPE type, CComVariant& target) {
  if (!object) {
    return DISP_E_BADVARTYPE;
  }
  DISPPARAMS none{};
  CComVariant value;
  if (FAILED(object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_INVARIANT, DISPATCH_PROPERTYGET, &none,
                            &value, nullptr, nullptr))) {
    return DISP_E_TYPEMISMATCH;
  }
  // One level only, or an object that is its own value would never end.
  return Convert(value, flags | VARIANT_NOVALUEPROP, type, target);
}

HRESULT Convert(VARIANT& source, USHORT flags, VARTYPE type, CComVariant& target) {
  // This stands before the refusals below, so a null or an array still converts to its own type.
  // The value is moved out of `source`, not copied.
  if (source.vt == type) {
    return target.Attach(&source);
  }
  if (source.vt == VT_NULL || source.vt == VT_ERROR || (source.vt & VT_ARRAY)) {
    return DISP_E_TYPEMISMATCH;
  }
  switch (type) {
    case VT_EMPTY:
    case VT_NULL:
      // Setting the type alone is enough because `target` arrives empty; contents that it held
      // would leak.
      target.vt = type;
      return S_OK;
    case VT_DISPATCH:
      return ToObject<IDispatch>(source, target);
    case VT_UNKNOWN:
      return ToObject<IUnknown>(source, target);
    default:
      break;
  }
  // Object targets are served above, so an object wanted as IUnknown is not replaced by its
  // default value.
  if (source.vt == VT_DISPATCH && !(flags & VARIANT_NOVALUEPROP)) {
    return ConvertDefaultValue(source.pdispVal, flags, type, target);
  }
  if (type == VT_BSTR) {
    return ToText(source, flags, target);
  }
  return type == VT_BOOL ? ToBoolean(source, target) : ToNumber(source, type, target);
}

}  // namespace

HRESULT VariantChangeType(VARIANT* target, VARIANT* source, USHORT flags, VARTYPE type) {
  if ((source->vt & VT_BYREF) && !source->byref) {
    return DISP_E_TYPEMISMATCH;
  }
  CComVariant value, converted;
  HRESULT result = value.CopyIndirect(source);
  if (SUCCEEDED(result)) {
    result = Convert(value, flags, type, converted);
  }
  // `converted` is separate from both arguments, so `target` may be the same VARIANT as `source`,
  // and a failed conversion leaves it unchanged.
  return FAILED(result) ? result : VariantCopy(target, &converted);
}

HRESULT VariantChangeTypeEx(VARIANT* target, VARIANT* source, LCID, USHORT flags, VARTYPE type) {
  return VariantChangeType(target, source, flags, type);
}
