#pragma once

#include "dsgmodel/profile/profile.h"

// Makes and edits profiles. Each building operation makes a new one: E_FAIL when there is nothing
// to make it of or its curves cross or branch, E_INVALIDARG for an input of another sketch.
class IKxSketchProfileOperations {
 public:
  using Result = RDxSketch2dGeomTraverser*&;

  virtual ~IKxSketchProfileOperations() = default;

  // All closed loops of the sketch. Those within another are holes, those within a hole islands.
  virtual HRESULT BuildRegionProfile(RDxPlanarSketch& sketch, Result profile) = 0;
  // The same loops, each of which adds material.
  virtual HRESULT BuildSeparateRegionProfile(RDxPlanarSketch& sketch, Result profile) = 0;
  // The closed loops among some geometry, and some texts. Either list may be empty.
  virtual HRESULT BuildGeometryAndTextProfile(RDxPlanarSketch& sketch,
                                              const RDxSketchOccGeoms& geometries,
                                              const RDxStrings& texts, Result profile) = 0;

  // All open chains of the sketch, or its closed loops when it has none.
  virtual HRESULT BuildOpenProfile(RDxPlanarSketch& sketch, Result profile) = 0;
  // The chain that runs through a curve, as far as it does not branch.
  virtual HRESULT BuildOpenProfileFromGeometry(RDxPlanarSketch& sketch,
                                               const RDxSketchOccGeom& curve, Result profile) = 0;

  virtual HRESULT SetProfileFlag(RDxProfile& profile, bool stateOff) = 0;
  virtual HRESULT SetLoopAddsMaterial(RDxLoop& loop, bool addsMaterial) = 0;
  virtual HRESULT RemoveLoopFromProfile(RDxLoop& loop) = 0;
  // The text stays in its sketch. E_FAIL when it is not in the profile.
  virtual HRESULT RemoveStringFromProfile(RDxSketch2dGeomTraverser& profile, RDxString& text) = 0;
  virtual HRESULT DeleteProfile(RDxSketch2dGeomTraverser& profile) = 0;
};
