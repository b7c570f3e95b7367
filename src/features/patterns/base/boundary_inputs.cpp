#include "features/patterns/base/boundary_inputs.h"

#include "apikit/early_return.h"

HRESULT KxReadBoundaryInputs(PatternBoundarySetting& setting, KxBoundaryObjects& held,
                             KxPatternBoundaryInputs& inputs) {
  KX_TRY(setting.get_Boundary(&held.boundary));
  KX_REQUIRE(held.boundary, E_FAIL);
  PatternBoundaryInclusionTypeEnum inclusion = kGeometryInsideBoundary;
  KX_TRY(setting.get_BoundaryInclusionType(&inclusion));
  KX_TRY(setting.get_BoundaryPoint(&held.point));
  KX_TRY(setting.get_BoundaryOffset(&held.offset));
  VARIANT_BOOL flip = VARIANT_FALSE;
  KX_TRY(setting.get_FlipBoundaryOffset(&flip));
  inputs.boundary = held.boundary;
  inputs.inclusionType = inclusion;
  inputs.point = held.point;
  inputs.offset = held.offset;
  inputs.flipOffset = flip != VARIANT_FALSE;
  return S_OK;
}

HRESULT KxCopyBoundarySetting(PatternBoundarySetting& from, PatternBoundarySetting& to) {
  CComPtr<IDispatch> boundary;
  KX_TRY(from.get_Boundary(&boundary));
  KX_TRY(to.put_Boundary(boundary));
  PatternBoundaryInclusionTypeEnum inclusion = kGeometryInsideBoundary;
  KX_TRY(from.get_BoundaryInclusionType(&inclusion));
  KX_TRY(to.put_BoundaryInclusionType(inclusion));
  // A point that cannot be read is left as it was. A setting without a point takes that away from
  // one in memory; a pattern's own refuses to lose its point so, and keeps it.
  CComPtr<IDispatch> point;
  if (SUCCEEDED(from.get_BoundaryPoint(&point))) {
    const HRESULT written = to.put_BoundaryPoint(point);
    if (point || written != E_INVALIDARG) {
      KX_TRY(written);
    }
  }
  CComVariant offset;
  KX_TRY(from.get_BoundaryOffset(&offset));
  KX_TRY(to.put_BoundaryOffset(offset));
  VARIANT_BOOL flip = VARIANT_FALSE;
  KX_TRY(from.get_FlipBoundaryOffset(&flip));
  return to.put_FlipBoundaryOffset(flip);
}
