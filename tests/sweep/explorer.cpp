#include "sweep/explorer.h"

#include "support/calls.h"
#include "sweep/plain_values.h"
#include "sweep/trial.h"

namespace {

// Objects that are made anew on each request could lead on for ever.
constexpr size_t kMostOfOneKind = 40;
constexpr LONG kMostItems = 100;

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
  Add(root, {nullptr, nullptr, nullptr, home});
  while (expanded_ < found_.size())
    Expand(Specimen(found_[expanded_++]));
}

void Explorer::ExploreThrough(ComponentOccurrence& occurrence, size_t home) {
  for (const Specimen& specimen : Specimens(found_)) {
    CComPtr<IDispatch> proxy;
    if (occurrence.CreateGeometryProxy(As<IDispatch>(specimen.object), &proxy) == S_OK)
      Explore(proxy, home);
  }
}

void Explorer::Add(IUnknown* object, const Specimen& parent) {
  if (!object || identities_.contains(As<IUnknown>(object)))
    return;
  const Specimen specimen = MakeSpecimen(object, &parent);
  if (++counts_[specimen.kind] > kMostOfOneKind)
    return;
  identities_.insert(specimen.object);
  found_.push_back(specimen);
}

void Explorer::Expand(const Specimen& specimen) {
  for (const Target& target : specimen.kind->targets) {
    if (MayGiveObjects(*target.member))
      Read(specimen, target);
  }
}

// An indexed property is read from 1 up, until it fails.
void Explorer::Read(const Specimen& specimen, const Target& target) {
  Values arguments;
  for (const KxParameterDescription& parameter : target.member->parameters)
    arguments.push_back(OrdinaryValues(parameter).front());

  const bool isIndexed = IsIndex(target.member->parameters[0]);
  for (LONG index = 1; index <= (isIndexed ? kMostItems : 1); ++index) {
    if (isIndexed)
      arguments.front() = {std::to_string(index), index};
    const Outcome outcome = Trial{specimen, target, arguments}.Run();
    if (outcome.objects.empty())
      return;
    for (IUnknown* object : outcome.objects)
      Add(object, specimen);
  }
}
