#pragma once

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

// The declared interfaces that no kind met so far answers.
std::vector<std::string> InterfacesNeverMet();
