#pragma once

#include <string_view>

#include "platform/atl/com_ptr.h"
#include "worksvc/placements.h"

class CCalvoraPvtFactory;
class RDxUCS;

// The three objects that place a user coordinate system, as a client gives them.
struct KxUcsPoints {
  CComPtr<IDispatch> origin;
  CComPtr<IDispatch> xPoint;
  CComPtr<IDispatch> yPoint;
};

// The names that the interfaces give the three, in their order.
inline constexpr std::wstring_view kUcsPointNames[] = {L"originPoint", L"xPoint", L"yPoint"};

// E_INVALIDARG unless it is an edge, a vertex, a sketch point or a work point; E_FAIL for an object
// that has no way back to the model. The refusal names the `argument`.
HRESULT KxCheckUcsPointInput(IUnknown* point, std::wstring_view argument);

// E_FAIL in an assembly. `redefined` is null for a new system; one that is there cannot stand on
// what comes after it.
HRESULT KxResolveUcsPoints(CCalvoraPvtFactory& factory, const KxUcsPoints& points,
                           const RDxUCS* redefined, KxCoordinateSystemBy::ThreePoints& by);
