#pragma once

#include <string_view>

// The host's texts that the library must recognise in the model.
enum class UTxMessageId : unsigned {
  kDefaultAppearanceName = 0x604BA910,  // Stands for whatever appearance the feature has.
};

namespace UTxUtil {

constexpr std::wstring_view LoadUTxMessage(UTxMessageId id) {
  return id == UTxMessageId::kDefaultAppearanceName ? L"As Feature" : L"";
}

}  // namespace UTxUtil
