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

// A derived part's definition, and the entities of its tree, are current only until the next
// transaction of the part.
constexpr std::wstring_view kStaleWithEveryTransaction[] = {
    L"DerivedPartDefinition", L"DerivedPartEntities", L"DerivedPartEntity"};

// Its clients have always been told E_FAIL for an interface that it does not answer.
constexpr std::wstring_view kRefusingWithFail[] = {L"HoleClearanceInfo"};

// Empty proxy twins, which their classes refuse with or without an occurrence, and interfaces
// that no scene can be handed:
const std::vector<UnansweredInterface> kUnansweredInterfaces = {
    {L"qFormMemberProxy",
     "an empty twin for type information, which a family's member never answers"},
    {L"qStampComponentProxy",
     "an empty twin for type information, which a qStamp component never answers"},
    {L"SketchBlockDefinitionsEnumerator",
     "lists the block definitions that a derived part brought, which the reference host's "
     "derivation never brings"},
    {L"DerivedSkaldComponentProxy", "every freeform-surface component is seen directly"},
    {L"DWGEntitySegmentProxy",
     "a segment seen through an occurrence answers the twin of its own kind, never this one"},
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

bool RefusesInterfacesWithFail(const Kind& kind) {
  return std::ranges::any_of(kind.interfaces, [](const KxInterfaceDescription* described) {
    return std::ranges::count(kRefusingWithFail, described->name) != 0;
  });
}

bool GoesStaleWithEveryTransaction(const Kind& kind) {
  return std::ranges::any_of(kind.interfaces, [](const KxInterfaceDescription* described) {
    return std::ranges::count(kStaleWithEveryTransaction, described->name) != 0;
  });
}

bool MayFailPartly(const Target& target) {
  return IsListed(kPartialFailures, target);
}

std::span<const UnansweredInterface> UnansweredInterfaces() {
  return kUnansweredInterfaces;
}

bool IsUnanswered(const KxInterfaceDescription& described) {
  return std::ranges::any_of(kUnansweredInterfaces, [&](const UnansweredInterface& unanswered) {
    return unanswered.name == described.name;
  });
}
