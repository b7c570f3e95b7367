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

// A participant stays where the first participant of its occurrence is one of this slot's.
HRESULT CKxAssemblySlotFeature::SetParticipantPaths(const std::vector<RDxOccurrencePath>& paths) {
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(feature, operations));
  const std::vector<RDxBodyOverrider*> present = feature->GetAffectedParticipants();
  KX_REQUIRE(!present.empty(), E_FAIL);
  std::vector<bool> kept(present.size(), false);
  std::vector<RDxOccurrencePath> added;
  for (const RDxOccurrencePath& path : paths) {
    const std::vector<RDxBodyOverrider*> ofPath =
        AssemblyFeatureUtils::FindParticipantsForOccurrence(path);
    const auto found = ofPath.empty() ? present.end() : std::ranges::find(present, ofPath.front());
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
  return operations->ChangeParticipants(*feature, added, removed);
}
