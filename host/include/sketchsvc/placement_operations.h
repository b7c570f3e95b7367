#pragma once

#include "dsgmodel/component.h"
#include "dsgmodel/sketch/sketch.h"
#include "objpaths/pathed_object.h"

// Adds sketches, and ties them and their geometry to the model. An input of the wrong form, or
// one that the sketch's component does not hold, is refused with E_INVALIDARG.
class IKxSketchPlacementOperations {
 public:
  using Input = const FBxPathedObject&;

  virtual ~IKxSketchPlacementOperations() = default;

  // In an assembly, the sketch comes with its RDxAssemblySketch.
  virtual HRESULT MakeSketchOnPlane(RDxComponent& owner, Input plane, RDxPlanarSketch*& sketch) = 0;
  virtual HRESULT MakeSketchOnFace(RDxComponent& owner, Input face, bool projectEdges,
                                   RDxPlanarSketch*& sketch) = 0;

  // E_FAIL for an input that itself depends on the sketch.
  virtual HRESULT RedefineSketchPlane(RDxPlanarSketch& sketch, Input plane) = 0;
  virtual HRESULT SetSketchAxisEntity(RDxPlanarSketch& sketch, Input axis, bool reversed) = 0;
  virtual HRESULT SetSketchOriginEntity(RDxPlanarSketch& sketch, Input origin) = 0;
  virtual HRESULT SetSketchAlignment(RDxPlanarSketch& sketch, bool axisIsX, bool reversed) = 0;

  // Both add reference geometry. The paths of the sketch and the input start in one document.
  virtual HRESULT ProjectObject(RDxPlanarSketch& sketch, const FBxPath& sketchPath, Input object,
                                RDxGeometry2*& geometry) = 0;
  virtual HRESULT ProjectSilhouette(RDxPlanarSketch& sketch, const FBxPath& sketchPath, Input face,
                                    const ZmGePoint3d& nearPoint, RDxGeometry2*& geometry) = 0;
};
