#pragma once

#include "dsgmodel/features/sketched/emboss.h"
#include "features/base/feature_collection.h"
#include "idl/features/sketched/emboss.h"

// The embosses of a part.
class CKxEmbossFeatures final
    : public KxFeatureCollection<EmbossFeatures, EmbossFeature, RDxEmboss> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kEmbossFeaturesObject; }

  HRESULT AddKind1(Profile* profile, VARIANT depth, PartFeatureExtentDirectionEnum direction,
                   VARIANT taper, VARIANT wrapFace, EmbossFeature** result) override;
  HRESULT AddKind2(Profile* profile, VARIANT depth, PartFeatureExtentDirectionEnum direction,
                   VARIANT taper, VARIANT wrapFace, EmbossFeature** result) override;
  HRESULT AddKind3(Profile* profile, VARIANT depth, PartFeatureExtentDirectionEnum direction,
                   VARIANT taper, EmbossFeature** result) override;

 private:
  HRESULT Add(EmbossTypeEnum type, Profile* profile, const VARIANT& depth, LONG direction,
              const VARIANT& taper, const VARIANT* wrapFace, EmbossFeature** result);
};
