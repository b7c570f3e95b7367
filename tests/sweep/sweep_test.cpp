#include "sweep/sweep.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "support/host_test.h"
#include "sweep/reach.h"
#include "sweep/scenes.h"
#include "sweep/watch.h"

namespace {

namespace fs = std::filesystem;

Reach reach;

// SWEEP_TRIED_FOLDER names a folder where each run lists the members that it tried, by kind, so
// that two versions of the sweep can be compared.
void ListMembersTried() {
  const char* folder = std::getenv("SWEEP_TRIED_FOLDER");
  if (!folder)
    return;
  fs::create_directories(folder);
  std::ofstream out(fs::path(folder) / ("tried_" + std::to_string(std::random_device()())));
  for (const std::string& member : Sweep::MembersTried())
    out << member << "\n";
}

// Runs in a scratch folder, because some members take a text for the name of a file to write.
class SweepTest : public HostTest, public testing::WithParamInterface<SceneRow> {
 public:
  static void SetUpTestSuite() { StartWatching(); }

  static void TearDownTestSuite() {
    for (const std::string& failure : reach.Check(AllScenes().size()))
      ADD_FAILURE() << failure;
    ListMembersTried();
  }

 protected:
  SweepTest() {
    fs::create_directory(scratch_);
    fs::current_path(scratch_);
  }

  ~SweepTest() override {
    fs::current_path(home_);
    fs::remove_all(scratch_);
  }

 private:
  const fs::path home_ = fs::current_path();
  const fs::path scratch_ = home_ / ("sweep_" + std::to_string(std::random_device()()));
};

TEST_P(SweepTest, NoMemberFails) {
  reach.CountScene();
  const SceneRow& row = GetParam();
  Sweep(row.build, SweepsEmptyDocuments(row) ? nullptr : &OfferOfEmptyDocuments()).Run();
}

INSTANTIATE_TEST_SUITE_P(Scenes, SweepTest, testing::ValuesIn(AllScenes()),
                         [](const auto& row) { return row.param.name; });

}  // namespace
