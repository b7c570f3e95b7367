/*
 * Looks up unit and prefix names by resource id and turns a recognised unit spelling into its
 * symbol form.
 */
#include "paramcore/units/unit_parser_util.h"

#include <algorithm>

#include "paramcore/units/unit_catalog.h"

namespace RDxUnitParserUtil {
namespace {

template <typename Row>
std::wstring_view NameOf(std::span<const Row> rows, std::uint32_t resourceId) {
  const auto row = std::ranges::find(rows, resourceId, &Row::resourceId);
  return row == rows.end() ? L"" : row->name;
}

}  // namespace

std::wstring LoadUnitString(std::uint32_t resourceId) {
  const std::wstring_view unit = NameOf(UnitDefinitions(), resourceId);
  // Units come before prefixes; an id found in neither table gives an empty string.
  return std::wstring(unit.empty() ? NameOf(UnitPrefixes(), resourceId) : unit);
}

std::wstring TranslationBackward(std::wstring_view name) {
  const auto unit = RDxUnitSimple::Find(name);
  // A name that Find does not know comes back unchanged.
  return unit ? unit->Name() : std::wstring(name);
}

}  // namespace RDxUnitParserUtil
