#pragma once

#include "dwgsvc/underlay_operations.h"
#include "objpaths/object.h"

// An entity of an underlay's drawing, or a piece of one, as it was picked: the underlay, the path
// of names to the entity, the Type of what stands for it and the piece's index (-1 for none).
class KX_HOST_API RDxFBxDwgUnderlayGeomObject final : public RDxFBxObject {
 public:
  RDxFBxDwgUnderlayGeomObject(RDxDwgUnderlayGenerator* generator, KxDwgGeomPath path, LONG type,
                              LONG pieceIndex = -1);

  const KxDwgGeomPath& GetGeomPath() const { return path_; }
  LONG GetGeomIndexId() const { return pieceIndex_; }

 private:
  KxDwgGeomPath path_;
  LONG pieceIndex_;
};

// The geometry of the picked entity, or of its piece, in the space of the underlay's model: E_FAIL
// where the drawing, the entity or the piece is missing.
KX_HOST_API HRESULT KxGetPickedDwgGeometry(const RDxFBxDwgUnderlayGeomObject& pick,
                                           KxDwgGeometry& geometry);

// The point by which an entity locates its drawing, in the drawing's own space: a point's
// position, an arc's or an elliptical arc's centre. E_INVALIDARG for an entity of another kind.
KX_HOST_API HRESULT KxGetDwgLocatePoint(const RDxDwgUnderlayGenerator& generator,
                                        const KxDwgGeomPath& path, ZmGePoint3d& point);
