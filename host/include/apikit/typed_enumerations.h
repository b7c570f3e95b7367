/*
 * Gives the enumerators of occurrences, bodies and faces an interface id each and one shared set
 * of typed members.
 */
#pragma once

#include "apikit/occurrence.h"
#include "apikit/topology_markers.h"

KX_DECLARE_INTERFACE(IKxEnumComponentOccurrences, IUnknown, "5DF86012-6B16-11D3-B794-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxEnumSurfaceBodies, IUnknown, "5DF86070-6B16-11D3-B794-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxEnumFaces, IUnknown, "5DF86072-6B16-11D3-B794-0060B0F159EF");

// The members of IEnumUnknown, with a typed item.
template <class Enumeration, class Item>
struct KxTypedEnumeration : IUnknown {
  // The order of these four is binary layout: Next takes slot 3, after IUnknown's three, and Clone
  // slot 6.
  virtual HRESULT Next(ULONG wanted, Item** items, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  // `Enumeration` is the deriving interface, still incomplete here, so only pointers to it work.
  virtual HRESULT Clone(Enumeration** result) = 0;
};

struct IKxEnumComponentOccurrences
    : KxTypedEnumeration<IKxEnumComponentOccurrences, IKxComponentOccurrence> {};
struct IKxEnumSurfaceBodies : KxTypedEnumeration<IKxEnumSurfaceBodies, IKxSurfaceBody> {};
struct IKxEnumFaces : KxTypedEnumeration<IKxEnumFaces, IKxFace> {};
