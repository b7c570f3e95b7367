#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Whether the sweep meets every declared interface, but those exempt while their area is missing.
// A run that goes through only some of the scenes cannot tell. Shards that share a folder, named
// by SWEEP_REACH_FOLDER, leave there what they met, and the last to end tells for all of them.
class Reach {
 public:
  void CountScene() { ++scenesRun_; }

  // What is wrong with the reach of the whole sweep of so many scenes, if this run can tell.
  std::vector<std::string> Check(size_t sceneCount) const;

 private:
  size_t scenesRun_ = 0;
};
