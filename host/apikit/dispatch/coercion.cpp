#include "apikit/dispatch/coercion.h"

#include <cmath>
#include <limits>
#include <utility>

#include "apikit/early_return.h"

namespace {

constexpr VARTYPE kVariantArray = VT_ARRAY | VT_VARIANT;

bool IsObjectType(VARTYPE type) {
  return type == VT_DISPATCH || type == VT_UNKNOWN;
}

// JScript's undefined and null, and VBScript's unassigned variable.
bool IsNothing(const VARIANT& value) {
  return value.vt == VT_EMPTY || value.vt == VT_NULL;
}

// What the client passed, or what its variable holds.
const VARIANT& ValueOf(const VARIANT& source) {
  const bool isVariable = source.vt == (VT_BYREF | VT_VARIANT) && source.pvarVal;
  return isVariable ? *source.pvarVal : source;
}

// OLE copies such a value bit for bit, since it holds nothing that needs copying.
bool OwnsNothing(VARTYPE type) {
  switch (type) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BOOL:
    case VT_ERROR:
      return true;
    default:
      return false;
  }
}

HRESULT CopyValue(const VARIANT& source, CComVariant& result) {
  const VARIANT& value = ValueOf(source);
  KX_REQUIRE(!(value.vt & VT_BYREF) || value.byref, DISP_E_TYPEMISMATCH);
  if (!OwnsNothing(value.vt))
    return result.CopyIndirect(&value);
  KX_TRY(result.Clear());
  static_cast<VARIANT&>(result) = value;
  return S_OK;
}

REFIID InterfaceOf(VARTYPE type, const KxInterfaceDescription* declared) {
  if (declared)
    return declared->iid;
  return type == VT_DISPATCH ? IidOf<IDispatch>() : IidOf<IUnknown>();
}

// `object` may be null, and may be held by `result`.
HRESULT QueryObject(IUnknown* object, VARTYPE type, REFIID iid, CComVariant& result) {
  CComVariant converted = KxZeroOf(type);
  if (object) {
    // An object that could not make the interface for want of memory is not of another type.
    const HRESULT queried = object->QueryInterface(iid, &converted.byref);
    KX_REQUIRE(queried != E_OUTOFMEMORY, E_OUTOFMEMORY);
    KX_REQUIRE(SUCCEEDED(queried), DISP_E_TYPEMISMATCH);
  }
  result = std::move(converted);
  return S_OK;
}

HRESULT ConvertObject(CComVariant& value, VARTYPE type, REFIID iid) {
  KX_REQUIRE(IsNothing(value) || IsObjectType(value.vt), DISP_E_TYPEMISMATCH);
  return QueryObject(IsNothing(value) ? nullptr : value.punkVal, type, iid, value);
}

HRESULT ConvertScalar(CComVariant& value, VARTYPE type, const KxInterfaceDescription* declared) {
  if (IsObjectType(type))
    return ConvertObject(value, type, InterfaceOf(type, declared));
  if (type == VT_VARIANT || type == value.vt)
    return S_OK;

  const HRESULT result = value.ChangeType(type);
  const bool isTelling = SUCCEEDED(result) || result == DISP_E_OVERFLOW || result == E_OUTOFMEMORY;
  return isTelling ? result : DISP_E_TYPEMISMATCH;
}

HRESULT ReadElement(SAFEARRAY* array, VARTYPE type, LONG index, CComVariant& element) {
  element = KxZeroOf(type);
  return SafeArrayGetElement(array, &index, KxPayloadOf(element, type));
}

// Unlike all other values, texts and objects are passed to the array as they are.
HRESULT WriteElement(SAFEARRAY* array, VARTYPE type, LONG index, CComVariant& element) {
  const bool isPointer = type == VT_BSTR || IsObjectType(type);
  return SafeArrayPutElement(array, &index, isPointer ? element.byref : KxPayloadOf(element, type));
}

