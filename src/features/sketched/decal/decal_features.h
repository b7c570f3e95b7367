/*
 * Declares the collection through which clients add decals to a part; AddDecal is its own, while
 * the shared behavior of feature collections comes from the base class.
 */
#pragma once

#include "dsgmodel/features/sketched/decal.h"
#include "features/base/feature_collection.h"
#include "idl/features/sketched/decal.h"

// The decals of a part.
class CKxDecalFeatures final : public KxFeatureCollection<DecalFeatures, DecalFeature, RDxDecal> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kDecalFeaturesObject; }

  HRESULT AddDecal(SketchImage* image, IDispatch* face, VARIANT_BOOL tangentToSketch,
                   VARIANT_BOOL secondFlag, DecalFeature** result) override;
};
