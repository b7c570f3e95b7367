/*
 * Serves the drawing-sketch interface for sketches held by drawing views, and adds no fields of
 * its own: each call works from the owner, instance, object or sketch that it is handed.
 */
#pragma once

#include "sketchsvc/drawing_service.h"

// The drawing-sketch service of a host in which views own the sketches.
class KxDrawingSketchEditor final : public IKxDrawingSketchService {
 public:
  HRESULT ListSketches(RSeIDed& owner, RDxNodes& sketches) override;
  HRESULT AddSketch(RSeIDed& owner, RDxSketchInstance*& instance) override;
  RDxSketchInstance* FindInstance(const RDxPlanarSketch& sketch) override;
  HRESULT GetParent(RSeIDed& object, IDispatch** parent) override;
  HRESULT GetProjectedCurves(RDxSketchInstance& instance, IDispatch** curves) override;
  HRESULT CopySketch(RDxSketchInstance& instance, RSeIDed* owner,
                     RDxSketchInstance*& copy) override;
};
