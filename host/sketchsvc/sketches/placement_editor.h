/*
 * Carries out the placement interface without fields of its own: two calls make a sketch, four
 * change how it is aligned, and two bring model geometry into it.
 */
#pragma once

#include "sketchsvc/placement_operations.h"

// Places sketches by their aligners, and projects into them.
class KxSketchPlacementEditor final : public IKxSketchPlacementOperations {
 public:
  HRESULT MakeSketchOnPlane(RDxComponent& owner, Input plane, RDxPlanarSketch*& sketch) override;
  HRESULT MakeSketchOnFace(RDxComponent& owner, Input face, bool projectEdges,
                           RDxPlanarSketch*& sketch) override;
  HRESULT RedefineSketchPlane(RDxPlanarSketch& sketch, Input plane) override;
  // Ends in E_FAIL for a sketch without an aligner, as do the next two calls. RedefineSketchPlane
  // supplies one where it is missing.
  HRESULT SetSketchAxisEntity(RDxPlanarSketch& sketch, Input axis, bool reversed) override;
  HRESULT SetSketchOriginEntity(RDxPlanarSketch& sketch, Input origin) override;
  HRESULT SetSketchAlignment(RDxPlanarSketch& sketch, bool axisIsX, bool reversed) override;
  HRESULT ProjectObject(RDxPlanarSketch& sketch, const FBxPath& sketchPath, Input object,
                        RDxGeometry2*& geometry) override;
  HRESULT ProjectSilhouette(RDxPlanarSketch& sketch, const FBxPath& sketchPath, Input face,
                            const ZmGePoint3d& nearPoint, RDxGeometry2*& geometry) override;
};
