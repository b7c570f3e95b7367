#pragma once

#include <span>

#include "apikit/keys.h"
#include "dsgmodel/sketch/occ_path.h"

class CCalvoraPvtFactory;

// The key of a member of a sketch: its plain key, or with a path of block instances a longer one.
HRESULT KxMakeReferenceKey(const RSeIDed& object, std::span<const RDxNodeId> pathIds, ULONG* size,
                           BYTE** bytes);

// The path back from the extra bytes of such a key; E_FAIL when it leads to no sketch.
HRESULT KxGetSketchOccPathFromKey(CCalvoraPvtFactory& factory, KxKeyBytes extra,
                                  RDxSketchOccPath& path);
