#include "sweep/sweep.h"

#include <algorithm>
#include <map>

#include "platform/text.h"
#include "sweep/checkpoint.h"
#include "sweep/closed_rules.h"
#include "sweep/com_rules.h"
#include "sweep/exemptions.h"
#include "sweep/gone_rules.h"
#include "sweep/plain_values.h"
#include "sweep/refusal_reasons.h"
#include "sweep/watch.h"

namespace {

constexpr int kGuessesPerArgument = 8;

ObjectPool ClosedPool(Scene scene) {
  Stage stage(std::move(scene));
  ObjectPool pool(stage.Explore());
  stage.Close();
  return pool;
}

// The first of a kind tends to be one that every document has, and the last of the same document
// one that the scene made. The last of all may be an assembly's, which behaves differently. What
// the scene deleted is examined as well, since it answers as no other of its kind does.
Specimens Representatives(const Specimens& found) {
  struct Choice {
    const Specimen* first;
    const Specimen* lastAtHome;
    const Specimen* last;
  };
  std::map<const Kind*, Choice> choices;
  for (const Specimen& specimen : found) {
    Choice& choice = choices.try_emplace(specimen.kind, Choice{&specimen, {}, {}}).first->second;
    choice.last = &specimen;
    if (specimen.home == choice.first->home)
      choice.lastAtHome = &specimen;
  }

  Specimens chosen;
  std::ranges::copy_if(found, std::back_inserter(chosen), [&](const Specimen& specimen) {
    const auto [first, lastAtHome, last] = choices[specimen.kind];
    return &specimen == first || &specimen == lastAtHome || &specimen == last || specimen.isDeleted;
  });
  return chosen;
}

std::set<std::string> triedMembers;

bool Delete(RDxNode* node) {
  return node && SUCCEEDED(RDxFragment::DeleteNodes({node}));
}

Activity During(const char* circumstance) {
  return Activity([circumstance] { return circumstance; });
}

}  // namespace

Sweep::Sweep(const std::function<Scene()>& build, const EmptyDocumentsOffer* leftOut)
    : leftOut_(leftOut), stage_(build()), twin_(build()) {
  const Specimens found = stage_->Explore();
  const ObjectPool foreign(twin_.Explore());
  const ObjectPool closed = ClosedPool(build());
  for (size_t home = 0; home < stage_->Documents().size(); ++home)
    sources_.emplace_back(ObjectPool(found, home), foreign, closed);

  for (const Stage* stage : {&std::as_const(*stage_), &twin_}) {
    for (const TestDocument& document : stage->Documents())
      databases_.push_back(&document.Database());
  }
}

void Sweep::Run() {
  Specimens found = stage_->Explore(leftOut_);
  for (const Specimen& specimen : found)
    kindsMet_.insert(specimen.kind);
  std::erase_if(found, [](const Specimen& each) { return each.isOfferedByEmptyDocuments; });
  Specimens chosen = Representatives(found);
  for (const Specimen& specimen : std::exchange(chosen, {}))
    Examine(specimen);
  CloseAndRelease();
}

void Sweep::Examine(const Specimen& specimen) {
  // Objects of new kinds that the calls below give are examined, and listed, before this one ends.
  const size_t slot = examined_.size();
  examined_.push_back(specimen);
  rulesWhileClosed_.emplace_back();
  for (const Target& target : specimen.kind->targets)
    triedMembers.insert(specimen.kind->name + " " + ToUtf8(target.declarer->name) + "." +
                        ToUtf8(target.member->name));
  CheckIdentity(specimen);
  CheckLateBinding(specimen);
  ExerciseUndeclaredInterfaces(specimen);
  std::vector<bool> answered;
  for (const Target& target : specimen.kind->targets) {
    answered.push_back(Attack(specimen, target));
    PassDeletedObjects(specimen, target, answered.back());
    if (target.member->IsWrite())
      WriteWhileRefused(specimen, target);
  }
  if (specimen.isDeleted) {
    const Activity activity = During("after its scene deleted its model object");
    CallEveryMember(specimen, std::vector<AnswerRule>(answered.size(), CheckAnswerWhileDeleted));
  } else {
    DeleteAndUndo(specimen, answered);
  }
  for (const bool isAnswered : answered)
    rulesWhileClosed_[slot].push_back(isAnswered ? CheckAnswerWhileClosed : nullptr);
}

