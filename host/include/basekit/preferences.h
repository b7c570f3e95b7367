#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/export.h"

// One key of the user's preferences. The reference host keeps them in memory.
class KX_HOST_API UTxPref_Reg {
 public:
  // Leaves `value` as it is, and answers false, when the preference was never written.
  bool Read(std::wstring_view name, bool& value) const;
  void Write(std::wstring_view name, bool value);

 private:
  std::map<std::wstring, bool, std::less<>> flags_;
};

namespace UTxUtil {

KX_HOST_API UTxPref_Reg& GetSheetMetalPreferencesKey();

}  // namespace UTxUtil
