#pragma once

#include "apikit/early_return.h"
#include "apikit/object_handle.h"
#include "core/arguments/sketch_items.h"
#include "dsgmodel/sketch/views.h"
#include "platform/com.h"
#include "sketchsvc/point_input.h"

// From what a client passes to sketch geometry. The object may be null, foreign or deleted.

// The geometry of an entity, or null; also for one inside a block, unless that is allowed.
RDxGeometry2* KxGetSketchGeometryOfEntity(IUnknown* object, bool allowInBlock);

// What an entity stands for. E_FAIL for an object that has no way back to the model, or is deleted.
HRESULT KxGetEntityHandle(IUnknown* object, KxObjectHandle& handle);

// Likewise its node, which is null when it is of another kind.
template <class Kind>
HRESULT KxGetEntityNode(IUnknown* object, Kind*& node) {
  KxObjectHandle handle;
  KX_TRY(KxGetEntityHandle(object, handle));
  node = handle.As<Kind>();
  return S_OK;
}

// A transient 2D point or a sketch point; E_INVALIDARG for anything else.
HRESULT KxGetPoint2dInput(IUnknown* object, KxPoint2dInput& input);
