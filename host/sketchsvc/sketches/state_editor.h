/*
 * Offers operations on a sketch as a whole, and remembers one sketch as open for editing. The
 * editing calls share that single reference, while the others work only on the sketch passed in.
 */
#pragma once

#include "sketchsvc/state_operations.h"

// Changes the sketches of one document as wholes, and knows which is open for editing.
class KxSketchStateEditor final : public IKxSketchStateOperations {
 public:
  HRESULT RenameSketch(RDxNode& sketch, const std::wstring& name) override;
  HRESULT SetSketchVisible(RDxNode& sketch, bool visible) override;
  HRESULT DeleteSketch(RDxNode& sketch) override { return sketch.Delete(); }
  HRESULT EditSketch(RDxNode& sketch) override;
  HRESULT ExitSketchEdit(RDxNode& sketch) override;
  RDxNode* GetEditedSketch() override { return edited_; }
  HRESULT SetSketchAdaptive(RDxSketch& sketch, bool adaptive) override;
  HRESULT SetSketchShared(RDxSketch& sketch, bool shared) override;
  HRESULT SetDeferUpdate(RDxSketch& sketch, bool defer) override;
  HRESULT SetStateFlag(RDxSketch& sketch, bool flag) override;
  HRESULT SetSketchOptions(RDxSketch& sketch, const RDxSketchOptions& options) override;
  HRESULT ToggleFPTransSource(RDxPlanarSketch& sketch) override;
  HRESULT UpdateFPTransCopy(RDxPlanarSketch& copy) override;
  HRESULT UpdateSketch(RDxPlanarSketch& sketch) override;
  HRESULT UpdateDependents(RDxPlanarSketch& sketch) override;

 private:
  // Empty while no sketch is open. EditSketch sets it, ExitSketchEdit empties it when given the
  // same sketch, and GetEditedSketch hands it out as it stands.
  RSeRef<RDxNode> edited_;
};
