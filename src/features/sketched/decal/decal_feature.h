#pragma once

#include "dsgmodel/features/sketched/decal.h"
#include "featsvc/sketched/decal_operations.h"
#include "features/base/part_feature.h"
#include "idl/features/sketched/decal.h"
#include "idl/sketch/images.h"

// The picture behind a sketch image that a client gives. E_FAIL for an object that stands for none.
HRESULT KxGetSketchPicture(IUnknown* image, RDxPicture*& picture);

// A decal of a part, seen directly or through an occurrence.
class CKxDecalFeature final : public CKxPartFeature<DecalFeature, DecalFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kDecalFeatureProxyObject : kDecalFeatureObject;
  }

  HRESULT get_Image(SketchImage** result) override;
  HRESULT put_Image(SketchImage* image) override;
  HRESULT get_Face(Face** result) override;
  HRESULT put_Face(IDispatch* face) override;
  HRESULT get_DecalOption(VARIANT_BOOL* value) override;
  HRESULT put_DecalOption(VARIANT_BOOL value) override;
  HRESULT get_ExtendToAdjacentFaces(VARIANT_BOOL* value) override;
  HRESULT put_ExtendToAdjacentFaces(VARIANT_BOOL value) override;

 private:
  // Leaves the host alone when the flag is as asked already.
  HRESULT SetFlag(RDxStateSlot<bool> slot, HRESULT (IKxDecalOperations::*edit)(RDxFeature&, bool),
                  VARIANT_BOOL value);
};
