#pragma once

#include "featsvc/placed/hole_operations.h"
#include "featsvc/placed/slot_operations.h"

// Makes and edits the slots of a part, as holes of the hole template with the states of a slot.
class KxSlotEditor final : public IKxSlotOperations {
 public:
  explicit KxSlotEditor(IKxHoleOperations& holes) : holes_(holes) {}

  HRESULT CreateSlot(RDxFragment& fragment, SlotDefinition& definition, RDxFeature*& slot) override;
  HRESULT RedefineSlot(RDxFeature& slot, SlotDefinition& definition) override;
  HRESULT SetSlotAnnotationType(RDxFeature& slot, LONG code) override;
  HRESULT SetSlotFilletType(RDxFeature& slot, LONG code) override;
  HRESULT SetSlotDirectionFlipped(RDxFeature& slot, bool flipped) override;
  HRESULT SetSlotPlacementFlag(RDxFeature& slot, bool flag) override;
  HRESULT SetSlotAlignment(RDxFeature& slot, LONG code, IDispatch* object) override;
  HRESULT GetSlotAlignmentObject(const RDxFeature& slot, FBxPathedObject& object) override;

 private:
  IKxHoleOperations& holes_;
};

// A slot read from the definition as CreateSlot reads it, made within the caller's transaction
// without an operation of its own: the primitive of an assembly's slot, which cuts no body of its
// fragment.
HRESULT KxWriteSlotPrimitive(RDxFragment& fragment, SlotDefinition& definition, RDxFeature*& slot);
