/*
 * Implements an object whose methods raise events: Signal and Quiet pass a DISPID of ProbeSink to
 * the connection point, which fires it. Names and calls on the object itself are resolved by a
 * catalog that is built once, while GetTypeInfo may hand out a description loaded from a file.
 */
#include "dispatch/probe_source.h"

#include "apikit/dispatch.h"
#include "apikit/dispatch/type_catalog.h"
#include "apikit/early_return.h"
#include "apikit/make_object.h"
#include "dispatch/probe.h"
#include "platform/atl/com_variant.h"
#include "platform/shared_library.h"
#include "platform/type_library.h"

namespace {

ITypeInfo* SourceTypeInfo() {
  static KxTypeCatalog catalog(DescribeProbes());
  return catalog.TypeInfoOf(IidOf<ProbeSource>());
}

}  // namespace

std::filesystem::path ProbeLibraryPath() {
  // The file is sought beside whichever module holds this code, so a test program and a server in
  // different folders use different files.
  return ThisModulePath().replace_filename(L"probes.tlb");
}

HRESULT ProbeSourceObject::InternalQueryInterface(REFIID iid, void** result) {
  const bool offered = KxOffer<ProbeSource>(this, iid, result) ||
                       KxOffer<IConnectionPointContainer>(this, iid, result);
  return offered ? S_OK : E_NOINTERFACE;
}

HRESULT ProbeSourceObject::GetTypeInfoCount(UINT* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  *count = 1;
  return S_OK;
}

HRESULT ProbeSourceObject::GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) {
  // Clearing comes before the index check, so a refused index leaves the caller with null.
  KX_CLEAR_OUT(typeInfo);
  KX_REQUIRE(index == 0, DISP_E_BADINDEX);
  // This is not a template, so both branches must compile on every platform.
  if constexpr (kHasTypeLibraryFiles)
    return LoadTypeInfo(ProbeLibraryPath(), IidOf<ProbeSource>(), typeInfo);
  else
    return KxHandOut(SourceTypeInfo(), typeInfo);
}

HRESULT ProbeSourceObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return SourceTypeInfo()->GetIDsOfNames(names, count, ids);
}

HRESULT ProbeSourceObject::Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                  DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                  UINT* wrongArgument) {
  ProbeSource* const part = this;
  return KxDispatch::Invoke(member, iid, locale, flags, parameters, result, exception,
                            wrongArgument, SourceTypeInfo(), part, part, this);
}

// Signal(`a`, 5) sends 5 as argument 0 and `a` as argument 1; the count is 2, with none of them
// named.
HRESULT ProbeSourceObject::Signal(BSTR text, LONG number) {
  // Invoke takes the arguments last first.
  CComVariant arguments[] = {number, text};
  return point.Fire(ProbeSink::kOnSignal, {arguments, nullptr, 2, 0});
}

HRESULT ProbeSourceObject::Quiet() {
  return point.Fire(ProbeSink::kOnQuiet);
}
