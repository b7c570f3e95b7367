#include "sketch/regions/fill_region.h"

#include "apikit/color.h"
#include "core/companion.h"
#include "core/object_paths.h"
#include "core/transient.h"
#include "sketch/base/sketch_base.h"
#include "sketch/profiles/profiles.h"
#include "sketch/regions/fill_regions.h"

namespace {

ColorSourceTypeEnum SourceOfFill(const RDxRegionColor& fill) {
  if (!fill.hasColor) {
    return kInheritedColorSource;
  }
  return fill.color == GKxColor::specialColor2 ? kAutomaticColorSource : kExplicitColorSource;
}

// No colour object stands for no colour of the region's own.
HRESULT ReadFillColor(Color* color, RDxRegionColor& fill) {
  ColorSourceTypeEnum source = kInheritedColorSource;
  if (color) {
    KX_TRY(color->get_ColorSourceType(&source));
  }
  switch (source) {
    case kExplicitColorSource:
      fill.hasColor = true;
      return KxReadColor(color, fill.color);
    case kAutomaticColorSource:
      fill = {GKxColor::specialColor2, true};
      return S_OK;
    case kInheritedColorSource:
      fill = {};
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

}  // namespace

HRESULT CKxSketchFillRegion::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  RDxSketchRegion* object = nullptr;
  KX_TRY(GetRegionService(service));
  KX_TRY(service->GetFillRegionObject(region_, object));
  *result = KxObjectHandle(object);
  return S_OK;
}

HRESULT CKxSketchFillRegion::GetPathedObject(FBxPathedObject* result) {
  return KxGetProxyPathedObject(*this, result);
}

HRESULT CKxSketchFillRegion::get_Parent(Sketch** result) {
  return KxHandOut(&GetOwnerSketch(), result);
}

HRESULT CKxSketchFillRegion::get_CompanionObject(Companion** result) {
  IKxReferenceKey* const self = this;
  return KxGetCompanionObject(self, Factory(), kOwnTypeCode, result);
}

HRESULT CKxSketchFillRegion::get_BoundaryProfile(Profile** result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  RDxProfile* boundary = nullptr;
  KX_TRY(GetRegionService(service));
  KX_TRY(service->GetFillRegionBoundary(region_, boundary));

  const CComPtr<CKxProfiles> profiles = GetOwnerSketch().Child<CKxProfiles>();
  KX_REQUIRE(profiles, E_FAIL);
  return profiles->GetProfileObject(boundary, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchFillRegion::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  RDxRegionColor fill;
  KX_TRY(GetRegionService(service));
  KX_TRY(service->GetFillRegionColor(region_, fill));

  const bool isSpecial = fill.color == GKxColor::specialColor2;
  return KxCreate<CKxColor>(result, isSpecial ? service->ResolveSpecialColor() : fill.color,
                            SourceOfFill(fill));
}

HRESULT CKxSketchFillRegion::put_Color(Color* color) {
  RDxRegionColor wanted;
  KX_TRY(ReadFillColor(color, wanted));

  IKxSketchRegionService* service = nullptr;
  RDxRegionColor current;
  KX_TRY(GetRegionService(service));
  KX_TRY(service->GetFillRegionColor(region_, current));
  const bool unchanged = wanted.hasColor ? wanted.color == current.color : !current.hasColor;
  return unchanged ? S_OK : service->SetFillRegionColor(region_, wanted);
}

HRESULT CKxSketchFillRegion::Delete() {
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return service->DeleteFillRegion(region_);
}

CKxSketchBase& CKxSketchFillRegion::GetOwnerSketch() const {
  return OwnerAs<CKxSketchFillRegions>().GetOwnerSketch();
}

HRESULT CKxSketchFillRegion::GetRegionService(IKxSketchRegionService*& service) const {
  return OwnerAs<CKxSketchFillRegions>().GetRegionService(service);
}
