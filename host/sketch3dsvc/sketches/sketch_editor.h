#pragma once

#include "sketch3dsvc/sketch_operations.h"

class IKxSketchStateOperations;

// Changes the 3D sketches of one part as wholes. What every sketch has, it changes as the part's
// 2D sketches are changed, so that one sketch of either kind is open for editing at a time.
class KxSketch3dEditor final : public IKxSketch3dSketchOperations {
 public:
  explicit KxSketch3dEditor(IKxSketchStateOperations& states) : states_(states) {}

  HRESULT AddSketch3D(RDxPart& part, RDxSketch3d*& sketch) override;
  HRESULT RenameObject(RDxNode& object, const std::wstring& name) override;
  HRESULT SetSketchVisible(RDxSketch3d& sketch, bool visible) override;
  HRESULT DeleteObject(RDxNode& object) override;
  HRESULT EditSketch(RDxSketch3d& sketch) override;
  HRESULT ExitEditSketch(RDxSketch3d& sketch) override;
  HRESULT ShareSketch(RDxSketch3d& sketch) override;
  HRESULT UnshareSketch(RDxSketch3d& sketch) override;
  HRESULT SetSketchPartFlag(RDxPart& part, RDxSketch3d& sketch, bool flag) override;
  HRESULT SetSketchColor(RDxSketch3d& sketch, const std::optional<GKxColor>& color) override;
  HRESULT SetSketchFlag(RDxSketch3d& sketch, bool flag) override;
  HRESULT SetDeferUpdate(RDxSketch3d& sketch, bool defer) override;
  HRESULT UpdateSketch(RDxSketch3d& sketch) override;
  HRESULT AddProfile3d(RDxSketch3d& sketch, RDxProfile3d*& profile) override;
  HRESULT AddProfile3dInPart(RDxPart& part, RDxSketch3d& sketch, RDxProfile3d*& profile) override;
  HRESULT DeleteProfile3d(RDxProfile3d& profile) override;

 private:
  IKxSketchStateOperations& states_;
};
