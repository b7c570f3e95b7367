#include "assembly/features/placed/slot_feature.h"

#include <algorithm>

#include "asmmodel/features/assembly_feature_operations.h"

HRESULT CKxAssemblySlotFeature::GetParticipantPaths(std::vector<RDxOccurrencePath>& paths) {
  paths.clear();
  const RDxBodyModifyingFeature* feature = GetBodyModifyingFeature();
  KX_REQUIRE(feature, E_FAIL);
  for (const RDxBodyOverrider* participant : feature->GetAffectedParticipants()) {
    KX_REQUIRE(participant->GetTarget(), E_FAIL);
    paths.push_back(participant->GetPassivePath());
  }
  return S_OK;
}

// A participant stays where its occurrence is named again, whatever other features change that
// occurrence too; naming just those that it has is no edit.
HRESULT CKxAssemblySlotFeature::SetParticipantPaths(const std::vector<RDxOccurrencePath>& paths) {
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(feature, operations));
  const std::vector<RDxBodyOverrider*> present = feature->GetAffectedParticipants();
  KX_REQUIRE(!present.empty(), E_FAIL);
  std::vector<bool> kept(present.size(), false);
  std::vector<RDxOccurrencePath> added;
  for (const RDxOccurrencePath& path : paths) {
    const auto found = std::ranges::find(present, feature->FindParticipant(path));
    if (found != present.end()) {
      kept[static_cast<std::size_t>(found - present.begin())] = true;
    } else {
      added.push_back(path);
    }
  }
  std::vector<RDxBodyOverrider*> removed;
  for (std::size_t index = 0; index < present.size(); ++index) {
    if (!kept[index]) {
      removed.push_back(present[index]);
    }
  }
  if (added.empty() && removed.empty()) {
    return S_OK;
  }
  return operations->ChangeParticipants(*feature, added, removed);
}
