#pragma once

#include "platform/com.h"

class FBxPathedObject;
class RDxFeature;
class RDxFragment;
struct SlotDefinition;

// Makes and edits slots: features of the hole template with a length, placed at sketch points.
// A slot keeps its inputs and shapes nothing.
class IKxSlotOperations {
 public:
  virtual ~IKxSlotOperations() = default;

  // Reads everything back through the definition's own members. What the definition cannot give
  // fails as it fails there. A slot at a hole stands where the hole does: at its sketch points, or
  // by its placement, with distances that follow the hole's.
  virtual HRESULT CreateSlot(RDxFragment& fragment, SlotDefinition& definition,
                             RDxFeature*& slot) = 0;
  // The same, over the slot's values. A measure given as the name of the slot's own parameter
  // keeps that parameter as it is.
  virtual HRESULT RedefineSlot(RDxFeature& slot, SlotDefinition& definition) = 0;

  // The codes of the slot definition; E_INVALIDARG for one that the model has no value for.
  virtual HRESULT SetSlotAnnotationType(RDxFeature& slot, LONG code) = 0;
  virtual HRESULT SetSlotFilletType(RDxFeature& slot, LONG code) = 0;
  virtual HRESULT SetSlotDirectionFlipped(RDxFeature& slot, bool flipped) = 0;
  virtual HRESULT SetSlotPlacementFlag(RDxFeature& slot, bool flag) = 0;
  // The object is needed for an alignment with an object (E_INVALIDARG without one, or for one
  // that is no object of the model), and is let go by the other alignments.
  virtual HRESULT SetSlotAlignment(RDxFeature& slot, LONG code, IDispatch* object) = 0;
  // S_FALSE with a null object for a slot aligned with none.
  virtual HRESULT GetSlotAlignmentObject(const RDxFeature& slot, FBxPathedObject& object) = 0;
};
