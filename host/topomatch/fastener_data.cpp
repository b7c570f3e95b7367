#include "topomatch/fastener_data.h"

namespace {

constexpr std::wstring_view kStandard = L"ISO";
constexpr std::wstring_view kCapScrew = L"Socket Head Cap Screw";

}  // namespace

const std::vector<UCxFastenerInfo>* UCxFastenerDataUtil::GetFastenerData() {
  // Standard, type, size, hole diameter by fit (close, normal, loose), bore diameter and depth.
  static const std::vector<UCxFastenerInfo> kFasteners = {
      {kStandard, kCapScrew, L"M6", {0.64, 0.66, 0.70}, 1.1, 0.64},
      {kStandard, kCapScrew, L"M8", {0.84, 0.90, 1.00}, 1.5, 0.86},
      {kStandard, kCapScrew, L"M10", {1.05, 1.10, 1.20}, 1.8, 1.08},
  };
  return &kFasteners;
}
