/*
 * Gives the probe's members effects that a caller can observe: some echo their arguments as text
 * that shows each type, some change the caller's values or the probe's own state, and some fail or
 * throw on request. Late calls come in through GetIDsOfNames and Invoke, which use the type
 * information held by the object, while direct calls reach the same members without it. Show and
 * ShowAll call each other, so nested arrays are written out to any depth.
 */
#include "dispatch/probe.h"

#include <stdexcept>

#include "apikit/dispatch.h"
#include "apikit/dispatch/type_catalog.h"
#include "apikit/early_return.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_safe_array.h"
#include "platform/atl/com_variant.h"
#include "platform/number_text.h"

namespace {

// Empty text marks the first element, which works because Show gives at least one character for
// every value. No elements give empty text, so an empty array shows as `[]`.
template <class Values>
std::wstring ShowAll(const Values& values) {
  std::wstring text;
  for (const VARIANT& value : values)
    text += (text.empty() ? L"" : L", ") + Show(value);
  return text;
}

// The C++ type of each item selects the type of its variant, so callers convert an argument first
// if it is to show as a number.
HRESULT Echo(std::initializer_list<CComVariant> values, BSTR* echo) {
  return CopyToBstr(ShowAll(values), echo);
}

// The text stays `nothing` when the object does not yield a Probe.
std::wstring LabelOf(IUnknown* object) {
  CComBSTR label(L"nothing");
  if (const CComQIPtr<Probe> probe = object)
    probe->get_Label(&label);
  return std::wstring(label.View());
}

}  // namespace

std::wstring Show(const VARIANT& value) {
  switch (value.vt) {
    case VT_EMPTY:
      return L"empty";
    case VT_I4:
      return std::to_wstring(value.lVal);
    case VT_R8:
      // The suffix tells a double from a VT_I4, even when its value is whole.
      return FormatNumber(value.dblVal) + L"r";
    case VT_BSTR:
      return L"'" + std::wstring(BstrView(value.bstrVal)) + L"'";
    // IDispatch derives from IUnknown, so punkVal can be read for both types.
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return L"<" + LabelOf(value.punkVal) + L">";
    case VT_ERROR:
      // Automation passes this code in place of an optional argument that was left out.
      return value.scode == DISP_E_PARAMNOTFOUND ? L"missing" : L"error";
    case VT_ARRAY | VT_VARIANT:
      return L"[" + ShowAll(SafeArrayElements<VARIANT>(value.parray)) + L"]";
    // Types are matched exactly, so an array of doubles, 0x2000 + 5, ends here as `type 8197`.
    default:
      return L"type " + std::to_wstring(value.vt);
  }
}

// The catalog is built at the first call and kept from then on; callers use the pointer without
// releasing it.
ITypeInfo* ProbeObject::OwnTypeInfo() {
  static KxTypeCatalog catalog(DescribeProbes());
  return catalog.TypeInfoOf(IidOf<ProbeProxy>());
}

HRESULT ProbeObject::InternalQueryInterface(REFIID iid, void** result) {
  return KxOffer<ProbeProxy>(this, iid, result) ? S_OK : E_NOINTERFACE;
}

HRESULT ProbeObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return typeInfo_->GetIDsOfNames(names, count, ids);
}

HRESULT ProbeObject::Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                            DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                            UINT* wrongArgument) {
  // With two base classes, the interface part can lie at another address than the object. Slots
  // count from the part's own table of methods, so it is the part that is passed for the call.
  ProbeProxy* const part = this;
  return KxDispatch::Invoke(member, iid, locale, flags, parameters, result, exception,
                            wrongArgument, typeInfo_, part, part, this);
}

HRESULT ProbeObject::get_Label(BSTR* label) {
  return CopyToBstr(label_, label);
}

HRESULT ProbeObject::put_Label(BSTR label) {
  label_ = BstrView(label);
  return S_OK;
}

HRESULT ProbeObject::get_Partner(Probe** partner) {
  return partner_.CopyTo(partner);
}

HRESULT ProbeObject::putref_Partner(Probe* partner) {
  partner_ = partner;
  return S_OK;
}

HRESULT ProbeObject::get_Item(LONG index, double* value) {
  // Looking first matters: operator[] on a missing index would add an entry of zero.
  KX_REQUIRE(items_.contains(index), E_INVALIDARG);
  *value = items_[index];
  return S_OK;
}

HRESULT ProbeObject::put_Item(LONG index, double value) {
  items_[index] = value;
  return S_OK;
}

HRESULT ProbeObject::_NewEnum(IUnknown** enumerator) {
  return CComPtr(Identity()).CopyTo(enumerator);
}

HRESULT ProbeObject::Mix(double first, SHORT second, VARIANT third, float fourth,
                         VARIANT_BOOL fifth, BYTE sixth, BSTR* echo) {
  // The conversions leave only types that Show writes as numbers; a bare SHORT would show as `type
  // 2`. VARIANT_TRUE shows as `-1`, and `third` keeps whatever type it came with.
  return Echo({first, LONG{second}, third, double{fourth}, LONG{fifth}, LONG{sixth}}, echo);
}

HRESULT ProbeObject::Choose(LONG size, VARIANT note, ShadeEnum shade, BSTR unit, float ratio,
                            BSTR* echo) {
  return Echo({size, note, shade, BstrView(unit), double{ratio}}, echo);
}

HRESULT ProbeObject::Exchange(LONG* counter, BSTR* label, Probe** partner) {
  ++*counter;
  // Swapping the raw pointers trades the two references without counting: the caller's becomes the
  // probe's, and the probe's becomes the caller's.
  std::swap(*partner, partner_.p);
  return get_Label(label);
}

HRESULT ProbeObject::Double(SAFEARRAY** values) {
  // The element type must be checked before the data is viewed as doubles. The values then change
  // in place, so {1, 2.5} becomes {2, 5} in the caller's own array.
  KX_REQUIRE(IsSafeArrayVector(*values, VT_R8), E_INVALIDARG);
  for (double& value : SafeArrayElements<double>(*values))
    value *= 2;
  return S_OK;
}

HRESULT ProbeObject::Labels(SAFEARRAY* probes, SAFEARRAY** labels) {
  const auto objects = SafeArrayElements<IDispatch*>(probes);
  // `texts` owns the array until Detach, so an early return frees the labels made so far.
  CComSafeArray<BSTR> texts(static_cast<ULONG>(objects.size()));
  for (size_t index = 0; index < objects.size(); ++index)
    KX_TRY(static_cast<Probe*>(objects[index])->get_Label(&texts[index]));
  *labels = texts.Detach();
  return S_OK;
}

HRESULT ProbeObject::Throw(VARIANT_BOOL outOfMemory) {
  if (outOfMemory)
    throw std::bad_alloc();
  throw std::logic_error("thrown on request");
}

// Hands out a new string and a counted reference and still reports failure, so both outputs own
// something when the call fails.
HRESULT ProbeObject::Abandon(BSTR* label, Probe** partner) {
  *label = CComBSTR(label_.c_str()).Detach();
  *partner = CComPtr<Probe>(this).Detach();
  return E_FAIL;
}

HRESULT ProbeObject::Weigh(Probe* partner, BSTR label, double weight, double* total) {
  *total = weight + SysStringLen(label) + (partner ? 1 : 0);
  return S_OK;
}

HRESULT ProbeObject::Depth(LONG* depth) {
  *depth = 1;
  return S_OK;
}
