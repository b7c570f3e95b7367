#pragma once

#include <vector>

#include "platform/com.h"

class RDxGeometry2;
class RDxIGeometry2;
class RDxNode;
class RDxPlanarSketch;

// False unless the object is a sketch entity whose geometry is there.
RDxIGeometry2 KxGetSketchEntityView(IUnknown* entity);

// The geometry behind a sketch entity; null for one that is seen inside a block, and for all else.
RDxGeometry2* KxGetSketchGeometryOfApiObject(IUnknown* entity);

enum class KxNestedBlocks { kAccept, kRefuse };

// Appends the nodes behind the entities, blocks, images and text boxes that an edit of `sketch` is
// to work on. E_INVALIDARG for an item of another kind; E_FAIL for one that cannot be edited there.
HRESULT KxCollectSketchItemRefs(IUnknown* collection, std::vector<RDxNode*>& nodes,
                                const RDxPlanarSketch* sketch, KxNestedBlocks nestedBlocks);
