#include "features/placed/hole/hole_feature_members.h"

HRESULT KxVariantToHoleEnum(const VARIANT& value, LONG& code) {
  static constexpr std::array<LONG, 5> kCodes = {kFlatDrillPoint, kAngledDrillPoint,
                                                 kFlatWithRadiusDrillPoint, kStepDrillPoint,
                                                 kRoundDrillPoint};
  code = kAngledDrillPoint;
  const KxOptionalCodeRules rules{.fallback = kAngledDrillPoint, .allowed = kCodes};
  return SUCCEEDED(KxReadOptionalCode(value, rules, code)) ? S_OK : E_INVALIDARG;
}

HRESULT KxReadDrillPointAngle(const VARIANT& angle, KxFeatureValue& value) {
  value = {};
  value.text = L"118 deg";
  return KxReadValueOrText(angle, kOptionalHostValueRules, value);
}

template class CKxHoleOf<CKxPartFeatureBase>;
