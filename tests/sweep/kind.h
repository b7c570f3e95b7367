#pragma once

#include <set>
#include <string>
#include <vector>

#include "sweep/target.h"

// What the objects of one class, object type and context (direct or proxy) have in common.
struct Kind {
  std::string name;
  std::vector<const KxInterfaceDescription*> interfaces;
  // Each member once, however many of the interfaces inherit it.
  std::vector<Target> targets;

  // One object stands for each kind until the process ends.
  static const Kind& Of(IUnknown* object);

  bool Answers(const KxInterfaceDescription& described) const;
};

// The names of the declared interfaces that some kind met so far answers.
std::set<std::string> InterfacesMet();