// One argument is varied at a time, among others that are accepted, so that no check shields it.
bool Sweep::Attack(const Specimen& specimen, const Target& target) {
  bool isAccepted = FindAcceptedArguments(specimen, target);
  const auto parameters = target.member->parameters;
  for (size_t index = 0; index < parameters.count; ++index) {
    Values arguments = UsualArguments(specimen, target);
    // Once the usual arguments are taken, what fails fails for the one that was changed.
    const bool provoked = isAccepted;
    for (const Value& value :
         SourceFor(specimen).Alternatives(parameters[index], arguments[index])) {
      arguments[index] = value;
      if (Try({specimen, target, arguments}, nullptr, provoked) == S_OK && !isAccepted &&
          value.Object()) {
        UsualArguments(specimen, target) = arguments;
        isAccepted = true;
      }
    }
  }
  return isAccepted;
}

bool Sweep::FindAcceptedArguments(const Specimen& specimen, const Target& target) {
  const size_t guesses = kGuessesPerArgument * target.member->Arguments().count;
  Values arguments = UsualArguments(specimen, target);
  for (size_t guess = 0; FAILED(Try({specimen, target, arguments})); ++guess) {
    if (guess == guesses)
      return false;
    arguments = SourceFor(specimen).RandomGuess(*target.member);
  }
  UsualArguments(specimen, target) = arguments;
  return true;
}

void Sweep::PassDeletedObjects(const Specimen& specimen, const Target& target, bool provoked) {
  Values arguments = UsualArguments(specimen, target);
  for (size_t index = 0; index < arguments.size(); ++index) {
    const std::optional<Value> deleted =
        SourceFor(specimen).ToDelete(target.member->parameters[index], arguments[index]);
    if (!deleted)
      continue;
    const Checkpoint checkpoint(databases_);
    if (Delete(NodeBehind(deleted->Object()))) {
      const Value usual = std::exchange(arguments[index], *deleted);
      arguments[index].label = "deleted " + deleted->label;
      const bool wasDeleting = std::exchange(isDeleting_, true);
      Try({specimen, target, arguments}, nullptr, provoked);
      isDeleting_ = wasDeleting;
      arguments[index] = usual;
    }
  }
}

// Several values are written, since a write of the present one need not be an edit.
void Sweep::WriteWhileRefused(const Specimen& specimen, const Target& target) {
  const Activity activity = During("while the host refuses every edit");
  Values arguments = UsualArguments(specimen, target);
  Values values = OrdinaryValues(target.member->parameters[arguments.size() - 1]);
  values.push_back(arguments.back());

  RSe::RefuseEdits(true);
  for (const Value& value : values) {
    arguments.back() = value;
    const Trial trial{specimen, target, arguments};
    const size_t refusalsBefore = RSe::RefusedEditCount();
    const bool succeeded = SUCCEEDED(trial.Run().result);
    if (succeeded && RSe::RefusedEditCount() != refusalsBefore && !MayIgnoreRefusal(target))
      trial.Report("a refused edit is reported as success");
  }
  RSe::RefuseEdits(false);
}

