#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dsgmodel/component.h"
#include "dsgmodel/component_instance.h"
#include "modelquery/mass_properties.h"

class DerivedShares;
class RDxBody;
class RDxNode;
class RDxPart;
class RSeDatabase;

// Adds up the bodies and occurrences of a component, measuring each component once however often
// it is placed.
class MassSum {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // A part's solid bodies as last added up, in their order, each with the sum up to it. A body
  // that nothing stamped since touches, standing where it stood among those before it, adds what it
  // added then: the sum takes the terms up to the first body that may differ, and adds the rest
  // in the same order, to the same numbers as adding all.
  struct KeptBodies {
    const RSeDatabase* database = nullptr;
    std::uint64_t stamp = 0;
    std::uint64_t playbacks = 0;
    // Of the part's list of stored bodies.
    std::uint64_t rearrangements = 0;
    double density = 0;
    std::vector<const RDxBody*> bodies;
    std::vector<MIxMassPropState> sums;
    // Where each body stands among the stored ones.
    std::vector<std::size_t> storedAt;
    // The first body that each node's stamp may change the measure of, and where each body
    // stands; the nodes of `readBy` in the order of their bodies, and where each body's begin, so
    // that letting go of the last bodies costs what they read.
    std::unordered_map<const RDxNode*, std::size_t> readBy;
    std::unordered_map<const RDxNode*, std::size_t> places;
    std::vector<const RDxNode*> readInOrder;
    std::vector<std::size_t> readFrom;
    // What the stored bodies that were not present read, which they may come back by.
    std::unordered_set<const RDxNode*> absent;
    // The first body that is measured again at every reading, for what it reads is too much to
    // follow; `kNone` for none.
    std::size_t measuredAlways = kNone;
  };

  MassSum() = default;
  // Keeps the terms of the part's own bodies in `kept` from one sum to the next, and what its
  // derived parts add in `shares` (see `DerivedShares`).
  MassSum(const RDxComponent& keptFor, KeptBodies& kept, DerivedShares& shares)
      : keptFor_(&keptFor), kept_(&kept), shares_(&shares) {}

  // Adds what a term measures to a sum, as a component's bodies are added.
  static void AddTo(MIxMassPropState& sum, const MIxMassPropState& term);

  const MIxMassPropState& Of(const RDxComponent& component);
  // The part that the instance places, less the cuts that the assembly's features make in it
  // there, in the part's space; invalid for an instance of no part.
  static MIxMassPropState InOccurrence(const RDxComponentInstance& instance);

 private:
  MIxMassPropState Measure(const RDxComponent& component);
  MIxMassPropState SumOfBodies(const RDxPart& part, double density);

  std::map<const RDxComponent*, MIxMassPropState> measured_;
  const RDxComponent* keptFor_ = nullptr;
  KeptBodies* kept_ = nullptr;
  DerivedShares* shares_ = nullptr;
};
