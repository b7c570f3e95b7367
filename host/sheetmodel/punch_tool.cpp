/*
 * Keeps the centres of a punch tool in step with the dependencies they bring, reports when no
 * centre is left, and looks up punch arguments.
 */
#include "sheetmodel/punch_tool.h"

#include <algorithm>

RSE_DEFINE_OBJECT(RDxPunchToolTransformMap);
RSE_DEFINE_OBJECT(MBRDxPunchToolFeature);

namespace {

RDxNodes GeometryOf(const RDxSketchOccGeoms& centers) {
  RDxNodes geometry;
  for (const RDxSketchOccGeom& center : centers) {
    if (RDxGeometry2* point = center.GetGeometry()) {
      geometry.push_back(point);
    }
  }
  return geometry;
}

}  // namespace

void RDxPunchToolTransformMap::SetCenterpoints(RDxSketchOccGeoms centers) {
  // The old centres must be read before Set overwrites them, and the new ones before they are
  // moved from.
  ReplaceDependencies(GeometryOf(*centers_), GeometryOf(centers));
  centers_.Set(std::move(centers));
}

// An empty text means there is nothing to report. A map with an empty list of centres does get the
// message.
std::wstring MBRDxPunchToolFeature::WhyNothingIsMade() const {
  const RDxPunchToolTransformMap* map = GetState(kTransformMap);
  if (!map) {
    return {};
  }
  const RDxSketchOccGeoms& centers = map->GetCenterpoints();
  const bool placed = std::ranges::any_of(
      centers, [](const RDxSketchOccGeom& center) { return center.GetGeometry() != nullptr; });
  return placed ? std::wstring() : L"every centre of it is gone";
}

std::optional<std::size_t> MBRDxPunchToolFeature::FindArgument(MBxPunchArgumentKind kind,
                                                               MBxPunchArgumentRole role) const {
  const std::vector<MBxPunchArgument>& arguments = GetArguments();
  // Walks backwards, so the last match wins: matches at 0 and 2 give 2.
  for (std::size_t position = arguments.size(); position > 0; --position) {
    if (arguments[position - 1] == MBxPunchArgument{kind, role}) {
      return position - 1;
    }
  }
  return std::nullopt;
}
