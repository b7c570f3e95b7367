#pragma once

#include "core/child.h"
#include "workfeatures/base/definition_type.h"

class CKxWorkFeatureBase;
class CKxWorkFeatureDefBase;

// Where a work feature keeps the one definition object that it has handed out.
class KxDefinitionSlot {
 public:
  // The kept object while it is the one chosen: undo, too, changes how a feature is placed.
  HRESULT Get(CKxWorkFeatureBase& owner, const KxDefinitionChoice& choice, IDispatch** result);

  // Clients that still hold the object find it detached.
  void Drop();
  void DropIfOfType(LONG definitionType);

 private:
  CKxWorkFeatureDefBase* Kept() const;

  KxChild<CKxWorkFeatureDefBase> lasting_;
  KxChild<CKxWorkFeatureDefBase, KxKeep::kWhileInUse> inUse_;
};
