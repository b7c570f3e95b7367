#pragma once

#include "sketch/planar/planar_sketch_base.h"

// A sketch of a part, seen directly or through an occurrence.
class CKxPlanarSketch final : public CKxPlanarSketchBase {
 public:
  using CKxPlanarSketchBase::CKxPlanarSketchBase;

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT Delete() override;
  HRESULT get_SketchImages(SketchImages** result) override;
  HRESULT get_Shared(VARIANT_BOOL* value) override;
  HRESULT put_Shared(VARIANT_BOOL value) override;
  HRESULT get_ReferenceComponent(ReferenceComponent** result) override;
  HRESULT SketchServiceOperation51(LONG value) override;
  HRESULT SketchServiceOperation50(VARIANT_BOOL value) override;
  HRESULT get_IsFPTransSourceSketch(VARIANT_BOOL* value) override;
  HRESULT put_IsFPTransSourceSketch(VARIANT_BOOL value) override;
  HRESULT get_CheckSumValue(LONG* value) override;
  HRESULT FPTransCopiedSketchOperation() override;
};
