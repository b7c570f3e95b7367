#pragma once

#include <string>

#include "dsgmodel/sketch/projected_cut.h"

// Makes and edits projected cuts.
class IKxSketchCutOperations {
 public:
  virtual ~IKxSketchCutOperations() = default;

  // E_FAIL unless the sketch's plane meets a solid of its part, in a section that can be computed.
  virtual HRESULT AddProjectedCut(RDxPlanarSketch& sketch, RDxProjectCutEdges*& cut) = 0;
  // E_INVALIDARG for an empty name.
  virtual HRESULT RenameObject(RDxProjectCutEdges& cut, const std::wstring& name) = 0;
  // The one leaves the geometry behind, freed; the other takes it along.
  virtual HRESULT DissolveProjectedCut(RDxProjectCutEdges& cut) = 0;
  virtual HRESULT DeleteProjectedCut(RDxProjectCutEdges& cut) = 0;
};
