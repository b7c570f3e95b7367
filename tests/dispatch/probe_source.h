#pragma once

#include "core/events/connection_point.h"
#include "core/events/connection_point_container.h"
#include "idl/probe.h"

// An object with one connection point, for ProbeSink, whose members raise its events.
class ProbeSourceObject : public XUnknown,
                          public XConnectionPointContainerImpl,
                          public KxBoundary<ProbeSource> {
 public:
  KX_FORWARD_UNKNOWN;

  // Its type information is the host's own, made from the probes' description.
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
