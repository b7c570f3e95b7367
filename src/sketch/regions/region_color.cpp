#include "sketch/regions/region_color.h"

#include "apikit/argument_refusal.h"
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
  using enum KxArgumentFault;
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"profile", kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(profile);
  KX_REQUIRE(support, KxRefuseArgument(E_FAIL, L"profile", kWrongKind, L"a profile"));
  KxObjectHandle handle;
  const HRESULT found = support->GetObject(&handle);
  KX_REQUIRE(SUCCEEDED(found), KxRefuseArgument(found, L"profile", kGone));
  boundary = handle.As<RDxProfile>();
  KX_REQUIRE(boundary, KxRefuseArgument(E_INVALIDARG, L"profile", kWrongKind, L"a profile"));
  return S_OK;
}

HRESULT KxReadOptionalRegionColor(const VARIANT& value, RDxRegionColor& fill) {
  if (KxIsMissing(value) || value.vt == VT_NULL) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(value, object));
  KX_REQUIRE(object, KxRefuseArgument(E_FAIL, L"color", KxArgumentFault::kNotGiven));
  const CComQIPtr<Color> color(object);
  KX_REQUIRE(color, KxRefuseArgument(E_FAIL, L"color", KxArgumentFault::kWrongKind, L"a color"));
  fill.hasColor = true;
  return KxReadColor(color, fill.color);
}
