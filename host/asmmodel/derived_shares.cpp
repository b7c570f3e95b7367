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

const RSeObjectList<RDxNode>* DerivedPartsOf(const RDxPart& part) {
  const RDxFragment* fragment = part.GetFragment();
  return fragment ? fragment->GetListOfClass<RDxDerivedPart>() : nullptr;
}

// Adds the share of one derived part; false, saying why, where it follows a closed source, of
// which nothing is known.
bool AddShare(const RDxDerivedPart& derived, double density, MIxMassPropState& sum) {
  if (!RDxKxUtil::AddsToItsPart(derived)) {
    return true;
  }
  if (!derived.IsFrozen() && derived.IsSourceClosed()) {
    KxFailBecause(E_FAIL, L"the source of " + derived.GetName() + L" is closed");
    return false;
  }
  MassSum::AddTo(sum, derived.GetMass(density));
  return true;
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
  if (!shares || !shares->Follows(component)) {
    for (const RDxDerivedPart* derived : fragment->GetNodesOfKind<RDxDerivedPart>()) {
      collectSource(*derived);
    }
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
  const RSeObjectList<RDxNode>* derived = DerivedPartsOf(part);
  return derived && !derived->empty();
}

std::optional<MIxMassPropState> DerivedShares::Of(const RDxPart& part, double density) {
  MIxMassPropState sum;
  for (const RDxDerivedPart* derived : part.GetFragment()->GetNodesOfKind<RDxDerivedPart>()) {
    if (!AddShare(*derived, density, sum)) {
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
// only grew, each stands where it stood.
std::size_t DerivedShares::SumsHolding(const RDxPart& part, double density) const {
  const RSeDatabase* database = part.Database();
  const RSeObjectList<RDxNode>* list = DerivedPartsOf(part);
  std::span<const RSeIDed* const> stamped;
  std::span<const RSeObjID> revised;
  if (part_ != &part || !database || playbacks_ != database->PlaybackCount() ||
      density_ != density || (list ? list->Reshapes() : 0) != reshapes_ ||
      (list ? list->size() : 0) < listed_ || !database->StampedSince(stamp_, stamped) ||
      !RSeDatabase::RevisedSince(moment_, revised)) {
    return 0;
  }
  std::size_t holding = sums_.size();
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

void DerivedShares::NoteReads(const RDxDerivedPart& derived, std::size_t index) {
  readBy_.try_emplace(&derived, index);
  for (const RDxNode* input : derived.Dependencies()) {
    readBy_.try_emplace(input, index);
  }
  if (const RDxComponent* source = derived.GetCompDef()) {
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
  const RSeObjectList<RDxNode>* list = DerivedPartsOf(part);
  const std::size_t listed = list ? list->size() : 0;
  MIxMassPropState sum = holding > 0 ? sums_.back() : MIxMassPropState();
  bool known = true;
  for (std::size_t index = holding; known && index < listed; ++index) {
    const auto& derived = static_cast<const RDxDerivedPart&>(*(*list)[index]);
    known = AddShare(derived, density, sum);
    if (known) {
      NoteReads(derived, index);
      sums_.push_back(sum);
    }
  }
  stamp_ = stamp;
  playbacks_ = database->PlaybackCount();
  moment_ = moment;
  reshapes_ = list ? list->Reshapes() : 0;
  listed_ = listed;
  density_ = density;
  part_ = &part;
  followed_ = &part;
  return known ? std::optional(sum) : std::nullopt;
}
