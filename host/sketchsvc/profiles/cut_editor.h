#pragma once

#include "sketchsvc/cut_operations.h"

// Projected cuts.
class KxSketchCutEditor final : public IKxSketchCutOperations {
 public:
  HRESULT AddProjectedCut(RDxPlanarSketch& sketch, RDxProjectCutEdges*& cut) override;
  HRESULT RenameObject(RDxProjectCutEdges& cut, const std::wstring& name) override;
  HRESULT DissolveProjectedCut(RDxProjectCutEdges& cut) override;
  HRESULT DeleteProjectedCut(RDxProjectCutEdges& cut) override;
};
