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

  KX_MEMBERS(SketchHatchRegion);

 private:
  CKxSketchBase& GetOwnerSketch() const;
  HRESULT GetRegionService(IKxSketchRegionService*& service) const;

  template <class Value>
  HRESULT GetSetting(Value RDxHatchSettings::*setting, Value* value) const;
  template <class Value>
  HRESULT SetSetting(Value RDxHatchSettings::*setting, Value value);

  const KxRegionHandle region_;
};
