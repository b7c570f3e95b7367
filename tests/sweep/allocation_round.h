#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sweep/argument_source.h"
#include "sweep/stage.h"
#include "sweep/trial.h"

// Makes each allocation of a member's call fail in turn, or a fair sample of them, for every member
// that the scene's objects accept with their usual arguments. The call must then fail, hand out
// nothing, leave the document and the library's caches as they were, and succeed when it is made
// again; and since only the failed allocation stood in its way, it must fail with E_OUTOFMEMORY.
// Each call meets the scene as it was built: what an object keeps in memory, which no checkpoint
// puts back, it meets in a scene built anew. Given what empty documents offer, it leaves their
// objects out where the scene added nothing, as a sweep does.
class AllocationRound {
 public:
  explicit AllocationRound(Scene (*build)(), const EmptyDocumentsOffer* leftOut = nullptr);

  void Run();

  // What all rounds of the process did.
  struct Totals {
    std::set<const KxMemberDescription*> membersTried;
    // The same, as "kind interface.member".
    std::set<std::string> membersTriedByKind;
    size_t kindsOfObjectTried = 0;
    size_t calls = 0;
    size_t failedAllocations = 0;
    std::map<std::string, size_t> faults;  // By reason, once for each member.
  };
  static const Totals& SoFar();

 private:
  // Answered otherwise where the call made again after the failing one is not answered as usual.
  enum class Verdict { kSound, kFaulty, kUnsure, kAnsweredOtherwise };

  void Fail(const Specimen& specimen, const Target& target);
  Verdict FailOne(const Trial& trial, size_t allocation, const Outcome& usual, long kept,
                  std::optional<std::uint64_t>& digest);
  Verdict FailAnew(const Specimen& specimen, const Target& target, size_t allocation,
                   const Outcome& usual, long kept);
  // Everything reachable, with the arguments for each document drawn from it.
  Specimens Explore();

  Scene (*const build_)();

  const EmptyDocumentsOffer* const leftOut_;
  Stage stage_;
  std::vector<RSeDatabase*> databases_;
  // One for each document.
  std::vector<ArgumentSource> sources_;
};
