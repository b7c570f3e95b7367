#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/sketch/hatch_regions.h"
#include "sketchsvc/hatch_operations.h"

class CKxSketchBase;
class CKxSketchHatchRegions;

// A hatched profile of a drawing sketch. It holds only a handle, and asks the drawing's region
// service for all else.
class CKxSketchHatchRegion final : public KxAutomation<XObjectSupport, SketchHatchRegion> {
 public:
  CKxSketchHatchRegion(CKxSketchHatchRegions& regions, KxRegionHandle region);

  LONG TypeCode() const override { return kSketchHatchRegionObject; }
  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  HRESULT get_Parent(DrawingSketch** result) override;
  HRESULT get_Angle(double* value) override;
  HRESULT put_Angle(double value) override;
  HRESULT get_Color(Color** result) override;
  HRESULT put_Color(Color* color) override;
  HRESULT Delete() override;
  HRESULT get_HatchFlag(VARIANT_BOOL* value) override;
  HRESULT put_HatchFlag(VARIANT_BOOL value) override;
  HRESULT get_Pattern(LONG* value) override;
  HRESULT put_Pattern(LONG value) override;
  HRESULT get_FourthValue(double* value) override;
  HRESULT put_FourthValue(double value) override;
  HRESULT get_HatchOption(LONG* value) override;
  HRESULT put_HatchOption(LONG value) override;
  HRESULT get_Profile(Profile** result) override;
  HRESULT get_Scale(double* value) override;
  HRESULT put_Scale(double value) override;
  HRESULT get_ThirdValue(double* value) override;
  HRESULT put_ThirdValue(double value) override;

 private:
  CKxSketchBase& GetOwnerSketch() const;
  HRESULT GetRegionService(IKxSketchRegionService*& service) const;

  template <class Value>
  HRESULT GetSetting(Value RDxHatchSettings::*setting, Value* value) const;
  template <class Value>
  HRESULT SetSetting(Value RDxHatchSettings::*setting, Value value);

  const KxRegionHandle region_;
};
