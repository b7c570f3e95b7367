/*
 * Declares the editor that creates and edits decals; it holds no state, so each call finds its
 * document through the face or the decal it is given.
 */
#pragma once

#include "featsvc/sketched/decal_operations.h"

// Carries out the decal operations.
class KxDecalEditor final : public IKxDecalOperations {
 public:
  HRESULT CreateDecal(RDxPicture* picture, const MIxFACE& face, bool tangentToSketch,
                      bool secondFlag, RDxFeature*& decal) override;
  HRESULT SetDecalImage(RDxFeature& decal, RDxPicture* picture) override;
  HRESULT SetDecalFace(RDxFeature& decal, const MIxFACE& face) override;
  HRESULT SetDecalOptionValue(RDxFeature& decal, bool option) override;
  HRESULT SetDecalExtendToAdjacentFaces(RDxFeature& decal, bool extend) override;
};
