#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "featsvc/patterns/pattern_operations.h"
#include "idl/features/patterns/irregular.h"
#include "objstore/ref.h"
#include "paramcore/units/unit_system.h"

class CCalvoraPvtFactory;
class RDxPattern;
class RDxPatternIrregularItem;
class RDxPatternIrregularSpacing;

// What a set of irregular distributions asks of the pattern definition that keeps it. The
// definition derives from this as well as from KxObject, and is the set's owner.
class KxIrregularDistributionOwner {
 public:
  // The pattern that a live set reads and edits; null once it is gone.
  virtual RDxPattern* GetDistributionPattern() const = 0;
  // The count of a direction (1 or 2), as a transient definition holds it.
  virtual HRESULT GetDistributionCount(int direction, VARIANT& count) = 0;

 protected:
  ~KxIrregularDistributionOwner() = default;
};

// Where a set stands: its owner, and what its values measure.
struct KxIrregularDistributionPlace {
  KxIrregularDistributionOwner* owner = nullptr;
  int direction = 1;         // 1 or 2; 1 for a circular pattern.
  bool rectangular = false;  // Lengths along a direction, rather than angles about an axis.

  RDxUnitKind Unit() const { return rectangular ? RDxUnitKind::kLength : RDxUnitKind::kAngle; }
};

// The indices of a client's one-dimensional array of VT_I4, in its order. E_INVALIDARG for a
// missing array, another element type or another shape, which says why of `argument`;
// `allowEmpty` accepts one of no element.
HRESULT KxReadElementIndices(SAFEARRAY** elements, bool allowEmpty, std::vector<int>& indices,
                             std::wstring_view argument);

class CKxIrregularDistributionSet;

// One stored item of a live set, known by its value parameter: gone once no item has it.
class CKxIrregularDistributionItem final
    : public KxAutomation<KxObject, IrregularDistributionItem> {
 public:
  CKxIrregularDistributionItem(CKxIrregularDistributionSet& set, RSeIDed* value);

  LONG TypeCode() const override { return kIrregularDistributionItemObject; }

  KX_MEMBERS(IrregularDistributionItem);

  const RSeFatTransactedRef& ValueRef() const { return value_; }

 private:
  CKxIrregularDistributionSet& Set() const;
  HRESULT GetStored(RDxPatternIrregularItem*& item) const;

  RSeFatTransactedRef value_;
};

// The irregular spacing of a pattern, or of one direction of it, as the model stores it.
class CKxIrregularDistributionSet final : public KxAutomation<KxObject, IrregularDistributionSet> {
 public:
  CKxIrregularDistributionSet(KxObject& definition, const KxIrregularDistributionPlace& place);

  LONG TypeCode() const override { return kIrregularDistributionSetObject; }

  KX_MEMBERS(IrregularDistributionSet);

  const KxIrregularDistributionPlace& Place() const { return place_; }
  HRESULT GetPattern(RDxPattern*& pattern) const;
  // The stored items in their order; E_FAIL for a pattern without the spacing.
  HRESULT GetStoredItems(std::vector<RDxPatternIrregularItem*>& items) const;
  // The item whose value the parameter is; null when none has.
  RDxPatternIrregularItem* FindStored(const RSeIDed* value) const;
  void Forget(const RSeIDed* value) { items_.Erase(value); }

 private:
  // The cache follows the stored items.
  HRESULT Refresh(std::vector<RDxPatternIrregularItem*>& items);

  const KxIrregularDistributionPlace place_;
  KxCache<const RSeIDed*, CKxIrregularDistributionItem, KxKeep::kWhileOwnerLives> items_;
};

class CKxTransientIrregularDistributionSet;

// An item of a set in memory: indices and a value, a text or a number.
class CKxTransientIrregularDistributionItem final
    : public KxAutomation<KxObject, IrregularDistributionItem> {
 public:
  CKxTransientIrregularDistributionItem(CKxTransientIrregularDistributionSet& set,
                                        std::uint64_t key);

  LONG TypeCode() const override { return kIrregularDistributionItemObject; }

  KX_MEMBERS(IrregularDistributionItem);

  const std::vector<int>& Indices() const { return indices_; }
  // Once its set has let it go.
  void Invalidate() { valid_ = false; }

 private:
  friend class CKxTransientIrregularDistributionSet;

  CKxTransientIrregularDistributionSet& Set() const;
  HRESULT SetIndices(const std::vector<int>& indices);

  const std::uint64_t key_;  // Its place in the order of addition.
  std::wstring text_;
  double number_ = 0;
  std::vector<int> indices_;
  bool valid_ = true;
};

// The irregular spacing of a definition in memory, which its pattern takes when it is made.
class CKxTransientIrregularDistributionSet final
    : public KxAutomation<KxObject, IrregularDistributionSet> {
 public:
  CKxTransientIrregularDistributionSet(KxObject& definition,
                                       const KxIrregularDistributionPlace& place);
  ~CKxTransientIrregularDistributionSet() override;

  LONG TypeCode() const override { return kIrregularDistributionSetObject; }

  KX_MEMBERS(IrregularDistributionSet);

  // The items of another set, live or in memory. One that cannot be copied leaves this empty,
  // and only a lack of memory fails.
  HRESULT CopyFrom(IrregularDistributionSet& source);
  // What the host takes of the items when it makes the pattern: their indices and values, in the
  // order of addition.
  HRESULT ReadInputs(std::vector<KxIrregularSpacingInput>& inputs) const;

  const KxIrregularDistributionPlace& Place() const { return place_; }

 private:
  friend class CKxTransientIrregularDistributionItem;

  using Items =
      KxCache<std::uint64_t, CKxTransientIrregularDistributionItem, KxKeep::kWhileOwnerLives>;

  // The count of the direction, from the definition: a number, or an expression of the document
  // without units, truncated toward zero.
  HRESULT GetCount(LONG& count);
  // Each index lies in 2 to the count, and no other item of the set holds it.
  HRESULT CheckIndices(const std::vector<int>& indices,
                       const CKxTransientIrregularDistributionItem* holder);
  HRESULT Remove(CKxTransientIrregularDistributionItem& item);
  HRESULT CopyItems(IrregularDistributionSet& source);

  const KxIrregularDistributionPlace place_;
  Items items_;
  std::uint64_t added_ = 0;
  std::unordered_map<int, const CKxTransientIrregularDistributionItem*> holders_;
};
