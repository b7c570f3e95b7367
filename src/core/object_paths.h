#pragma once

#include "geomlib/forward.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class FBxPath;
class FBxPathedObject;
class MIxENTITY;
class RDxBrepId;
class RDxOccurrencePath;
class RSeIDed;
struct _IKxObjectSupport;

// GetPathedObject of an object that stands for a model object and may be a proxy.
HRESULT KxGetProxyPathedObject(_IKxObjectSupport& object, FBxPathedObject* result);

// The path of `context`, which may be null, continued by `inner`. When neither has one, `combined`
// is left as it was.
HRESULT KxCombineObjectPath(IUnknown* context, const RDxOccurrencePath& inner, FBxPath& combined);

// From the space of `object` to that in which `context` sees it; the identity without a context.
HRESULT KxGetOccurrenceTransform(const RSeIDed* object, IUnknown* context, ZmGeMatrix3d& transform);

// The automation object of the entity that `id` names, as `context`, which may be null, sees it.
HRESULT KxMakeBrepPathedObject(const RDxBrepId* id, const MIxENTITY& entity,
                               const CCalvoraPvtFactory& factory, IUnknown* context,
                               IDispatch** result);
