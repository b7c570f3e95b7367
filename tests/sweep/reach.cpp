/*
 * Decides whether a whole sweep met the interfaces that it should. Check takes what this run met,
 * merges it with what other shards left in a shared folder, and goes on to JudgeReach only if the
 * scenes add up to exactly the whole sweep. JudgeReach compares the names met with the declared
 * interfaces and the exemptions, and returns one message for each that is wrong.
 */
#include "sweep/reach.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>

#include "platform/text.h"
#include "sweep/exemptions.h"
#include "sweep/kind.h"

namespace {

namespace fs = std::filesystem;

// What one run met, or several together.
struct Met {
  // Added up over the shards, while the interfaces are united: one that two shards met counts
  // once.
  size_t scenes = 0;
  std::set<std::string> interfaces;
};

// Shards are dealt their scenes by filters, so each names its file by chance.
std::string ShardName() {
  // The name must not end in ".partial", since Gather skips such files.
  return "shard_" + std::to_string(std::random_device()());
}

// Written whole under another name first, so that another shard never reads half of it.
void Leave(const fs::path& folder, const Met& met) {
  fs::create_directories(folder);
  const fs::path file = folder / ShardName();
  const fs::path partial = file.string() + ".partial";
  {
    std::ofstream out(partial);
    out << met.scenes << "\n";
    for (const std::string& name : met.interfaces)
      out << name << "\n";
  }
  fs::rename(partial, file);
}

Met Gather(const fs::path& folder) {
  Met all;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".partial")
      continue;
    std::ifstream in(entry.path());
    // The first word is the number of scenes and the others are names, so a name must hold no
    // space. Files of 30 and 12 scenes add up to 42.
    size_t scenes = 0;
    in >> scenes;
    all.scenes += scenes;
    for (std::string name; in >> name;)
      all.interfaces.insert(name);
  }
  return all;
}

}  // namespace

std::vector<std::string> JudgeReach(std::span<const KxInterfaceDescription> declared,
                                    const std::set<std::string>& met,
                                    std::span<const UnansweredInterface> unanswered) {
  std::vector<std::string> failures;
  const auto isUnanswered = [&](const std::wstring_view name) {
    return std::ranges::any_of(unanswered, [&](const auto& exempt) { return exempt.name == name; });
  };
  std::set<std::string> all;
  for (const KxInterfaceDescription& described : declared) {
    const std::string name = ToUtf8(described.name);
    // Noted before the test for dual, so that an exemption for an interface that is not dual still
    // counts as declared.
    all.insert(name);
    // The sweep only meets what it can ask for through IDispatch, and those that no class answers;
    // a dispinterface is neither, since clients implement it.
    if (!described.isDual)
      continue;
    if (!met.contains(name) && !isUnanswered(described.name))
      failures.push_back(name +
                         ": no scene meets it. Give it one, or an exemption that says why no "
                         "class answers it");
  }
  // An exemption must stay true as well: it fails if its interface is gone, or if a scene meets it
  // after all.
  for (const UnansweredInterface& exempt : unanswered) {
    const std::string name = ToUtf8(std::wstring(exempt.name));
    if (!all.contains(name))
      failures.push_back(name + ": exempt, but no such interface is declared");
    else if (met.contains(name))
      failures.push_back(name + ": exempt because no class answers it (" + exempt.reason +
                         "), but a scene meets it");
  }
  return failures;
}

std::vector<std::string> Reach::Check(size_t sceneCount) const {
  Met met = {scenesRun_, InterfacesMet()};
  if (const char* folder = std::getenv("SWEEP_REACH_FOLDER")) {
    try {
      // Leaving comes before gathering, so the total includes this run. If two shards end
      // together, both may find the folder complete and both judge.
      Leave(folder, met);
      met = Gather(folder);
    } catch (const fs::filesystem_error& error) {
      return {std::string("The shards cannot share what they met: ") + error.what()};
    }
  }
  // Tested before the mere difference, which would pass without a failure. With 40 scenes in the
  // sweep, a folder that holds 52 must include some from before.
  if (met.scenes > sceneCount) {
    return {"The shards' folder holds more scenes than the sweep has (" +
            std::to_string(met.scenes) + " of " + std::to_string(sceneCount) +
            "): what an earlier run met is still there, and the reach cannot be told"};
  }
  if (met.scenes != sceneCount) {
    std::cout << "The reach of the sweep is checked when all " << sceneCount
              << " scenes have run; so far " << met.scenes << " have.\n";
    // An incomplete sweep is no failure: a filtered run, or a shard that is not the last, ends
    // here.
    return {};
  }
  std::cout << "The sweep met " << met.interfaces.size() << " declared interfaces; "
            << UnansweredInterfaces().size() << " are exempt because no class answers them.\n";
  const KxRows<KxInterfaceDescription> declared = KxDescribeLibrary().interfaces;
  return JudgeReach({declared.begin(), declared.end()}, met.interfaces, UnansweredInterfaces());
}
