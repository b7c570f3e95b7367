#include <algorithm>
#include <span>
#include <string_view>

#include "sweep/exemptions.h"
#include "sweep/named_member.h"

// What is still excused, by member under the interface that declares it. Each list shrinks as
// the members on it are mended; none may grow.

namespace {

// Members that a changed or deleted argument makes fail with no more than "X.Y failed" or "an
// argument is not valid".
constexpr NamedMember kUnexplainedFailures[] = {
    {L"BoundaryPatchLoop", L"SetBoundary"},
    {L"CircularPatternFeatureDefinition", L"ParticipatingSolids"},
    {L"FaceFeatureDefinition", L"BendDefinition"},
    {L"FaceFeatures", L"Add"},
    {L"FeaturePatternElement", L"Suppressed"},
    {L"FilletDefinition", L"AppendVariableEdgeSet"},
    {L"FinishFeature", L"Definition"},
    {L"FlangeDefinition", L"BendPositionReference"},
    {L"HoleFeature", L"CenterPoints"},
    {L"HoleFeature", L"SetCounterbore"},
    {L"HoleFeature", L"SetCountersink"},
    {L"HoleFeature", L"SetSpotface"},
    {L"MirrorFeatureDefinition", L"ParticipatingSolids"},
    {L"MoveFaceDefinition", L"SetPlanarMove"},
    {L"PartFeature", L"Appearance"},
    {L"PartFeature", L"AppearanceSourceType"},
    {L"PartFeature", L"SetRenderStyle"},
    {L"PartFeature", L"Suppressed"},
    {L"RectangularPatternFeatureDefinition", L"ParticipatingSolids"},
    {L"RibDefinition", L"Body"},
    {L"SketchFixedSpline", L"ReplaceGeometry"},
    {L"SketchFixedSplines", L"Add"},
    {L"SolidSweepDefinition", L"SweptBody"},
    {L"SweepDefinition", L"ParticipatingSolids"},
};

}  // namespace

bool IsNamed(std::span<const NamedMember> list, const Target& target) {
  return std::ranges::any_of(list, [&](const NamedMember& named) {
    return named.member == target.member->name && named.interfaceName == target.declarer->name;
  });
}

bool IsExcusedFromReasons(const Target& target) {
  return IsNamed(kUnexplainedFailures, target);
}
