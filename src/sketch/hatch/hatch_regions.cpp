#include "sketch/hatch/hatch_regions.h"

#include <numbers>

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "apikit/variant_readers.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "sketch/base/sketch_base.h"
#include "sketch/drawing/drawing_sketch.h"
#include "sketch/regions/region_color.h"

namespace {

// Only the internal object of a hatch pattern names a pattern; the default is 1.
HRESULT ReadPattern(const VARIANT& value, LONG& pattern) {
  if (KxIsMissing(value) || value.vt == VT_NULL) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(value, object));
  using enum KxArgumentFault;
  KX_REQUIRE(object, KxRefuseArgument(E_FAIL, L"pattern", kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, KxRefuseArgument(E_FAIL, L"pattern", kWrongKind, L"a hatch pattern"));
  KxObjectHandle handle;
  const HRESULT read = support->GetObject(&handle);
  KX_REQUIRE(SUCCEEDED(read), KxRefuseArgument(read, L"pattern", kGone));
  KX_REQUIRE(handle.As<RSeIDed>(), KxRefuseArgument(E_FAIL, L"pattern", kGone));
  const auto* found = handle.As<RDxHatchPattern>();
  KX_REQUIRE(found, KxRefuseArgument(E_INVALIDARG, L"pattern", kWrongKind, L"a hatch pattern"));
  pattern = static_cast<LONG>(found->ObjID());
  return S_OK;
}

// Only a VT_R8 counts; anything else leaves the default.
void ReadNumber(const VARIANT& value, double& number) {
  if ((value.vt & VT_TYPEMASK) == VT_R8 && !(value.vt & (VT_ARRAY | VT_BYREF))) {
    number = value.dblVal;
  }
}

void ReadFlag(const VARIANT& value, bool& flag) {
  if (value.vt == VT_BOOL) {
    flag = value.boolVal != VARIANT_FALSE;
  }
}

}  // namespace

CKxSketchHatchRegions::CKxSketchHatchRegions(CKxSketchBase& sketch) : KxCollection(&sketch) {}

CKxSketchBase& CKxSketchHatchRegions::GetOwnerSketch() const {
  return OwnerAs<CKxSketchBase>();
}

HRESULT CKxSketchHatchRegions::GetRegionService(IKxSketchRegionService*& service) {
  service = nullptr;
  KX_REQUIRE(
      SUCCEEDED(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchRegionService, service)),
      E_FAIL);
  return service ? S_OK : E_FAIL;
}

HRESULT CKxSketchHatchRegions::AddHatchRegion(IDispatch* profile, VARIANT pattern, VARIANT angle,
                                              VARIANT scale, VARIANT thirdValue,
                                              VARIANT fourthValue, VARIANT flag, VARIANT color,
                                              SketchHatchRegion** result) {
  KX_REQUIRE(result, KxRefuseArgument(E_INVALIDARG, L"result", KxArgumentFault::kNullPointer));
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  KxHatchRequest request;
  RSeRef<RDxProfile> boundary;
  KX_TRY(KxReadRegionBoundary(profile, boundary));
  KX_TRY(ReadPattern(pattern, request.settings.pattern));
  KX_TRY(KxReadOptionalRegionColor(color, request.color));
  ReadNumber(angle, request.settings.angle);
  ReadNumber(thirdValue, request.settings.thirdValue);
  ReadNumber(scale, request.settings.scale);
  ReadNumber(fourthValue, request.settings.fourthValue);
  ReadFlag(flag, request.settings.flag);

  IKxSketchRegionService* service = nullptr;
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetRegionService(service));
  KX_REQUIRE(dynamic_cast<CKxDrawingSketch*>(&GetOwnerSketch()), E_FAIL);
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  // A client's colour or pattern object has had its say by now, and may have deleted the profile.
  request.boundary = boundary;
  KX_REQUIRE(request.boundary, E_FAIL);

  KxRegionHandle region = 0;
  KX_TRY(service->Hatches().AddHatchRegion(*sketch, request, region));
  KX_REQUIRE(region != 0, E_INVALIDARG);
  return WrapItem(region, result);
}

HRESULT CKxSketchHatchRegions::ListItems(Entries& regions) {
  KX_REQUIRE(dynamic_cast<CKxDrawingSketch*>(&GetOwnerSketch()), E_FAIL);
  RDxPlanarSketch* sketch = nullptr;
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  KX_TRY(GetRegionService(service));
  regions = service->Hatches().GetHatchRegions(*sketch);
  return S_OK;
}

HRESULT CKxSketchHatchRegions::WrapItem(const KxRegionHandle& region, SketchHatchRegion** result) {
  return KxHandOut(regions_.GetOrCreate(region, *this, region), result);
}
