/*
 * Ties a definition to its feature by a source node and a flag that Detach clears for good.
 * Detached, it hands out no owner and no source, but still knows its kind.
 */
#include "workfeatures/definitions/definition.h"

CKxWorkFeatureDefBase::CKxWorkFeatureDefBase(CKxWorkFeatureBase& owner,
                                             const KxDefinitionKind& kind, RDxNode* source)
    : XObjectSupport(&owner), kind_(kind), source_(source) {}

HRESULT CKxWorkFeatureDefBase::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  RDxNode* source = nullptr;
  KX_TRY(GetSource(source));
  *result = KxObjectHandle(source);
  return S_OK;
}

bool CKxWorkFeatureDefBase::Describes(const KxDefinitionKind& kind, const RDxNode* source) const {
  // Kinds are compared by address, so both must refer to the same table entry. The source counts
  // only for a kind with inputs; for others a different source still matches.
  return &kind == &kind_ && (!kind.HasInputs() || source == source_.get());
}

HRESULT CKxWorkFeatureDefBase::InternalQueryInterface(REFIID iid, void** result) {
  return kind_.standsForNode ? XObjectSupport::InternalQueryInterface(iid, result)
                             : KxObject::InternalQueryInterface(iid, result);
}

HRESULT CKxWorkFeatureDefBase::GetOwner(REFIID iid, void** result) const {
  return KxHandOut(attached_ ? &OwnerAs<CKxWorkFeatureBase>() : nullptr, iid, result);
}

HRESULT CKxWorkFeatureDefBase::GetSource(RDxNode*& source) const {
  source = source_.get();
  // A definition that its feature no longer has is gone as its node is.
  return attached_ && source ? S_OK : KxFailGone();
}
