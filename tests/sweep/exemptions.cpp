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

const std::vector<WaitingInterface> kWaitingInterfaces = {
    {L"ModelGeneralProfileNote", "dimensions and GD&T",
     "notes of holes, threads and surface profiles come with their collections"},
    {L"ModelGeneralProfileNoteProxy", "dimensions and GD&T",
     "notes of holes, threads and surface profiles come with their collections"},
    {L"ModelGeneralProfileNoteDefinition", "dimensions and GD&T",
     "notes of holes, threads and surface profiles come with their collections"},
    {L"ModelGeneralProfileNotes", "dimensions and GD&T",
     "notes of holes, threads and surface profiles come with their collections"},
    {L"ModelHoleThreadNote", "dimensions and GD&T",
     "notes of holes, threads and surface profiles come with their collections"},
    {L"ModelHoleThreadNoteProxy", "dimensions and GD&T",
     "notes of holes, threads and surface profiles come with their collections"},
    {L"ModelHoleThreadNoteDefinition", "dimensions and GD&T",
     "notes of holes, threads and surface profiles come with their collections"},
    {L"ModelHoleThreadNotes", "dimensions and GD&T",
     "notes of holes, threads and surface profiles come with their collections"},
    {L"ModelDatum", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumProxy", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumDefinition", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatums", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumFeature", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumFeatureProxy", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumFeaturesEnumerator", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumTarget", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumTargetProxy", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumTargets", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumTargetsDefinition", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumIdentifier", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumIdentifierProxy", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumIdentifierDefinition", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelDatumIdentifiers", "dimensions and GD&T",
     "datums, their targets, identifiers and features come with the datums collection"},
    {L"ModelFeatureControlFrameDefinition", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelFeatureControlFrameRow", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelFeatureControlFrameRows", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelFCFReferencedDatum", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelFCFReferencedDatums", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelFeatureControlFrameSpecification", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelFeatureControlFrameSpecifications", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelFeatureControlFrame", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelFeatureControlFrameProxy", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelFeatureControlFrames", "dimensions and GD&T",
     "feature control frames and their lines come with the frames collection"},
    {L"ModelDatumReferenceFrame", "dimensions and GD&T",
     "tolerance features and datum reference frames come with their collections"},
    {L"ModelDatumReferenceFrameProxy", "dimensions and GD&T",
     "tolerance features and datum reference frames come with their collections"},
    {L"ModelDatumReferenceFrames", "dimensions and GD&T",
     "tolerance features and datum reference frames come with their collections"},
    {L"ModelDatumReferenceFrameDefinition", "dimensions and GD&T",
     "tolerance features and datum reference frames come with their collections"},
    {L"ModelToleranceFeature", "dimensions and GD&T",
     "tolerance features and datum reference frames come with their collections"},
    {L"ModelToleranceFeatureProxy", "dimensions and GD&T",
     "tolerance features and datum reference frames come with their collections"},
    {L"ModelToleranceFeatures", "dimensions and GD&T",
     "tolerance features and datum reference frames come with their collections"},
    {L"ModelToleranceFeatureDefinition", "dimensions and GD&T",
     "tolerance features and datum reference frames come with their collections"},
    {L"ModelToleranceFeaturesEnumerator", "dimensions and GD&T",
     "tolerance features and datum reference frames come with their collections"},
};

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

std::span<const WaitingInterface> WaitingInterfaces() {
  return kWaitingInterfaces;
}

std::span<const UnansweredInterface> UnansweredInterfaces() {
  return kUnansweredInterfaces;
}

bool IsUnanswered(const KxInterfaceDescription& described) {
  return std::ranges::any_of(kUnansweredInterfaces, [&](const UnansweredInterface& unanswered) {
    return unanswered.name == described.name;
  });
}
