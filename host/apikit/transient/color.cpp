/*
 * Holds a client's color as three bytes, an opacity and a source code. The constructor converts a
 * record's float components to bytes once; later reads and writes work on the bytes directly.
 */
#include "apikit/color.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"

namespace {

BYTE ToByte(float component) {
  // Clamping comes first because a value outside 0 to 1 could otherwise overflow the byte: 1.5
  // gives kFullByte and -0.2 gives 0. Rounding picks the nearest step instead of cutting the
  // fraction off.
  return static_cast<BYTE>(std::lround(std::clamp(component, 0.0F, 1.0F) * GKxColor::kFullByte));
}

}  // namespace

CKxColor::CKxColor(const GKxColor& record, ColorSourceTypeEnum source)
    : red_(ToByte(record.red)),
      green_(ToByte(record.green)),
      blue_(ToByte(record.blue)),
      opacity_(record.opacity),
      source_(source) {}

HRESULT CKxColor::get_Red(BYTE* red) {
  return KxGetValue(red_, red);
}

HRESULT CKxColor::get_Green(BYTE* green) {
  return KxGetValue(green_, green);
}

HRESULT CKxColor::get_Blue(BYTE* blue) {
  return KxGetValue(blue_, blue);
}

HRESULT CKxColor::GetColor(BYTE* red, BYTE* green, BYTE* blue) {
  // Stops at the first failure, so components before it may already have been written.
  KX_TRY(get_Red(red));
  KX_TRY(get_Green(green));
  return get_Blue(blue);
}

HRESULT CKxColor::SetColor(BYTE red, BYTE green, BYTE blue) {
  red_ = red;
  green_ = green;
  blue_ = blue;
  return S_OK;
}

HRESULT CKxColor::get_Opacity(double* opacity) {
  return KxGetValue(opacity_, opacity);
}

HRESULT CKxColor::put_Opacity(double opacity) {
  // Written as a positive range test so that NaN, which fails both comparisons, is refused too.
  KX_REQUIRE(opacity >= 0 && opacity <= 1,
             KxRefuseArgument(E_INVALIDARG, L"Opacity", KxArgumentFault::kOutOfRange, L"0 to 1"));
  opacity_ = opacity;
  return S_OK;
}

HRESULT CKxColor::get_ColorSourceType(ColorSourceTypeEnum* source) {
  return KxGetValue(source_, source);
}

HRESULT CKxColor::put_ColorSourceType(ColorSourceTypeEnum source) {
  // Tests the numeric range between the two named codes, both included.
  KX_REQUIRE(source >= kExplicitColorSource && source <= kDefaultBackgroundColorSource,
             KxRefuseArgument(E_INVALIDARG, L"ColorSourceType", KxArgumentFault::kUnknownCode));
  source_ = source;
  return S_OK;
}
