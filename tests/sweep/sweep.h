#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "sweep/argument_source.h"
#include "sweep/stage.h"
#include "sweep/trial.h"

// Calls every member of every kind of object in one scene, in every state and with every sort of
// argument. Each edit is undone at once, so all calls meet the scene as it was built.
// Given what empty documents offer, it leaves their objects out where the scene added nothing,
// since the scene of empty documents sweeps them; they still serve as arguments.
class Sweep {
 public:
  explicit Sweep(const std::function<Scene()>& build, const EmptyDocumentsOffer* leftOut = nullptr);

  void Run();

  // Those of all sweeps of the process, as "kind interface.member".
  static const std::set<std::string>& MembersTried();

 private:
  void Examine(const Specimen& specimen);
  // Whether the member took its usual arguments in the end.
  bool Attack(const Specimen& specimen, const Target& target);
  bool FindAcceptedArguments(const Specimen& specimen, const Target& target);
  // `provoked`: the member took its usual arguments, so that a deleted one is what fails it.
  void PassDeletedObjects(const Specimen& specimen, const Target& target, bool provoked);
  void WriteWhileRefused(const Specimen& specimen, const Target& target);
  // Those members that took their usual arguments are held to the rule of what is deleted.
  void DeleteAndUndo(const Specimen& specimen, const std::vector<bool>& answered);
  void CloseAndRelease();

  // A rule that the answer of a call must keep, checked as soon as it is given.
  using AnswerRule = void (*)(const Trial& trial, HRESULT result);

  // Makes the call, examines any object of a new kind that it gives, and undoes its edits.
  // `provoked`: the trial changed one of the arguments that the member takes, so that a failure
  // is that argument's, which must say why.
  HRESULT Try(const Trial& trial, AnswerRule rule = nullptr, bool provoked = false);
  // With a rule for each target, or none.
  void CallEveryMember(const Specimen& specimen, const std::vector<AnswerRule>& rules = {});
  std::vector<HRESULT> ReadProperties(const Specimen& specimen);

  ArgumentSource& SourceFor(const Specimen& specimen) { return sources_[specimen.home]; }
  Values& UsualArguments(const Specimen& specimen, const Target& target);

  const EmptyDocumentsOffer* const leftOut_;
  std::optional<Stage> stage_;
  const Stage twin_;
  // One for each document.
  std::vector<ArgumentSource> sources_;
  std::vector<RSeDatabase*> databases_;

  std::set<const Kind*> kindsMet_;
  Specimens examined_;
  // For each of those examined, the rule of each target once the document is closed.
  std::vector<std::vector<AnswerRule>> rulesWhileClosed_;
  bool isClosed_ = false;
  // While a call meets what the sweep deleted for it.
  bool isDeleting_ = false;
};
