#pragma once

#include "sketch/planar/placed_sketch.h"
#include "sketchsvc/state_operations.h"

// What the sketch of a part and that of an assembly have in common.
class CKxPlanarSketchBase
    : public CKxPlanarSketchAndBlockDefinitionTemplate<PlanarSketch, PlanarSketchProxy> {
 public:
  using CKxPlanarSketchAndBlockDefinitionTemplate::CKxPlanarSketchAndBlockDefinitionTemplate;

  LONG TypeCode() const override {
    return InContext() ? kPlanarSketchProxyObject : kPlanarSketchObject;
  }

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT put_Visible(VARIANT_BOOL value) override;
  HRESULT Delete() override;
  HRESULT get_Profiles(Profiles** result) override;
  HRESULT get_ProjectedCuts(ProjectedCuts** result) override;
  HRESULT ApplyOwnerOption(VARIANT_BOOL option) override;
  HRESULT get_HealthStatus(HealthStatusEnum* value) override;
  HRESULT get_HasClientFeatureOwner(VARIANT_BOOL* value) override;
  HRESULT get_OwningClientFeature(PartFeature** result) override;

 protected:
  template <class Value>
  HRESULT SetOption(Value RDxSketchOptions::*option, Value value) {
    KxSketchEdit edit;
    KX_TRY(BeginEdit(edit));
    RDxSketchOptions options = edit.sketch->GetOptions();
    options.*option = value;
    return edit.service->States().SetSketchOptions(*edit.sketch, options);
  }
};
