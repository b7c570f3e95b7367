#include "asmmodel/derived_shares.h"

#include <algorithm>
#include <span>

#include "apikit/call_boundary.h"
#include "asmmodel/mass_sum.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/part.h"
#include "objstore/database.h"

namespace {

// The part's derived parts, then its derived assemblies, each list in its order: the shares in the
// order in which they are added.
struct ShareLists {
  const RSeObjectList<RDxNode>* parts = nullptr;
  const RSeObjectList<RDxNode>* assemblies = nullptr;

  explicit ShareLists(const RDxPart& part) {
    if (const RDxFragment* fragment = part.GetFragment()) {
      parts = fragment->GetListOfClass<RDxDerivedPart>();
      assemblies = fragment->GetListOfClass<RDxDerivedAssembly>();
    }
  }
  std::size_t Parts() const { return parts ? parts->size() : 0; }
  std::size_t Assemblies() const { return assemblies ? assemblies->size() : 0; }
  std::size_t size() const { return Parts() + Assemblies(); }
  const RDxNode& operator[](std::size_t index) const {
    return index < Parts() ? *(*parts)[index] : *(*assemblies)[index - Parts()];
  }
};

// Adds the share of one derived part or assembly; false, saying why, where a derived part follows
// a closed source, of which nothing is known.
bool AddShare(const RDxNode& share, double density, MIxMassPropState& sum) {
  if (!RDxKxUtil::AddsToItsPart(share)) {
    return true;
  }
  if (const auto* assembly = KxMetaCast<RDxDerivedAssembly>(&share)) {
    MassSum::AddTo(sum, RDxKxUtil::GetDerivedAssemblyMass(*assembly, density));
    return true;
  }
  const auto& derived = static_cast<const RDxDerivedPart&>(share);
  if (!derived.IsFrozen() && derived.IsSourceClosed()) {
    KxFailBecause(E_FAIL, L"the source of " + derived.GetName() + L" is closed");
    return false;
  }
  MassSum::AddTo(sum, derived.GetMass(density));
  return true;
}

const RDxComponent* SourceOf(const RDxNode& share) {
  if (const auto* assembly = KxMetaCast<RDxDerivedAssembly>(&share)) {
    return assembly->GetCompDef();
  }
  return static_cast<const RDxDerivedPart&>(share).GetCompDef();
}

void Collect(const RDxComponent& component, const DerivedShares* shares,
             std::unordered_set<const RDxComponent*>& visited, MassDatabases& databases) {
  if (!visited.insert(&component).second) {
    return;
  }
  databases.insert(component.Database()->DatabaseID());
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    if (const RDxComponent* placed = instance->GetComponent()) {
      Collect(*placed, nullptr, visited, databases);
    }
  }
  const RDxFragment* fragment = component.GetFragment();
  if (!fragment) {
    return;
  }
  const auto collectSource = [&](const auto& derived) {
    if (const RDxComponent* source = derived.GetCompDef(); source && !derived.IsFrozen()) {
      Collect(*source, nullptr, visited, databases);
    }
  };
  if (shares && shares->Follows(component)) {
    return;
  }
  for (const RDxDerivedPart* derived : fragment->GetNodesOfKind<RDxDerivedPart>()) {
    collectSource(*derived);
  }
  for (const RDxDerivedAssembly* derived : fragment->GetNodesOfKind<RDxDerivedAssembly>()) {
    collectSource(*derived);
  }
}

}  // namespace

void CollectMassDatabases(const RDxComponent& component, MassDatabases& databases,
                          const DerivedShares* shares) {
  std::unordered_set<const RDxComponent*> visited;
  Collect(component, shares, visited, databases);
}

bool DerivedShares::Has(const RDxPart& part) {
  return ShareLists(part).size() > 0;
}

std::optional<MIxMassPropState> DerivedShares::Of(const RDxPart& part, double density) {
  MIxMassPropState sum;
  const ShareLists shares(part);
  for (std::size_t index = 0; index < shares.size(); ++index) {
    if (!AddShare(shares[index], density, sum)) {
      return std::nullopt;
    }
  }
  return sum;
}

