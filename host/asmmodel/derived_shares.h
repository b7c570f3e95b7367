#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dsgmodel/component.h"
#include "modelquery/mass_properties.h"

class RDxDerivedPart;
class RDxPart;
class RSeDatabase;

// The databases whose changes may change what a component measures, by their `DatabaseID`.
using MassDatabases = std::unordered_set<RSeObjID>;

class DerivedShares;

// Those of the component, and so of each component that it places or takes from. Where `shares`
// follows the component's derived parts, those that they read are left to it.
void CollectMassDatabases(const RDxComponent& component, MassDatabases& databases,
                          const DerivedShares* shares = nullptr);

// What the derived parts and assemblies of a part add to its mass: the share of each derived part
// (`RDxDerivedPart::GetMass`), then of each derived assembly (`RDxKxUtil::GetDerivedAssemblyMass`),
// added up among themselves in that order. Kept from one sum to the next, the sums up to each are
// taken up to the first share that may differ now, by what the store logged as changed since, and
// the shares from there are added to them in the same order: the same numbers as adding all.
class DerivedShares {
 public:
  // Whether the part has any, whose total `Sum` gives.
  static bool Has(const RDxPart& part);
  // Of every derived part afresh; none, saying why, where one follows a closed source.
  static std::optional<MIxMassPropState> Of(const RDxPart& part, double density);

  // The same, taking up what was kept of the last sum and keeping this one.
  std::optional<MIxMassPropState> Sum(const RDxPart& part, double density);

  // Whether the last sum was of the component, and kept whole.
  bool Follows(const RDxComponent& component) const;
  // Whether the shares that it follows read the database.
  bool Reads(RSeObjID database) const { return databases_.contains(database); }

 private:
  // How many of the sums kept still hold for the part; none where they cannot be taken up.
  std::size_t SumsHolding(const RDxPart& part, double density) const;
  // What the share of the derived part or assembly at `index` reads.
  void NoteReads(const RDxNode& derived, std::size_t index);

  // The part and the moment of the store at the last sum kept; null while none is whole.
  const RDxPart* part_ = nullptr;
  const RDxPart* followed_ = nullptr;  // The part of the last sum, where it was kept.
  std::uint64_t stamp_ = 0;
  std::uint64_t playbacks_ = 0;
  std::uint64_t moment_ = 0;
  // Of the lists of the part's derived parts and derived assemblies.
  std::pair<std::uint64_t, std::uint64_t> reshapes_;
  std::pair<std::size_t, std::size_t> listed_;
  double density_ = 0;
  // The sum up to and with each share, from the first; up to one that failed.
  std::vector<MIxMassPropState> sums_;
  // The first share that a stamp of the object, or a change of the database, may change.
  std::unordered_map<const RSeIDed*, std::size_t> readBy_;
  std::unordered_map<RSeObjID, std::size_t> databases_;
};
