#include "sweep/allocation_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>

#include "apikit/module_counts.h"
#include "platform/text.h"
#include "sweep/checkpoint.h"
#include "sweep/exemptions.h"
#include "sweep/store_digest.h"
#include "sweep/watch.h"

namespace {

// A call that allocates more has this many of its allocations failed: the first, the last, and
// others evenly between them.
constexpr size_t kSampledAllocations = 8;

AllocationRound::Totals totals;

std::vector<size_t> Sample(size_t count) {
  std::vector<size_t> chosen;
  const size_t taken = std::min(count, kSampledAllocations);
  for (size_t index = 0; index < taken; ++index)
    chosen.push_back(taken == 1 ? 1 : 1 + index * (count - 1) / (taken - 1));
  return chosen;
}

std::string HexOf(HRESULT result) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << static_cast<std::uint32_t>(result);
  return text.str();
}

long LiveObjects() {
  return static_cast<long>(XLayerObjectCount());
}

// Fails the test once for each member and reason, and counts the fault under its reason.
void Report(const Trial& trial, const std::string& reason) {
  static std::set<std::pair<const KxMemberDescription*, std::string>> reported;
  if (reported.emplace(trial.target.member, reason).second)
    ++totals.faults[reason];
  trial.Report(reason);
}

// The first of each kind, of those that empty documents do not offer.
Specimens OnePerKind(const Specimens& found) {
  std::set<const Kind*> kinds;
  Specimens chosen;
  for (const Specimen& specimen : found) {
    if (!specimen.isOfferedByEmptyDocuments && kinds.insert(specimen.kind).second)
      chosen.push_back(specimen);
  }
  return chosen;
}

}  // namespace

AllocationRound::AllocationRound(Scene (*build)(), const EmptyDocumentsOffer* leftOut)
    : build_(build), leftOut_(leftOut), stage_(build()) {
  for (const TestDocument& document : stage_.Documents())
    databases_.push_back(&document.Database());
}

const AllocationRound::Totals& AllocationRound::SoFar() {
  return totals;
}

Specimens AllocationRound::Explore() {
  Specimens found = stage_.Explore(leftOut_);
  for (size_t home = 0; home < stage_.Documents().size(); ++home) {
    const ObjectPool pool(found, home);
    sources_.emplace_back(pool, pool, pool);
  }
  return found;
}

void AllocationRound::Run() {
  const Specimens found = Explore();
  for (const Specimen& specimen : OnePerKind(found)) {
    ++totals.kindsOfObjectTried;
    for (const Target& target : specimen.kind->targets) {
      if (!MayFailPartly(target))
        Fail(specimen, target);
    }
  }
}

void AllocationRound::Fail(const Specimen& specimen, const Target& target) {
  const Trial trial{specimen, target, sources_[specimen.home].Usual(*target.member)};
  const Activity activity([&] { return "failing allocations of " + trial.Describe(); });
  {
    // The first call may fill caches that the later ones find.
    const Checkpoint checkpoint(databases_);
    ++totals.calls;
    if (trial.Run().result != S_OK)
      return;
  }

  Outcome usual;
  long kept = 0;
  {
    const Checkpoint checkpoint(databases_);
    const long before = LiveObjects();
    ++totals.calls;
    usual = trial.Run();
    usual.objects.clear();
    kept = LiveObjects() - before;
  }
  if (usual.result != S_OK || usual.allocation.allocations == 0)
    return;

  totals.membersTried.insert(target.member);
  totals.membersTriedByKind.insert(specimen.kind->name + " " + ToUtf8(target.declarer->name) + "." +
                                   ToUtf8(target.member->name));
  // Each call finds the document as the one before it did, as a rule, so its digest is taken
  // again only where the digest at hand no longer matches. An object that keeps what it holds in
  // memory, as a definition does, is not put back by a checkpoint: once a call made again answers
  // otherwise, as a list that the calls before it filled, each call is made in a scene built anew.
  std::optional<std::uint64_t> digest;
  bool isPutBack = true;
  for (const size_t allocation : Sample(usual.allocation.allocations)) {
    Verdict verdict = Verdict::kAnsweredOtherwise;
    if (isPutBack)
      verdict = FailOne(trial, allocation, usual, kept, digest);
    if (verdict == Verdict::kUnsure)
      verdict = FailOne(trial, allocation, usual, kept, digest);
    if (verdict == Verdict::kAnsweredOtherwise) {
      isPutBack = false;
      verdict = FailAnew(specimen, target, allocation, usual, kept);
    }
    if (verdict == Verdict::kFaulty)
      return;
  }
}

