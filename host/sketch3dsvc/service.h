/*
 * Gathers the editors for 3D sketches behind one interface and hands each out by reference, so
 * such a reference is good only as long as the service lives.
 */
#pragma once

#include "constraints/constraint_editor.h"
#include "curves/curve_editor.h"
#include "entities/entity_editor.h"
#include "helices/helix_editor.h"
#include "sketch3dsvc/sketch3d_service.h"
#include "sketches/sketch_editor.h"

class IKxSketchService;

// The 3D sketch service of one part.
class KxSketch3dService final : public IKxSketch3dService {
 public:
  explicit KxSketch3dService(IKxSketchService& sketches);

  IKxSketch3dSketchOperations& Sketches() override { return sketches_; }
  IKxSketch3dEntityOperations& Entities() override { return entities_; }
  IKxSketch3dConstraintOperations& Constraints() override { return constraints_; }
  IKxSketch3dCurveOperations& Curves() override { return curves_; }
  IKxSketch3dHelixOperations& Helices() override { return helices_; }

 private:
  // The one editor built with an argument: it keeps a reference to the state operations of the 2D
  // sketch service, which must therefore outlive this object.
  KxSketch3dEditor sketches_;
  KxSketch3dEntityEditor entities_;
  KxSketch3dConstraintEditor constraints_;
  KxSketch3dCurveEditor curves_;
  KxSketch3dHelixEditor helices_;
};
