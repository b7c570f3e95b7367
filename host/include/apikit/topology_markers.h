#pragma once

#include "platform/com.h"
#include "platform/interface_id.h"

KX_DECLARE_INTERFACE(IKxSurfaceBody, IUnknown, "5DF86067-6B16-11D3-B794-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxFace, IUnknown, "5DF86069-6B16-11D3-B794-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxEdge, IUnknown, "5DF8606C-6B16-11D3-B794-0060B0F159EF");

// A body, a face or an edge of the host answers the one of its kind, beside its dual interface.
struct IKxSurfaceBody : IUnknown {};
struct IKxFace : IUnknown {};
struct IKxEdge : IUnknown {};