// In a scene built anew, the object of the specimen's kind is brought by one call to where the
// usual call found it, and the failing call is made there, so that a call made again that still
// answers otherwise was set back by the failing call alone.
AllocationRound::Verdict AllocationRound::FailAnew(const Specimen& specimen, const Target& target,
                                                   size_t allocation, const Outcome& usual,
                                                   long kept) {
  AllocationRound anew(build_, leftOut_);
  const Specimens chosen = OnePerKind(anew.Explore());
  const auto fresh = std::ranges::find_if(chosen, [&](const Specimen& candidate) {
    return candidate.kind == specimen.kind && candidate.home == specimen.home;
  });
  if (fresh == chosen.end()) {
    Report({specimen, target, sources_[specimen.home].Usual(*target.member)},
           "a scene built anew does not offer it");
    return Verdict::kFaulty;
  }
  const Trial trial{*fresh, target, anew.sources_[fresh->home].Usual(*target.member)};
  {
    const Checkpoint checkpoint(anew.databases_);
    ++totals.calls;
    if (trial.Run().result != usual.result) {
      Report(trial, "it answers otherwise in a scene built anew");
      return Verdict::kFaulty;
    }
  }
  std::optional<std::uint64_t> digest;
  const Verdict verdict = anew.FailOne(trial, allocation, usual, kept, digest);
  if (verdict != Verdict::kAnsweredOtherwise)
    return verdict;
  Report(trial, "it fails when it is called again");
  return Verdict::kFaulty;
}

// Faulty once the fault is reported, so that the member is tried no further. Unsure where the
// document differs after the call from the digest that it was given, which may be older than the
// call: the digest is dropped, and the call is to be made again. Answered otherwise, and reported
// by the caller, where the call made again does not answer as the usual one did.
AllocationRound::Verdict AllocationRound::FailOne(const Trial& trial, size_t allocation,
                                                  const Outcome& usual, long kept,
                                                  std::optional<std::uint64_t>& digest) {
  const Activity activity(
      [allocation] { return "with allocation " + std::to_string(allocation) + " failing"; });
  const Checkpoint checkpoint(databases_);
  const bool isDigestFresh = !digest;
  if (isDigestFresh)
    digest = DigestOf(databases_);
  const long before = LiveObjects();

  ++totals.calls;
  Outcome outcome = trial.Run(allocation);
  if (!outcome.allocation.failed)
    return Verdict::kSound;
  ++totals.failedAllocations;
  if (SUCCEEDED(outcome.result)) {
    if (outcome.allocation.failedQuietly)
      return Verdict::kSound;
    Report(trial, "it succeeds although an allocation failed");
    return Verdict::kFaulty;
  }
  if (outcome.filledOuts != 0) {
    Report(trial, "it fails but hands out what it made");
    return Verdict::kFaulty;
  }
  outcome.objects.clear();

  if (DigestOf(databases_) != *digest) {
    digest.reset();
    if (!isDigestFresh)
      return Verdict::kUnsure;
    Report(trial, "it fails but leaves the document changed");
    return Verdict::kFaulty;
  }
  if (LiveObjects() - before > kept) {
    Report(trial, "it fails but leaves an object of its making alive");
    return Verdict::kFaulty;
  }
  ++totals.calls;
  if (trial.Run().result != usual.result)
    return Verdict::kAnsweredOtherwise;
  // The same call succeeds once the allocation goes through, so nothing but exhausted memory made
  // it fail: E_FAIL says that it failed for no reason that it can tell, and any other code blames
  // something else.
  if (outcome.result == E_FAIL) {
    Report(trial, "it reports exhausted memory as E_FAIL");
    return Verdict::kFaulty;
  }
  if (outcome.result != E_OUTOFMEMORY) {
    Report(trial,
           "it reports exhausted memory as " + HexOf(outcome.result) + ", not as E_OUTOFMEMORY");
    return Verdict::kFaulty;
  }
  return Verdict::kSound;
}
