#include "sweep/watch.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::seconds kPatience(15);

std::atomic<const Activity*> innermost;
std::atomic<size_t> steps;

// Not safe in a signal handler, but the process is lost already.
[[noreturn]] void Die(const char* cause) {
  std::fprintf(stderr, "\nThe sweep %s in: %s\n", cause, Activity::DescribeAll().c_str());
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

void WatchForHangs() {
  for (;;) {
    const size_t before = steps;
    std::this_thread::sleep_for(kPatience);
    if (innermost && steps == before)
      Die("hangs");
  }
}

}  // namespace

Activity::Activity(std::function<std::string()> describe)
    : describe_(std::move(describe)), outer_(innermost) {
  innermost = this;
  ++steps;
}

Activity::~Activity() {
  innermost = outer_;
  ++steps;
}

std::string Activity::DescribeAll() {
  std::string text;
  for (const Activity* activity = innermost; activity; activity = activity->outer_)
    text = "\n  " + activity->describe_() + text;
  return text;
}

void StartWatching() {
  static bool started = false;
  if (std::exchange(started, true))
    return;
  for (const int signal : FatalSignals())
    std::signal(signal, [](int) { Die("crashed"); });
  std::thread(WatchForHangs).detach();
}
