#include "sketch/regions/region_color.h"

#include "apikit/color.h"
#include "core/arguments/variants.h"
#include "core/transient.h"

ColorSourceTypeEnum KxSourceOfRegionColor(const RDxRegionColor& fill) {
  if (!fill.hasColor) {
    return kInheritedColorSource;
  }
  return fill.color == GKxColor::specialColor2 ? kAutomaticColorSource : kExplicitColorSource;
}

HRESULT KxReadRegionColor(Color* color, RDxRegionColor& fill) {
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

HRESULT KxGetRegionColor(IKxSketchRegionService& service, KxRegionHandle region, Color** result) {
  KX_CLEAR_OUT(result);
  RDxRegionColor fill;
  KX_TRY(service.GetFillRegionColor(region, fill));
  const bool isSpecial = fill.color == GKxColor::specialColor2;
  return KxCreate<CKxColor>(result, isSpecial ? service.ResolveSpecialColor() : fill.color,
                            KxSourceOfRegionColor(fill));
}

HRESULT KxPutRegionColor(IKxSketchRegionService& service, KxRegionHandle region, Color* color) {
  RDxRegionColor wanted;
  KX_TRY(KxReadRegionColor(color, wanted));
  RDxRegionColor current;
  KX_TRY(service.GetFillRegionColor(region, current));
  const bool unchanged = wanted.hasColor ? wanted.color == current.color : !current.hasColor;
  return unchanged ? S_OK : service.SetFillRegionColor(region, wanted);
}

HRESULT KxReadRegionBoundary(IDispatch* profile, RSeRef<RDxProfile>& boundary) {
  const CComQIPtr<_IKxObjectSupport> support(profile);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  boundary = handle.As<RDxProfile>();
  return boundary ? S_OK : E_INVALIDARG;
}

HRESULT KxReadOptionalRegionColor(const VARIANT& value, RDxRegionColor& fill) {
  if (KxIsMissing(value) || value.vt == VT_NULL) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(value, object));
  const CComQIPtr<Color> color(object);
  KX_REQUIRE(color, E_FAIL);
  fill.hasColor = true;
  return KxReadColor(color, fill.color);
}
