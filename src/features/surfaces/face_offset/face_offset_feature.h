#pragma once

#include "dsgmodel/features/surfaces/face_offset.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"
#include "features/surfaces/face_offset/face_offset_definition.h"

// The class of a face offset over `Base`, the base of a part's features or of an assembly's
// surface features: faces offset by a distance, kept as a part's are or, in an assembly, by the
// paths of the occurrences that show them.
template <class Base>
class CKxFaceOffsetOf : public CKxPartFeature<FaceOffsetFeature, FaceOffsetFeatureProxy, Base> {
 public:
  using CKxFaceOffsetOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kFaceOffsetFeatureProxyObject : kFaceOffsetFeatureObject;
  }

  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT get_Definition(FaceOffsetDefinition** result) override;
  HRESULT put_Definition(FaceOffsetDefinition* definition) override;
  HRESULT Edit(ObjectCollection* faces, VARIANT distance, VARIANT_BOOL reverse,
               VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance, VARIANT tolerance,
               LONG approximationType) override;
  HRESULT get_ResultBodies(SurfaceBodies** result) override;

 private:
  HRESULT Redefine(const KxFaceOffsetInputs& inputs);

  KxChild<CKxFaceOffsetDefinition> definition_;
};

extern template class CKxFaceOffsetOf<CKxPartFeatureBase>;

// A face offset of a part, seen directly or through an occurrence.
class CKxFaceOffsetFeature final : public CKxFaceOffsetOf<CKxPartFeatureBase> {
 public:
  using CKxFaceOffsetOf::CKxFaceOffsetOf;
};

// The face offsets of a part or of an assembly.
class CKxFaceOffsetFeatures final
    : public KxTwinFeatureCollection<FaceOffsetFeatures, FaceOffsetFeature, RDxFaceOffsetStates> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kFaceOffsetFeaturesObject; }

  HRESULT Add(LONG options, FaceOffsetDefinition* definition, FaceOffsetFeature** result) override;
  HRESULT CreateDefinition(FaceCollection* faces, VARIANT distance, VARIANT_BOOL reverse,
                           VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance,
                           VARIANT tolerance, LONG approximationType,
                           FaceOffsetDefinition** result) override;
  HRESULT CreatePreview(FaceOffsetPreview** result) override;
  // An assembly's lists no enumerator.
  HRESULT get__NewEnum(IUnknown** result) override;
};
