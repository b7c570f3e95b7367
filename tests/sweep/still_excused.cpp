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
    {L"CircularPatternFeatureDefinition", L"ParticipatingSolids"},
    {L"FeaturePatternElement", L"Suppressed"},
    {L"FinishFeature", L"Definition"},
    {L"MirrorFeatureDefinition", L"ParticipatingSolids"},
    {L"PartFeature", L"Appearance"},
    {L"PartFeature", L"AppearanceSourceType"},
    {L"PartFeature", L"SetRenderStyle"},
    {L"PartFeature", L"Suppressed"},
    {L"RectangularPatternFeatureDefinition", L"ParticipatingSolids"},
    {L"RibDefinition", L"Body"},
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
