#pragma once

#include "core/node_object.h"
#include "core/twin.h"
#include "dsgmodel/sketch/projected_cut.h"
#include "idl/sketch/projected_cuts.h"

class CKxSketchBase;
class IKxSketchCutOperations;

// The geometry that shows, in a sketch, the section of its part.
class CKxProjectedCut final : public KxTwin<KxNodeObject, ProjectedCut, ProjectedCutProxy> {
 public:
  using KxTwin::KxTwin;

  LONG TypeCode() const override {
    return InContext() ? kProjectedCutProxyObject : kProjectedCutObject;
  }

  KX_MEMBERS(ProjectedCutProxy);

 private:
  CKxSketchBase& GetOwnerSketch() const;
  HRESULT BeginEdit(RDxProjectCutEdges*& cut, IKxSketchCutOperations*& operations);
};
