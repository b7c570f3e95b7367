#include "sketch/hatch/hatch_region.h"

#include "objpaths/pathed_object.h"
#include "sketch/base/sketch_base.h"
#include "sketch/drawing/drawing_sketch.h"
#include "sketch/hatch/hatch_regions.h"
#include "sketch/regions/region_color.h"
#include "sketch/regions/region_handle.h"

CKxSketchHatchRegion::CKxSketchHatchRegion(CKxSketchHatchRegions& regions, KxRegionHandle region)
    : KxAutomation(&regions), region_(region) {}

CKxSketchBase& CKxSketchHatchRegion::GetOwnerSketch() const {
  return OwnerAs<CKxSketchHatchRegions>().GetOwnerSketch();
}

HRESULT CKxSketchHatchRegion::GetRegionService(IKxSketchRegionService*& service) const {
  return OwnerAs<CKxSketchHatchRegions>().GetRegionService(service);
}

HRESULT CKxSketchHatchRegion::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return KxGetRegionObject(*service, region_, result);
}

HRESULT CKxSketchHatchRegion::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  KxObjectHandle handle;
  KX_TRY(GetObject(&handle));
  *result = FBxPathedObject(FBxIDedObject(handle.As<RSeIDed>(), kSketchHatchRegionObject));
  return S_OK;
}

HRESULT CKxSketchHatchRegion::get_Parent(DrawingSketch** result) {
  KX_CLEAR_OUT(result);
  auto* sketch = dynamic_cast<CKxDrawingSketch*>(&GetOwnerSketch());
  KX_REQUIRE(sketch, E_FAIL);
  return sketch->QueryInterface(KX_IID_AND_OUT(result));
}

template <class Value>
HRESULT CKxSketchHatchRegion::GetSetting(Value RDxHatchSettings::*setting, Value* value) const {
  KX_CLEAR_OUT(value);
  IKxSketchRegionService* service = nullptr;
  RDxHatchSettings settings;
  KX_TRY(GetRegionService(service));
  KX_TRY(service->Hatches().GetHatchSettings(region_, settings));
  *value = settings.*setting;
  return S_OK;
}

template <class Value>
HRESULT CKxSketchHatchRegion::SetSetting(Value RDxHatchSettings::*setting, Value value) {
  IKxSketchRegionService* service = nullptr;
  RDxHatchSettings settings;
  KX_TRY(GetRegionService(service));
  KX_TRY(service->Hatches().GetHatchSettings(region_, settings));
  settings.*setting = value;
  return service->Hatches().SetHatchSettings(region_, settings);
}

HRESULT CKxSketchHatchRegion::get_Angle(double* value) {
  return GetSetting(&RDxHatchSettings::angle, value);
}

HRESULT CKxSketchHatchRegion::put_Angle(double value) {
  return SetSetting(&RDxHatchSettings::angle, value);
}

HRESULT CKxSketchHatchRegion::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return KxGetRegionColor(*service, region_, result);
}

HRESULT CKxSketchHatchRegion::put_Color(Color* color) {
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return KxPutRegionColor(*service, region_, color);
}

HRESULT CKxSketchHatchRegion::Delete() {
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return service->DeleteFillRegion(region_);
}

HRESULT CKxSketchHatchRegion::get_HatchFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  bool flag = false;
  KX_TRY(GetSetting(&RDxHatchSettings::flag, &flag));
  return KxGetFlag(flag, value);
}

HRESULT CKxSketchHatchRegion::put_HatchFlag(VARIANT_BOOL value) {
  return SetSetting(&RDxHatchSettings::flag, value != VARIANT_FALSE);
}

HRESULT CKxSketchHatchRegion::get_Pattern(LONG* value) {
  return GetSetting(&RDxHatchSettings::pattern, value);
}

HRESULT CKxSketchHatchRegion::put_Pattern(LONG value) {
  return SetSetting(&RDxHatchSettings::pattern, value);
}

HRESULT CKxSketchHatchRegion::get_FourthValue(double* value) {
  return GetSetting(&RDxHatchSettings::fourthValue, value);
}

HRESULT CKxSketchHatchRegion::put_FourthValue(double value) {
  return SetSetting(&RDxHatchSettings::fourthValue, value);
}

HRESULT CKxSketchHatchRegion::get_HatchOption(LONG* value) {
  return GetSetting(&RDxHatchSettings::option, value);
}

HRESULT CKxSketchHatchRegion::put_HatchOption(LONG value) {
  return SetSetting(&RDxHatchSettings::option, value);
}

HRESULT CKxSketchHatchRegion::get_Profile(Profile** result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return KxGetRegionBoundary(*service, region_, GetOwnerSketch(), result);
}

HRESULT CKxSketchHatchRegion::get_Scale(double* value) {
  return GetSetting(&RDxHatchSettings::scale, value);
}

HRESULT CKxSketchHatchRegion::put_Scale(double value) {
  return SetSetting(&RDxHatchSettings::scale, value);
}

HRESULT CKxSketchHatchRegion::get_ThirdValue(double* value) {
  return GetSetting(&RDxHatchSettings::thirdValue, value);
}

HRESULT CKxSketchHatchRegion::put_ThirdValue(double value) {
  return SetSetting(&RDxHatchSettings::thirdValue, value);
}
