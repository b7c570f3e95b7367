#include "sweep/exemptions.h"

#include <algorithm>
#include <string_view>

namespace {

// A member, under the interface that declares it.
struct Exemption {
  std::wstring_view interfaceName;
  std::wstring_view member;
  const char* reason;
};

const std::vector<Exemption> kNeverCalled = {
    {L"HostDocument", L"Undo", "the sweep undoes every edit itself"},
    {L"HostDocument", L"Redo", "it would bring back an edit that the sweep has undone"},
    {L"HostDocument", L"Close", "documents are closed last"},
};

const std::vector<Exemption> kIgnoredRefusals = {};

const std::vector<Exemption> kPartialFailures = {};

constexpr std::wstring_view kWithdrawnInterfaces[] = {L"DerivedParameterTable"};

constexpr std::string_view kQueriesRefusedWithFailure[] = {"HoleClearanceInfo"};

constexpr UnmetInterface kUnmetInterfaces[] = {
    {L"ConcentricHolePlacementDefinition", "holes",
     "placements come from the hole collection and from a hole"},
    {L"HolePlacementDefinition", "holes",
     "placements come from the hole collection and from a hole"},
    {L"LinearHolePlacementDefinition", "holes",
     "placements come from the hole collection and from a hole"},
    {L"PointHolePlacementDefinition", "holes",
     "placements come from the hole collection and from a hole"},
    {L"SketchHolePlacementDefinition", "holes",
     "placements come from the hole collection and from a hole"},
    {L"PartialChamferEdges", "partial chamfer edges",
     "no chamfer covers only stretches of edges yet"},
    {L"PartialChamferEdge", "partial chamfer edges",
     "no chamfer covers only stretches of edges yet"},
    {L"HoleTapInfo", "holes", "only the tap of a hole answers it"},
    {L"CutAcrossBendsExtent", "sheet metal", "only a sheet-metal cut goes across bends"},
    {L"HoleFeature", "holes", "the host makes no hole yet"},
    {L"SketchesEnumerator", "sheet metal",
     "only the unconsumed sketches of unfold and refold features, and the sketches of a derived "
     "part, come as a list of sketches"},
};

bool IsListed(const std::vector<Exemption>& list, const Target& target) {
  return std::ranges::any_of(list, [&](const Exemption& exemption) {
    return exemption.member == target.member->name &&
           exemption.interfaceName == target.declarer->name;
  });
}

}  // namespace

bool IsNeverCalled(const Target& target) {
  return IsListed(kNeverCalled, target);
}

bool MayIgnoreRefusal(const Target& target) {
  return IsListed(kIgnoredRefusals, target);
}

bool MayWithdrawInterface(const Target& target) {
  return std::ranges::count(kWithdrawnInterfaces, target.queried->name) != 0;
}

bool MayFailPartly(const Target& target) {
  return IsListed(kPartialFailures, target);
}

std::span<const UnmetInterface> UnmetInterfaces() {
  return kUnmetInterfaces;
}

bool RefusesQueryWithFailure(std::string_view kindName) {
  return std::ranges::find(kQueriesRefusedWithFailure, kindName) !=
         std::end(kQueriesRefusedWithFailure);
}
