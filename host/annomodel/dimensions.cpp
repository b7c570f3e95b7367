/*
 * Gives each kind of model dimension its type code and holds the checks that dimensions share.
 * Losing a feature makes a dimension fall sick, while other lost inputs go to the annotation base.
 * The free functions keep no state: one finds a style by kind name, and two judge the values of a
 * dimension box and a fit.
 */
#include "annomodel/dimensions.h"

#include <cmath>
#include <span>

#include "dsgmodel/feature.h"
#include "idl/annotations/codes.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(DUx3DDimension);
RSE_DEFINE_OBJECT(DUx3daLinDim);
RSE_DEFINE_OBJECT(DUx3daAngDim);
RSE_DEFINE_OBJECT(DUx3daRadDim);
RSE_DEFINE_OBJECT(DUx3daDiaDim);

RDxLossResponse DUx3DDimension::OnInputDeleted(const RDxNode& input) const {
  return KxIsA<RDxFeature>(&input) ? RDxLossResponse::kFallSick
                                   : DUx3DAnnotation::OnInputDeleted(input);
}

DUxDimensionStyle* DUxDimensionStyleOf(const RDxFragment& fragment, std::wstring_view kindName) {
  for (DUxDimensionStyle* style : fragment.GetNodesOfKind<DUxDimensionStyle>()) {
    if (style->GetKindName() == kindName) {
      return style;
    }
  }
  return nullptr;
}

bool DUxIsShownBoxState(const DUxDimBoxState& box) {
  const auto places = [](int precision) {
    return precision >= 0 && precision <= kDUxMostDimensionPlaces;
  };
  // A NaN fails this comparison, so the tolerances need no finite test of their own, unlike the
  // overridden value.
  const auto side = [](double value) { return std::abs(value) <= kDUxWidestTolerance; };
  const DUxDimTolerance& tolerance = box.tolerance;
  return places(box.precision) && places(box.tolerancePrecision) &&
         std::isfinite(box.overriddenValue) && side(tolerance.upper) && side(tolerance.lower) &&
         (tolerance.method != DUxDimTolerance::kSymmetric || tolerance.upper >= 0);
}

// The match is exact in case and depends on the kind: "H7" at size 20 is a fit for a hole but not
// for a shaft. A size of 50 is still in range, and 0 is not.
bool DUxIsStandardFit(std::wstring_view designation, bool hole, double size) {
  static constexpr std::wstring_view kHoles[] = {L"H6", L"H7", L"H8", L"H9", L"H10", L"H11"};
  static constexpr std::wstring_view kShafts[] = {L"f7", L"g6",  L"h6",  L"h7", L"h8",
                                                  L"h9", L"h10", L"h11", L"k6"};
  if (size <= 0 || size > 50) {
    return false;
  }
  const std::span<const std::wstring_view> fits = hole
                                                      ? std::span<const std::wstring_view>(kHoles)
                                                      : std::span<const std::wstring_view>(kShafts);
  for (const std::wstring_view fit : fits) {
    if (fit == designation) {
      return true;
    }
  }
  return false;
}

LONG DUx3daLinDim::GetTypeCode() const {
  return kLinearModelDimensionObject;
}

LONG DUx3daAngDim::GetTypeCode() const {
  return kAngularModelDimensionObject;
}

LONG DUx3daRadDim::GetTypeCode() const {
  return kRadiusModelDimensionObject;
}

LONG DUx3daDiaDim::GetTypeCode() const {
  return kDiameterModelDimensionObject;
}
