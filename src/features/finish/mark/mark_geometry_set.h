#pragma once

#include <cstddef>

#include "core/automation.h"
#include "idl/collections.h"
#include "idl/features/finish/mark.h"
#include "objstore/ref.h"
#include "platform/atl/com_ptr.h"

class CKxMarkDefinition;
class CKxTransientMarkDefinition;
class RDxMarkingState;

// A geometry set held in memory by a definition in memory. Its geometry is judged when the
// definition makes or edits a mark.
class CKxTransientMarkGeometrySet final : public KxAutomation<KxObject, MarkGeometrySet> {
 public:
  CKxTransientMarkGeometrySet(CKxTransientMarkDefinition& definition, std::size_t key);

  LONG TypeCode() const override { return kMarkGeometrySetObject; }

  KX_MEMBERS(MarkGeometrySet);

  // The definition that holds the set.
  HRESULT GetParentDefinition(MarkDefinition** definition);

 private:
  bool deleted_ = false;
  const std::size_t key_;
  CComPtr<Asset> style_;
  CComPtr<ObjectCollection> geometry_;
};

// A geometry set of a mark: one of its marking states, read at each call.
class CKxMarkGeometrySet final : public KxAutomation<KxObject, MarkGeometrySet> {
 public:
  CKxMarkGeometrySet(CKxMarkDefinition& definition, RDxMarkingState* state);

  LONG TypeCode() const override { return kMarkGeometrySetObject; }

  KX_MEMBERS(MarkGeometrySet);

  // The definition that holds the set.
  HRESULT GetParentDefinition(MarkDefinition** definition);

  // Null once the set is deleted, or no longer among those of its mark.
  RDxMarkingState* GetState() const;
  void Detach() { deleted_ = true; }

 private:
  CKxMarkDefinition& Definition() const;

  bool deleted_ = false;
  RSeFatTransactedRef state_;
};
