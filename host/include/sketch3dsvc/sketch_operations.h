#pragma once

#include <optional>
#include <string>

#include "apikit/color_record.h"
#include "dsgmodel/geometry3.h"

class RDxPart;
class RDxProfile3d;

// Makes 3D sketches and changes them as wholes.
class IKxSketch3dSketchOperations {
 public:
  virtual ~IKxSketch3dSketchOperations() = default;

  // A new, empty sketch with the next free name, shown in the browser.
  virtual HRESULT AddSketch3D(RDxPart& part, RDxSketch3d*& sketch) = 0;

  // E_INVALIDARG for an empty name.
  virtual HRESULT RenameObject(RDxNode& object, const std::wstring& name) = 0;
  virtual HRESULT SetSketchVisible(RDxSketch3d& sketch, bool visible) = 0;

  // Takes along all that stands in the sketch.
  virtual HRESULT DeleteObject(RDxNode& object) = 0;

  // At most one sketch of a document, in a plane or in space, is open for editing. That is no
  // change to undo.
  virtual HRESULT EditSketch(RDxSketch3d& sketch) = 0;
  virtual HRESULT ExitEditSketch(RDxSketch3d& sketch) = 0;

  virtual HRESULT ShareSketch(RDxSketch3d& sketch) = 0;
  virtual HRESULT UnshareSketch(RDxSketch3d& sketch) = 0;
  virtual HRESULT SetSketchPartFlag(RDxPart& part, RDxSketch3d& sketch, bool flag) = 0;
  // No colour gives the sketch's geometry the colours of the part again.
  virtual HRESULT SetSketchColor(RDxSketch3d& sketch, const std::optional<GKxColor>& color) = 0;
  virtual HRESULT SetSketchFlag(RDxSketch3d& sketch, bool flag) = 0;
  virtual HRESULT SetDeferUpdate(RDxSketch3d& sketch, bool defer) = 0;

  // Computes again its geometry, and what is built on that.
  virtual HRESULT UpdateSketch(RDxSketch3d& sketch) = 0;

  // A profile of the sketch's curves other than construction ones, chained where exactly two of
  // them share an end point. E_FAIL for a sketch without such curves; E_INVALIDARG for a sketch
  // of another part.
  virtual HRESULT AddProfile3d(RDxSketch3d& sketch, RDxProfile3d*& profile) = 0;
  virtual HRESULT AddProfile3dInPart(RDxPart& part, RDxSketch3d& sketch,
                                     RDxProfile3d*& profile) = 0;
  // E_FAIL while anything depends on its wire set.
  virtual HRESULT DeleteProfile3d(RDxProfile3d& profile) = 0;
};
