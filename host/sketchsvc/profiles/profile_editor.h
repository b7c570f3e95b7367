/*
 * Declares the editor that builds profiles from a planar sketch and then edits or deletes them.
 * The Build calls take the sketch and hand the profile back through a Result; the other calls take
 * the profile, loop or traverser to change. The editor has no fields of its own, so calls share
 * nothing through it.
 */
#pragma once

#include "sketchsvc/profile_operations.h"

// Profiles and their paths.
class KxSketchProfileEditor final : public IKxSketchProfileOperations {
 public:
  HRESULT BuildRegionProfile(RDxPlanarSketch& sketch, Result profile) override;
  HRESULT BuildSeparateRegionProfile(RDxPlanarSketch& sketch, Result profile) override;
  HRESULT BuildGeometryAndTextProfile(RDxPlanarSketch& sketch, const RDxSketchOccGeoms& geometries,
                                      const RDxStrings& texts, Result profile) override;
  HRESULT BuildOpenProfile(RDxPlanarSketch& sketch, Result profile) override;
  HRESULT BuildOpenProfileFromGeometry(RDxPlanarSketch& sketch, const RDxSketchOccGeom& curve,
                                       Result profile) override;

  HRESULT SetProfileFlag(RDxProfile& profile, bool stateOff) override;
  HRESULT SetLoopAddsMaterial(RDxLoop& loop, bool addsMaterial) override;
  HRESULT RemoveLoopFromProfile(RDxLoop& loop) override;
  HRESULT RemoveStringFromProfile(RDxSketch2dGeomTraverser& profile, RDxString& text) override;
  HRESULT DeleteProfile(RDxSketch2dGeomTraverser& profile) override;
};