void Sweep::DeleteAndUndo(const Specimen& specimen, const std::vector<bool>& answered) {
  std::vector<HRESULT> before;
  {
    const Activity activity = During("after its model object was deleted");
    const Checkpoint checkpoint(databases_);
    before = ReadProperties(specimen);
    // Only an object that stands for the deleted node is gone; others may live on without it.
    std::vector<AnswerRule> rules(answered.size());
    if (NodeBehind(specimen.object) == specimen.anchor) {
      for (size_t index = 0; index < answered.size(); ++index)
        rules[index] = answered[index] ? CheckAnswerWhileDeleted : nullptr;
    }
    if (!Delete(specimen.anchor))
      return;
    const bool wasDeleting = std::exchange(isDeleting_, true);
    CallEveryMember(specimen, rules);
    isDeleting_ = wasDeleting;
  }

  const Activity activity = During("after the deletion was undone");
  const std::vector<HRESULT> after = ReadProperties(specimen);
  for (size_t index = 0; index < after.size() && !GoesStaleWithEveryTransaction(*specimen.kind);
       ++index) {
    const Target& target = specimen.kind->targets[index];
    if (after[index] != before[index])
      Trial{specimen, target, UsualArguments(specimen, target)}.Report(
          "it does not answer as it did before");
  }
  CallEveryMember(specimen);
}

// In the end each object is called once more after all those that led to it were released.
void Sweep::CloseAndRelease() {
  isClosed_ = true;
  databases_.clear();
  stage_->Close();
  {
    const Activity activity = During("after its document was closed");
    for (size_t index = 0; index < examined_.size(); ++index)
      CallEveryMember(examined_[index], rulesWhileClosed_[index]);
  }

  const Activity activity = During("after its document was closed and released");
  stage_.reset();
  for (ArgumentSource& source : sources_)
    source.ReleaseOwnObjects();
  for (size_t index = 0; index < examined_.size(); ++index) {
    CallEveryMember(examined_[index], rulesWhileClosed_[index]);
    examined_[index].object.Release();
  }
}

HRESULT Sweep::Try(const Trial& trial, AnswerRule rule, bool provoked) {
  const Activity activity([&] { return "trying, and undoing, " + trial.Describe(); });
  const Checkpoint checkpoint(databases_);
  const Outcome outcome = trial.Run();
  CheckRefusalReason(trial, outcome.result, outcome.description);
  if (provoked)
    CheckProvokedFailureReason(trial, outcome.result, outcome.description);
  if (rule)
    rule(trial, outcome.result);
  CheckMassFailureReason(trial, outcome.result, outcome.description);
  // What stands is an object of a node of its own, as a feature: a definition in memory hands
  // back what it was given, deleted since or not. While the sweep has deleted something itself,
  // or closed the documents, what stands may lead to it; and an object's `Parent` is the owner
  // that it keeps, deleted with it.
  if (!isDeleting_ && !isClosed_ && !trial.specimen.isDeleted &&
      NodeBehind(trial.specimen.object) &&
      std::wstring_view(trial.target.member->name) != L"Parent")
    CheckHandsOutNothingDeleted(trial, outcome.objects);
  for (IUnknown* object : outcome.objects) {
    if (!isClosed_ && kindsMet_.insert(&Kind::Of(object)).second)
      Examine(MakeSpecimen(object, &trial.specimen));
  }
  return outcome.result;
}

void Sweep::CallEveryMember(const Specimen& specimen, const std::vector<AnswerRule>& rules) {
  const std::vector<Target>& targets = specimen.kind->targets;
  for (size_t index = 0; index < targets.size(); ++index) {
    const Target& target = targets[index];
    Try({specimen, target, Values(UsualArguments(specimen, target))},
        index < rules.size() ? rules[index] : nullptr);
  }
  ExerciseUndeclaredInterfaces(specimen);
}

// One result for each target; S_OK stands for those that are not read.
std::vector<HRESULT> Sweep::ReadProperties(const Specimen& specimen) {
  std::vector<HRESULT> results;
  for (const Target& target : specimen.kind->targets) {
    const bool isPlainRead =
        target.member->kind == KxMemberKind::kGet && target.member->parameters.count == 1;
    results.push_back(isPlainRead
                          ? Trial{specimen, target, UsualArguments(specimen, target)}.Run().result
                          : S_OK);
  }
  return results;
}

const std::set<std::string>& Sweep::MembersTried() {
  return triedMembers;
}

Values& Sweep::UsualArguments(const Specimen& specimen, const Target& target) {
  return SourceFor(specimen).Usual(*target.member);
}