bool DerivedShares::Follows(const RDxComponent& component) const {
  return followed_ == &component;
}

// A share reads the derived part, its inputs, the playbacks of its database, which stamp nothing,
// and the databases of its source (see `RDxDerivedPart::GetMass`). While the list of derived parts
// only grew, each stands where it stood; a derived part more moves the derived assemblies after it.
std::size_t DerivedShares::SumsHolding(const RDxPart& part, double density) const {
  const RSeDatabase* database = part.Database();
  const ShareLists lists(part);
  const std::pair reshapes(lists.parts ? lists.parts->Reshapes() : 0,
                           lists.assemblies ? lists.assemblies->Reshapes() : 0);
  std::span<const RSeIDed* const> stamped;
  std::span<const RSeObjID> revised;
  if (part_ != &part || !database || playbacks_ != database->PlaybackCount() ||
      density_ != density || reshapes != reshapes_ || lists.Parts() < listed_.first ||
      lists.Assemblies() < listed_.second || !database->StampedSince(stamp_, stamped) ||
      !RSeDatabase::RevisedSince(moment_, revised)) {
    return 0;
  }
  std::size_t holding = sums_.size();
  if (lists.Parts() != listed_.first) {
    holding = std::min(holding, listed_.first);
  }
  for (const RSeIDed* object : stamped) {
    if (const auto found = readBy_.find(object); found != readBy_.end()) {
      holding = std::min(holding, found->second);
    }
  }
  for (const RSeObjID changed : revised) {
    if (const auto found = databases_.find(changed); found != databases_.end()) {
      holding = std::min(holding, found->second);
    }
  }
  return holding;
}

void DerivedShares::NoteReads(const RDxNode& derived, std::size_t index) {
  readBy_.try_emplace(&derived, index);
  for (const RDxNode* input : derived.Dependencies()) {
    readBy_.try_emplace(input, index);
  }
  if (const RDxComponent* source = SourceOf(derived)) {
    MassDatabases read;
    CollectMassDatabases(*source, read);
    for (const RSeObjID database : read) {
      databases_.try_emplace(database, index);
    }
  }
}

std::optional<MIxMassPropState> DerivedShares::Sum(const RDxPart& part, double density) {
  RSeDatabase* database = part.Database();
  // What an open transaction changes may yet be taken back, and what awaits an update is stamped
  // by it: such a sum is kept by none.
  followed_ = nullptr;
  if (!database || database->InTransaction() || database->HasStaleObjects()) {
    return Of(part, density);
  }
  const std::uint64_t stamp = database->LastStamp();
  const std::uint64_t moment = RSeDatabase::RevisionMoment();
  const std::size_t holding = SumsHolding(part, density);
  // Not to be taken up until it is whole again, should memory run out on the way.
  part_ = nullptr;
  if (holding == 0) {
    sums_.clear();
    readBy_.clear();
    databases_.clear();
  } else if (holding < sums_.size()) {
    sums_.resize(holding);
    std::erase_if(readBy_, [&](const auto& read) { return read.second >= holding; });
    std::erase_if(databases_, [&](const auto& read) { return read.second >= holding; });
  }
  const ShareLists lists(part);
  const std::size_t listed = lists.size();
  MIxMassPropState sum = holding > 0 ? sums_.back() : MIxMassPropState();
  bool known = true;
  for (std::size_t index = holding; known && index < listed; ++index) {
    const RDxNode& derived = lists[index];
    known = AddShare(derived, density, sum);
    if (known) {
      NoteReads(derived, index);
      sums_.push_back(sum);
    }
  }
  stamp_ = stamp;
  playbacks_ = database->PlaybackCount();
  moment_ = moment;
  reshapes_ = {lists.parts ? lists.parts->Reshapes() : 0,
               lists.assemblies ? lists.assemblies->Reshapes() : 0};
  listed_ = {lists.Parts(), lists.Assemblies()};
  density_ = density;
  part_ = &part;
  followed_ = &part;
  return known ? std::optional(sum) : std::nullopt;
}
