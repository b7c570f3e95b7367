#include "sweep/argument_source.h"

#include "idl/parameters/kinds.h"
#include "support/calls.h"
#include "sweep/plain_values.h"

namespace {

// A VARIANT is nearly always a number or a text, so it is spared the long list of kinds.
bool IsAnyObject(const KxParameterDescription& parameter) {
  return parameter.type == VT_DISPATCH || parameter.type == VT_UNKNOWN;
}

// A VARIANT that is not given an object is due a number or a text, and meets objects of the model
// too: one of the scene's own, one deleted, one of another document and one of a closed one.
bool TakesStandIns(const KxParameterDescription& parameter, const Value& usual) {
  return parameter.IsInput() && parameter.type == VT_VARIANT && !usual.Object();
}

}  // namespace

ArgumentSource::ArgumentSource(ObjectPool own, ObjectPool foreign, ObjectPool closed)
    : own_(std::move(own)), foreign_(std::move(foreign)), closed_(std::move(closed)) {}

Values& ArgumentSource::Usual(const KxMemberDescription& member) {
  const auto [entry, isNew] = usual_.try_emplace(&member);
  if (isNew)
    entry->second = FirstGuess(member);
  return entry->second;
}

// Neighbouring points, lines and coordinates should differ.
Values ArgumentSource::FirstGuess(const KxMemberDescription& member) {
  Values arguments;
  for (const KxParameterDescription& parameter : member.parameters) {
    const Values& candidates = Candidates(parameter);
    const bool varies = !parameter.IsOptional() && parameter.type != VT_VARIANT;
    arguments.push_back(candidates[varies ? arguments.size() % candidates.size() : 0]);
  }
  return arguments;
}

Values ArgumentSource::RandomGuess(const KxMemberDescription& member) {
  Values arguments;
  for (const KxParameterDescription& parameter : member.parameters) {
    const Values& candidates = Candidates(parameter);
    arguments.push_back(candidates[parameter.IsOptional() ? 0 : random_() % candidates.size()]);
  }
  return arguments;
}

Values ArgumentSource::Alternatives(const KxParameterDescription& parameter, const Value& usual) {
  Values values = HostileValues(parameter);
  if (!parameter.IsInput())
    return values;

  Append(values, OrdinaryValues(parameter));
  Append(values, IsAnyObject(parameter) ? own_.EachKind(parameter) : own_.Likely(parameter));
  if (!parameter.declaredInterface && (IsAnyObject(parameter) || parameter.type == VT_VARIANT))
    values.push_back(Stranger());
  const Values standIns = TakesStandIns(parameter, usual) ? own_.StandIns(parameter) : Values();
  Append(values, standIns);

  const Value& model = standIns.empty() ? usual : standIns.back();
  const auto addCounterpart = [&](const ObjectPool& pool, const char* origin) {
    if (std::optional<Value> counterpart = pool.Like(model, parameter)) {
      counterpart->label += origin;
      values.push_back(*counterpart);
    }
  };
  addCounterpart(foreign_, " of another document");
  addCounterpart(closed_, " of a closed document");
  return values;
}

std::optional<Value> ArgumentSource::ToDelete(const KxParameterDescription& parameter,
                                              const Value& usual) const {
  if (usual.Object())
    return usual;
  // Only a user parameter is deleted in its place: the deletion of a feature's own parameter, or
  // of what features stand on, would take the model apart under members not given it.
  const Values standIns = TakesStandIns(parameter, usual) ? own_.StandIns(parameter) : Values();
  if (standIns.empty() || !As<UserParameter>(standIns.back().Object()))
    return std::nullopt;
  return standIns.back();
}

void ArgumentSource::ReleaseOwnObjects() {
  own_ = foreign_;
  candidates_.clear();
  usual_.clear();
}

const Values& ArgumentSource::Candidates(const KxParameterDescription& parameter) {
  Values& candidates = candidates_[&parameter];
  if (candidates.empty()) {
    const Values objects = own_.Likely(parameter);
    if (objects.empty() || parameter.IsOptional())
      candidates = OrdinaryValues(parameter);
    Append(candidates, objects);
  }
  return candidates;
}
