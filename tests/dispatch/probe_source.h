#pragma once

#include <filesystem>

#include "core/events/connection_point.h"
#include "core/events/connection_point_container.h"
#include "idl/probe.h"

// The type library of the probes, where the Windows build writes it: beside the module.
inline constexpr GUID kProbeLibraryId = KxGuid("5B0C7A10-6C2E-4D0B-9A51-3E7D1F20A000");
std::filesystem::path ProbeLibraryPath();

// An object with one connection point, for ProbeSink, whose members raise its events.
class ProbeSourceObject : public XUnknown,
                          public XConnectionPointContainerImpl,
                          public KxBoundary<ProbeSource> {
 public:
  KX_FORWARD_UNKNOWN;

  // Its type information comes from the probes' type library where there are such files, so
  // that clients find its events there, and is the host's own elsewhere.
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override;
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                 VARIANT* result, EXCEPINFO* exception, UINT* wrongArgument) override;

  HRESULT Signal(BSTR text, LONG number) override;
  HRESULT Quiet() override;

  XConnectionPointImpl point{*this, IidOf<ProbeSink>()};

 private:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
};
