#pragma once

#include <string_view>

#include "apikit/early_return.h"
#include "apikit/object_handle.h"
#include "core/arguments/sketch_items.h"
#include "dsgmodel/sketch/views.h"
#include "platform/com.h"
#include "sketch/base/sketch_argument.h"
#include "sketchsvc/point_input.h"

// From what a client passes to sketch geometry. The object may be null, foreign or deleted.

// The geometry of an entity, or null; also for one inside a block, unless that is allowed.
RDxGeometry2* KxGetSketchGeometryOfEntity(IUnknown* object, bool allowInBlock);

// What an entity, passed as `argument`, stands for. E_FAIL for an object that has no way back to
// the model, or is deleted; the refusal names the argument.
HRESULT KxGetEntityHandle(IUnknown* object, KxObjectHandle& handle, std::wstring_view argument);

// Likewise its node, which is null when it is of another kind.
template <class Kind>
HRESULT KxGetEntityNode(IUnknown* object, Kind*& node, std::wstring_view argument) {
  KxObjectHandle handle;
  KX_TRY(KxGetEntityHandle(object, handle, argument));
  node = handle.As<Kind>();
  return S_OK;
}

// A transient 2D point or a sketch point; E_INVALIDARG for anything else, and for a point that is
// gone, which the refusal of `argument` says.
HRESULT KxGetPoint2dInput(IUnknown* object, KxPoint2dInput& input, std::wstring_view argument);

// E_INVALIDARG unless `value` is a size that sketch geometry can hold (a radius, a width): above
// the tolerance within which two points are one, and small enough that its measures stay finite.
// The refusal says the range, or that it is no finite number.
HRESULT KxRequireSize(double value, std::wstring_view argument);
// Likewise for a size that may be taken either way, as a distance to either side.
HRESULT KxRequireSizeEitherWay(double value, std::wstring_view argument);
// Likewise unless it is 0 or more.
HRESULT KxRequireNotBelowZero(double value, std::wstring_view argument);

// E_INVALIDARG for an entity of another sketch than `sketch`, which nothing of it can stand on or
// constrain; none at all is no refusal.
HRESULT KxRequireEntityOf(const RDxPlanarSketch& sketch, const RDxIGeometry2& entity,
                          std::wstring_view argument);
