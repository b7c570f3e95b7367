#pragma once

#include <string>

#include "dsgmodel/sketch/sketch.h"

// Changes a sketch as a whole. Those that take a node take the one that stands for the sketch: the
// planar sketch of a part, the assembly sketch of an assembly, the sketch instance of a drawing.
class IKxSketchStateOperations {
 public:
  virtual ~IKxSketchStateOperations() = default;

  // E_INVALIDARG for an empty name.
  virtual HRESULT RenameSketch(RDxNode& sketch, const std::wstring& name) = 0;
  virtual HRESULT SetSketchVisible(RDxNode& sketch, bool visible) = 0;
  virtual HRESULT DeleteSketch(RDxNode& sketch) = 0;

  // At most one sketch of a document is open for editing. That is no change to undo.
  virtual HRESULT EditSketch(RDxNode& sketch) = 0;
  virtual HRESULT ExitSketchEdit(RDxNode& sketch) = 0;
  virtual RDxNode* GetEditedSketch() = 0;

  virtual HRESULT SetSketchAdaptive(RDxSketch& sketch, bool adaptive) = 0;
  virtual HRESULT SetSketchShared(RDxSketch& sketch, bool shared) = 0;
  virtual HRESULT SetDeferUpdate(RDxSketch& sketch, bool defer) = 0;
  virtual HRESULT SetStateFlag(RDxSketch& sketch, bool flag) = 0;
  virtual HRESULT SetSketchOptions(RDxSketch& sketch, const RDxSketchOptions& options) = 0;
  // In a sheet-metal part, a marked sketch has a copy in the flat pattern, which goes unmarked.
  virtual HRESULT ToggleFPTransSource(RDxPlanarSketch& sketch) = 0;
  // Lays a flat pattern's copy out again from its marked sketch; E_FAIL for a sketch that is none.
  virtual HRESULT UpdateFPTransCopy(RDxPlanarSketch& copy) = 0;

  // Reads again what the sketch stands on and what it projects, in whichever document that lies.
  virtual HRESULT UpdateSketch(RDxPlanarSketch& sketch) = 0;

  // Computes again its geometry, and what is built on that.
  virtual HRESULT UpdateDependents(RDxPlanarSketch& sketch) = 0;
};
