#pragma once

#include "platform/com.h"
#include "platform/interface_id.h"

KX_DECLARE_INTERFACE(IKxSurfaceBody, IUnknown, "5DF86067-6B16-11D3-B794-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxFace, IUnknown, "5DF86069-6B16-11D3-B794-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxEdge, IUnknown, "5DF8606C-6B16-11D3-B794-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxVertex, IUnknown, "5DF8606D-6B16-11D3-B794-0060B0F159EF");

// A body, a face, an edge or a vertex of the host answers the one of its kind, beside its dual
// interface.
struct IKxSurfaceBody : IUnknown {};
struct IKxVertex : IUnknown {};

struct IKxFace : IUnknown {
  // The id of `IKxValue<ZmGePlane>` for a flat face; all zeroes for any other.
  virtual HRESULT GetSurfaceIdentifier(GUID* identifier) = 0;
};

struct IKxEdge : IUnknown {
  // The id of `IKxValue<ZmGeLine3d>` for a straight edge; all zeroes for any other.
  virtual HRESULT GetCurveIdentifier(GUID* identifier) = 0;
};
