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
    {L"AssemblyJointDefinition", L"AngularPosition"},
    {L"BoundaryPatchLoop", L"SetBoundary"},
    {L"DerivedFutureAssemblyComponent", L"Definition"},
    {L"DerivedFutureAssemblyComponents", L"Add"},
    {L"DerivedPartComponent", L"Replace"},
    {L"FaceFeatureDefinition", L"BendDefinition"},
    {L"FaceFeatures", L"Add"},
    {L"FilletDefinition", L"AppendVariableEdgeSet"},
    {L"FlangeDefinition", L"BendPositionReference"},
    {L"GeneralNoteSymbolDefinitions", L"Add"},
    {L"HoleFeature", L"CenterPoints"},
    {L"HoleFeature", L"SetCounterbore"},
    {L"HoleFeature", L"SetCountersink"},
    {L"HoleFeature", L"SetSpotface"},
    {L"ImportedComponents", L"Add"},
    {L"LinearModelDimensions", L"Add"},
    {L"MarkDefinition", L"Add"},
    {L"ModelDimension", L"Definition"},
    {L"ModelFeatureControlFrame", L"Definition"},
    {L"ModelGeneralProfileNote", L"Definition"},
    {L"ModelWeldingSymbolDefinitions", L"AddSubWeld"},
    {L"MoveFaceDefinition", L"SetPlanarMove"},
    {L"SketchFixedSpline", L"ReplaceGeometry"},
    {L"SketchFixedSplines", L"Add"},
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
