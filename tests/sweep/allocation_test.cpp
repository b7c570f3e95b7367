/*
 * Runs one allocation round for each scene and prints what all of them did together. The suite
 * works in a scratch folder, which is made before the first scene and removed after the last; the
 * totals belong to the process, so they are read once, at the end.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "support/host_test.h"
#include "sweep/allocation_round.h"
#include "sweep/failing_allocator.h"
#include "sweep/scenes.h"
#include "sweep/watch.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// SWEEP_TRIED_FOLDER names a folder where each run lists, as the sweep does, the members whose
// allocations it failed, by kind.
void ListMembersFailed(const AllocationRound::Totals& totals) {
  const char* folder = std::getenv("SWEEP_TRIED_FOLDER");
  if (!folder)
    return;
  fs::create_directories(folder);
  // The random name keeps runs that share the folder from overwriting each other's lists.
  std::ofstream out(fs::path(folder) / ("allocations_" + std::to_string(std::random_device()())));
  for (const std::string& member : totals.membersTriedByKind)
    out << member << "\n";
}

// Some members write files, named by a text they are given: they go to a folder of the round's.
class AllocationTest : public HostTest, public testing::WithParamInterface<SceneRow> {
 public:
  static void SetUpTestSuite() {
    StartWatching();
    fs::create_directories(Scratch());
    fs::current_path(Scratch());
    // Read last, so that the time printed leaves out the preparations above.
    start = Clock::now();
  }

  static void TearDownTestSuite() {
    const std::chrono::duration<double> seconds = Clock::now() - start;
    const AllocationRound::Totals& totals = AllocationRound::SoFar();
    std::cout << "The allocation round tried " << totals.membersTried.size() << " members of "
              << totals.kindsOfObjectTried << " kinds of object in " << totals.calls
              << " calls, failed " << totals.failedAllocations << " allocations and took "
              << seconds.count() << " s\n";
    for (const auto& [reason, members] : totals.faults)
      std::cout << "  " << members << " members: " << reason << "\n";
    std::cout << std::flush;
    // Leaves the scratch folder before it is removed, as Windows does not delete a current
    // directory. The list is written only after both steps, so that a relative SWEEP_TRIED_FOLDER
    // is resolved from the starting folder and not inside the one removed.
    fs::current_path(home);
    fs::remove_all(Scratch());
    ListMembersFailed(totals);
  }

 private:
  static fs::path Scratch() { return home / ("allocations_" + std::to_string(suffix)); }

  // Taken once, before the suite changes the current directory, so Scratch() names the same folder
  // in every call.
  static inline const fs::path home = fs::current_path();
  static inline const unsigned suffix = std::random_device()();
  static inline Clock::time_point start;
};

TEST_P(AllocationTest, EveryAllocationMayFail) {
  if (!FailingAllocator::IsPresent())
    GTEST_SKIP() << "allocations fail on purpose in the Linux build only";
  const SceneRow& row = GetParam();
  // Scenes that sweep the empty documents themselves leave nothing out; for the others, what empty
  // documents offer is not tried again.
  const EmptyDocumentsOffer* leftOut =
      SweepsEmptyDocuments(row) ? nullptr : &OfferOfEmptyDocuments();
  AllocationRound(row.build, leftOut).Run();
}

INSTANTIATE_TEST_SUITE_P(Scenes, AllocationTest, testing::ValuesIn(AllScenes()),
                         [](const auto& row) { return row.param.name; });

}  // namespace
