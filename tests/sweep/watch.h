#pragma once

#include <functional>
#include <string>
#include <vector>

// Names what the sweep is doing, for as long as it lives. If the process crashes, trips a
// sanitizer or hangs meanwhile, those words are the last that it prints.
class Activity {
 public:
  // `describe` runs only if the words are needed.
  explicit Activity(std::function<std::string()> describe);
  Activity(const Activity&) = delete;
  ~Activity();

  // All the activities under way, the outermost first.
  static std::string DescribeAll();

 private:
  const std::function<std::string()> describe_;
  const Activity* const outer_;
};

// The signals by which a crash shows on this build.
std::vector<int> FatalSignals();

// Starts watching for crashes and hangs, until the process ends.
void StartWatching();
