#pragma once

#include <map>
#include <vector>

#include "dsgmodel/features/surfaces/mid_surface.h"
#include "modelquery/entity.h"
#include "objpaths/pathed_object.h"

// How thick a thin solid is at one of its faces, and the second value that the modeler gives.
struct KxMidSurfaceThickness {
  MIxFACE face;
  double thickness = 0;
  double secondThickness = 0;
};

// Makes and edits mid-surfaces.
class IKxMidSurfaceOperations {
 public:
  virtual ~IKxMidSurfaceOperations() = default;

  // A new mid-surface of thin solids of one part, one sheet for each, placeholders that this
  // modeler cannot shape. A body listed twice is read once. E_INVALIDARG as for an edit.
  virtual HRESULT CreateMidSurface(LONG options, const std::vector<FBxPathedObject>& bodies,
                                   RDxFeature*& feature) = 0;
  // The thin solids that it reads. E_INVALIDARG for none, for a pick that is no body of the
  // feature's part, or for a feature of another kind.
  virtual HRESULT SetMidSurfaceBodies(RDxFeature& feature,
                                      const std::vector<FBxPathedObject>& bodies) = 0;
  // The thicknesses of a body, face by face. This modeler measures none: what it was told of the
  // body (SetKnownMidSurfaceThicknesses), else none.
  virtual std::vector<KxMidSurfaceThickness> GetMidSurfaceThicknesses(
      const RDxBody& body) const = 0;
  // What a fixture tells the modeler of a body's thicknesses.
  virtual void SetKnownMidSurfaceThicknesses(const RDxBody& body,
                                             std::vector<KxMidSurfaceThickness> thicknesses) = 0;
};
