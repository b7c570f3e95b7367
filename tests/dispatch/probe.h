/*
 * Declares the object that is called to try out dispatch, and the text form in which its values
 * are shown. Type information comes in through the constructor, so the same class can run on the
 * host's own or on another provider's. The properties write the label, the partner and the indexed
 * items, and other members read or exchange them.
 */
#pragma once

#include <map>
#include <string>

#include "apikit/description.h"
#include "apikit/x_unknown.h"
#include "idl/probe.h"
#include "platform/atl/com_ptr.h"

// The catalogs and the written type library are made from this one description, so their ids and
// slots have a common source.
const KxLibraryDescription& DescribeProbes();

// Implements the probe interfaces, and binds late through the type information it is given.
class ProbeObject : public XUnknown, public KxBoundary<ProbeProxy> {
 public:
  explicit ProbeObject(ITypeInfo* typeInfo, std::wstring label = L"")
      : typeInfo_(typeInfo), label_(std::move(label)) {}

  // The host's own type information for ProbeProxy.
  static ITypeInfo* OwnTypeInfo();

  KX_FORWARD_UNKNOWN;

  // The probe gives out no type information, so a late-bound client has to go through
  // GetIDsOfNames and Invoke.
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                 VARIANT* result, EXCEPINFO* exception, UINT* wrongArgument) override;

  HRESULT get_Label(BSTR* label) override;
  HRESULT put_Label(BSTR label) override;
  HRESULT get_Partner(Probe** partner) override;
  HRESULT putref_Partner(Probe* partner) override;
  HRESULT get_Item(LONG index, double* value) override;
  HRESULT put_Item(LONG index, double value) override;
  HRESULT _NewEnum(IUnknown** enumerator) override;
  HRESULT Mix(double first, SHORT second, VARIANT third, float fourth, VARIANT_BOOL fifth,
              BYTE sixth, BSTR* echo) override;
  HRESULT Choose(LONG size, VARIANT note, ShadeEnum shade, BSTR unit, float ratio,
                 BSTR* echo) override;
  HRESULT Exchange(LONG* counter, BSTR* label, Probe** partner) override;
  HRESULT Double(SAFEARRAY** values) override;
  HRESULT Labels(SAFEARRAY* probes, SAFEARRAY** labels) override;
  HRESULT Take(Undefined*) override { return S_OK; }
  // Returns the caller's number as the result, so any success or failure code can be produced.
  HRESULT Fail(LONG result) override { return result; }
  HRESULT Throw(VARIANT_BOOL outOfMemory) override;
  HRESULT Weigh(Probe* partner, BSTR label, double weight, double* total) override;
  HRESULT Depth(LONG* depth) override;
  HRESULT Abandon(BSTR* label, Probe** partner) override;

 private:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

  // Holds a reference of its own, so the type information lives at least as long as the probe.
  CComPtr<ITypeInfo> typeInfo_;
  std::wstring label_;
  CComPtr<Probe> partner_;
  // Indexes may be negative or have gaps; reading one that was never written gives E_INVALIDARG.
  std::map<LONG, double> items_;
};

// A value as text that shows its type: `2`, `2.5r`, `'text'`, `<label>`, `[1, 2]`, `missing`.
std::wstring Show(const VARIANT& value);
