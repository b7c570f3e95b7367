#pragma once

#include "dsgmodel/features/sketched/decal.h"
#include "modelquery/entity.h"

// Makes and edits decals.
class IKxDecalOperations {
 public:
  virtual ~IKxDecalOperations() = default;

  // E_INVALIDARG for no picture or a face that is not one of the part's.
  virtual HRESULT CreateDecal(RDxPicture* picture, const MIxFACE& face, bool tangentToSketch,
                              bool secondFlag, RDxFeature*& decal) = 0;
  virtual HRESULT SetDecalImage(RDxFeature& decal, RDxPicture* picture) = 0;
  virtual HRESULT SetDecalFace(RDxFeature& decal, const MIxFACE& face) = 0;
  virtual HRESULT SetDecalOptionValue(RDxFeature& decal, bool option) = 0;
  virtual HRESULT SetDecalExtendToAdjacentFaces(RDxFeature& decal, bool extend) = 0;
};
