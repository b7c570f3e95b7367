#include "sweep/explorer.h"

#include "platform/text.h"
#include "support/calls.h"
#include "support/test_document.h"
#include "sweep/gone_rules.h"
#include "sweep/plain_values.h"
#include "sweep/trial.h"

namespace {

// Objects that are made anew on each request could lead on for ever.
constexpr size_t kMostOfOneKind = 40;
constexpr LONG kMostItems = 100;

// Stands for the object that leads to a root.
constexpr size_t kNowhere = static_cast<size_t>(-1);

bool MayGiveObjects(const KxMemberDescription& member) {
  if (!member.HasResult() || (member.kind != KxMemberKind::kGet && member.dispid != DISPID_VALUE))
    return false;
  const VARTYPE type = member.parameters[member.parameters.count - 1].type & VT_TYPEMASK;
  return type == VT_DISPATCH || type == VT_UNKNOWN || type == VT_VARIANT;
}

bool IsIndex(const KxParameterDescription& parameter) {
  return parameter.IsInput() && !parameter.enumeration &&
         (parameter.type == VT_I4 || parameter.type == VT_VARIANT);
}

}  // namespace

void Explorer::Explore(IUnknown* root, size_t home) {
  if (root)
    Explore(root, home, Kind::Of(root).name);
}

void Explorer::Explore(IUnknown* root, size_t home, const std::string& path) {
  Add(root, {nullptr, nullptr, nullptr, home}, kNowhere, path);
  while (expanded_ < found_.size())
    Expand(expanded_++);
}

// A proxy is reached by the steps that reached what it stands for, so that the proxies of what an
// empty document offers are known as such.
void Explorer::ExploreThrough(ComponentOccurrence& occurrence, size_t home) {
  const size_t count = found_.size();
  for (size_t index = 0; index < count; ++index) {
    CComPtr<IDispatch> proxy;
    if (occurrence.CreateGeometryProxy(As<IDispatch>(found_[index].object), &proxy) == S_OK)
      Explore(proxy, home, steps_[index].path + "/ComponentOccurrence.CreateGeometryProxy");
  }
}

void Explorer::MarkWhatEmptyDocumentsOffer(const EmptyDocumentsOffer& offer) {
  std::vector<bool> isOffered(found_.size());
  for (size_t index = 0; index < found_.size(); ++index) {
    const auto there = offer.find({steps_[index].path, found_[index].kind});
    isOffered[index] = there != offer.end() && there->second.contains(steps_[index].leadsTo);
  }
  // One that the limit of its kind left out does not tell whether the scene added it, but an
  // empty document has one like it where it is.
  for (const auto& [from, path, kind] : passedOver_) {
    if (from != kNowhere && !offer.contains({path, kind}))
      isOffered[from] = false;
  }
  // What an object leads to was found after it.
  for (size_t index = found_.size(); index-- > 0;) {
    if (!isOffered[index] && steps_[index].from != kNowhere)
      isOffered[steps_[index].from] = false;
  }
  for (size_t index = 0; index < found_.size(); ++index)
    found_[index].isOfferedByEmptyDocuments = isOffered[index];
}

void Explorer::AddTo(EmptyDocumentsOffer& offer) const {
  for (size_t index = 0; index < found_.size(); ++index)
    offer[{steps_[index].path, found_[index].kind}].insert(steps_[index].leadsTo);
  for (const auto& [from, path, kind] : passedOver_)
    offer[{path, kind}];
}

void Explorer::Add(IUnknown* object, const Specimen& parent, size_t from, const std::string& step) {
  if (!object)
    return;
  // It leads there all the same where the object was found already, or where its kind is rarer
  // in an empty document.
  if (from != kNowhere)
    ++steps_[from].leadsTo;
  if (identities_.contains(As<IUnknown>(object)))
    return;
  const Specimen specimen = MakeSpecimen(object, &parent);
  std::string path = from == kNowhere ? step : steps_[from].path + "/" + step;
  if (++counts_[specimen.kind] > kMostOfOneKind) {
    passedOver_.push_back({from, std::move(path), specimen.kind});
    return;
  }
  identities_.insert(specimen.object);
  found_.push_back(specimen);
  steps_.push_back({from, std::move(path)});
}

void Explorer::Expand(size_t index) {
  const Kind& kind = *found_[index].kind;
  for (const Target& target : kind.targets) {
    if (MayGiveObjects(*target.member))
      Read(index, target);
  }
}

// An indexed property is read from 1 up, until it fails.
void Explorer::Read(size_t from, const Target& target) {
  const Specimen specimen = found_[from];
  Values arguments;
  for (const KxParameterDescription& parameter : target.member->parameters)
    arguments.push_back(OrdinaryValues(parameter).front());

  const std::string name = ToUtf8(target.declarer->name) + "." + ToUtf8(target.member->name);
  const bool isIndexed = IsIndex(target.member->parameters[0]);
  for (LONG index = 1; index <= (isIndexed ? kMostItems : 1); ++index) {
    if (isIndexed)
      arguments.front() = {std::to_string(index), index};
    const Trial trial{specimen, target, arguments};
    const Outcome outcome = trial.Run();
    if (isIndexed)
      CheckAnswerPastTheEnd(trial, outcome.result, index);
    if (outcome.objects.empty())
      return;
    for (size_t each = 0; each < outcome.objects.size(); ++each) {
      const std::string step = name + (isIndexed ? "(" + std::to_string(index) + ")" : "") +
                               (each == 0 ? "" : "[" + std::to_string(each) + "]");
      Add(outcome.objects[each], specimen, from, step);
    }
  }
}

std::vector<TestDocument> NewEmptyDocuments() {
  return {NewPart(), NewSheetMetalPart(), NewAssembly(), NewDrawing()};
}

const EmptyDocumentsOffer& OfferOfEmptyDocuments() {
  static const EmptyDocumentsOffer offer = [] {
    EmptyDocumentsOffer found;
    for (const TestDocument& document : NewEmptyDocuments()) {
      Explorer explorer;
      explorer.Explore(document.Script(), 0);
      // Placed as a stage places it.
      const TestDocument assembly = NewAssembly();
      CComPtr<ComponentOccurrence> occurrence;
      if (SUCCEEDED(assembly->Place(document.Script(), 1, 2, 3, &occurrence)))
        explorer.ExploreThrough(*occurrence, 0);
      explorer.AddTo(found);
      EXPECT_OK(assembly->Close());
      EXPECT_OK(document->Close());
    }
    return found;
  }();
  return offer;
}
