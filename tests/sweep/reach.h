#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "sweep/exemptions.h"

// What is wrong with the reach of a whole sweep that met the interfaces named: a declared interface
// that is dual must be met unless no class answers it; one that no class answers must be declared
// and never met.
std::vector<std::string> JudgeReach(std::span<const KxInterfaceDescription> declared,
                                    const std::set<std::string>& met,
                                    std::span<const UnansweredInterface> unanswered);

// Whether the sweep meets every declared interface, but those that no class answers.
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