// Replaces a one-dimensional array by one of `type`, whose elements went through `convert`.
template <class Convert>
HRESULT ConvertElements(CComVariant& value, VARTYPE type, Convert convert) {
  VARTYPE held = VT_EMPTY;
  KX_REQUIRE(SafeArrayGetDim(value.parray) == 1, DISP_E_TYPEMISMATCH);
  KX_REQUIRE(SUCCEEDED(SafeArrayGetVartype(value.parray, &held)), DISP_E_TYPEMISMATCH);

  const auto [count, first] = value.parray->rgsabound[0];
  CComVariant converted = KxZeroOf(VT_ARRAY | type);
  converted.parray = SafeArrayCreateVector(type, first, count);
  KX_REQUIRE(converted.parray, E_OUTOFMEMORY);
  for (ULONG offset = 0; offset < count; ++offset) {
    const auto index = static_cast<LONG>(first + offset);
    CComVariant element;
    KX_TRY(ReadElement(value.parray, held, index, element));
    KX_TRY(convert(element));
    KX_TRY(WriteElement(converted.parray, type, index, element));
  }
  value = std::move(converted);
  return S_OK;
}

HRESULT ConvertArray(CComVariant& value, const KxParameterDescription& parameter) {
  KX_REQUIRE(IsNothing(value) || (value.vt & VT_ARRAY), DISP_E_TYPEMISMATCH);
  if (IsNothing(value) || !value.parray) {
    value = KxZeroOf(parameter.type);
    return S_OK;
  }
  if (value.vt == parameter.type && !parameter.declaredInterface)
    return S_OK;

  const VARTYPE type = parameter.type & VT_TYPEMASK;
  return ConvertElements(value, type, [&](CComVariant& element) {
    return ConvertScalar(element, type, parameter.declaredInterface);
  });
}

CComVariant NumberAs(double number, VARTYPE type) {
  if (type == VT_VARIANT) {
    const bool isWhole =
        number == std::trunc(number) && std::abs(number) <= std::numeric_limits<LONG>::max();
    type = isWhole ? VT_I4 : VT_R8;
  }
  CComVariant value(number);
  return number != 0 && SUCCEEDED(value.ChangeType(type)) ? value : KxZeroOf(type);
}

}  // namespace

HRESULT KxCoerce(const VARIANT& source, const KxParameterDescription& parameter,
                 CComVariant& result) {
  // An object is asked for the interface at once, without a copy of the client's reference.
  const VARIANT& value = ValueOf(source);
  if (IsObjectType(parameter.type) && IsObjectType(value.vt))
    return QueryObject(value.punkVal, parameter.type,
                       InterfaceOf(parameter.type, parameter.declaredInterface), result);

  KX_TRY(CopyValue(source, result));
  if (parameter.type & VT_ARRAY)
    return ConvertArray(result, parameter);
  return ConvertScalar(result, parameter.type, parameter.declaredInterface);
}

CComVariant KxZeroOf(VARTYPE type) {
  CComVariant zero;
  if (type != VT_VARIANT)
    zero.vt = type;
  return zero;
}

CComVariant KxDefaultOf(const KxParameterDescription& parameter) {
  switch (parameter.omitted.kind) {
    case KxDefault::Kind::kNumber:
      return NumberAs(parameter.omitted.number, parameter.type);
    case KxDefault::Kind::kText:
      return parameter.omitted.text;
    default:
      return parameter.type == VT_VARIANT ? CComVariant::Missing() : KxZeroOf(parameter.type);
  }
}

HRESULT KxAdaptForScripts(CComVariant& value) {
  if (value.vt == VT_DISPATCH)
    return ConvertObject(value, VT_DISPATCH, IidOf<IDispatch>());
  if (!(value.vt & VT_ARRAY))
    return S_OK;

  if (!value.parray) {
    value.vt = kVariantArray;
    value.parray = SafeArrayCreateVector(VT_VARIANT, 0, 0);
    return value.parray ? S_OK : E_OUTOFMEMORY;
  }
  if (SafeArrayGetDim(value.parray) != 1)
    return S_OK;
  return ConvertElements(value, VT_VARIANT, KxAdaptForScripts);
}
