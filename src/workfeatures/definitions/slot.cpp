/*
 * Hands out one definition object and reuses it while it still describes the chosen kind and
 * source; otherwise the old one is detached and a new one kept, in the holder that the kind's
 * standsForNode selects.
 */
#include "workfeatures/definitions/slot.h"

#include "workfeatures/definitions/definition.h"

HRESULT KxDefinitionSlot::Get(CKxWorkFeatureBase& owner, const KxDefinitionChoice& choice,
                              IDispatch** result) {
  const KxDefinitionKind* kind = KxFindDefinitionKind(choice.type);
  KX_REQUIRE(kind, E_FAIL);
  if (Kept() && Kept()->Describes(*kind, choice.source)) {
    return KxHandOut(Kept(), result);
  }
  // The old object goes first, so a failed make leaves the slot empty.
  Drop();
  const CComPtr<CKxWorkFeatureDefBase> definition = kind->make(owner, *kind, choice.source);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  return KxHandOut(kind->standsForNode ? inUse_.Set(definition) : lasting_.Set(definition), result);
}

void KxDefinitionSlot::Drop() {
  // Detach must precede the two drops, after which Kept finds nothing.
  if (Kept()) {
    Kept()->Detach();
  }
  lasting_.Drop();
  inUse_.Drop();
}

void KxDefinitionSlot::DropIfOfType(LONG definitionType) {
  if (Kept() && Kept()->Kind().definitionType == definitionType) {
    Drop();
  }
}

CKxWorkFeatureDefBase* KxDefinitionSlot::Kept() const {
  return lasting_.Get() ? lasting_.Get() : inUse_.Get();
}
