/*
 * Keeps named boolean flags in memory, with one shared set for sheet metal.
 */
#include "basekit/preferences.h"

bool UTxPref_Reg::Read(std::wstring_view name, bool& value) const {
  const auto found = flags_.find(name);
  if (found == flags_.end()) {
    // The caller's value stays untouched, so a preset default survives.
    return false;
  }
  value = found->second;
  return true;
}

void UTxPref_Reg::Write(std::wstring_view name, bool value) {
  flags_.insert_or_assign(std::wstring(name), value);
}

UTxPref_Reg& UTxUtil::GetSheetMetalPreferencesKey() {
  static UTxPref_Reg key;
  return key;
}
