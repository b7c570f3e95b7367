#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "annotations/gdt/fcf/datum_entries.h"
#include "annotations/gdt/fcf/specifications.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/object_support.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/feature_control_frames.h"

class CKxFCFReferencedDatumsBase;

// One datum entry of a frame's line, found again by its key on every call, so that it follows its
// compartment when others are removed, merged or split. Once its entry is removed it is detached
// for good. Edits go through its specification, which knows what keeps the line.
class CKxFCFReferencedDatumBase : public KxAutomation<XObjectSupport, ModelFCFReferencedDatum> {
 public:
  CKxFCFReferencedDatumBase(CKxFCFReferencedDatumsBase& owner, KxDatumEntryKey key);

  LONG TypeCode() const override { return kModelFCFReferencedDatumObject; }

  KX_MEMBERS(ModelFCFReferencedDatum);

  KxDatumEntryKey Key() const { return key_; }
  void SetKey(KxDatumEntryKey key) { key_ = key; }
  void Detach() { detached_ = true; }

 private:
  CKxFCFReferencedDatumsBase& Owner() const;
  CKxFeatureControlFrameSpecificationBase& Specification() const;
  // E_FAIL without an entry.
  HRESULT GetEntry(const DUx3daGDTDatumData*& entry);
  // One edit of the entry; E_FAIL once detached, or outside the group.
  HRESULT EditEntry(KxGdtGroup group, const KxDatumEntryChange& change);
  HRESULT GetModifier(KxGdtGroup group, std::int32_t code, VARIANT_BOOL* result);
  HRESULT PutModifier(KxGdtGroup group, std::int32_t code, VARIANT_BOOL on);
  template <class Value>
  HRESULT GetChoice(KxGdtGroup group, const KxDatumCodeChoice& choice, Value* result);

  KxDatumEntryKey key_;
  bool detached_ = false;
};

// A datum of a made frame's line.
class CKxModelFCFReferencedDatum final : public CKxFCFReferencedDatumBase {
 public:
  using CKxFCFReferencedDatumBase::CKxFCFReferencedDatumBase;
};

// A datum of a line in memory.
class CKxTransientModelFCFReferencedDatum final : public CKxFCFReferencedDatumBase {
 public:
  using CKxFCFReferencedDatumBase::CKxFCFReferencedDatumBase;
};

// The datums of one line, by key; one object for each entry, kept while the collection lives and
// given its new key when entries before it are removed, merged or split.
class CKxFCFReferencedDatumsBase
    : public KxCollection<KxAutomation<KxObject, ModelFCFReferencedDatums>, ModelFCFReferencedDatum,
                          KxDatumEntryKey> {
 public:
  explicit CKxFCFReferencedDatumsBase(CKxFeatureControlFrameSpecificationBase& owner);

  LONG TypeCode() const override { return kModelFCFReferencedDatumsObject; }

  HRESULT Add(IUnknown* datums, ModelFCFReferencedDatum** result) override;

  CKxFeatureControlFrameSpecificationBase& Specification() const;

  // How the objects' keys change when an entry goes or moves: each key with its new one, or none
  // for an object that is detached. It is planned before the edit, and applying it allocates
  // nothing, so that an edit that is made is always followed.
  using Rekeying = std::vector<std::pair<KxDatumEntryKey, std::optional<KxDatumEntryKey>>>;
  Rekeying PlanRemoval(KxDatumEntryKey removed) const;
  // The entry at `from` moves to `to`, into or out of the compartment before.
  Rekeying PlanMove(KxDatumEntryKey from, KxDatumEntryKey to) const;
  void Apply(const Rekeying& rekeying);

 protected:
  HRESULT ListItems(Entries& keys) override;
  HRESULT WrapItem(const KxDatumEntryKey& key, ModelFCFReferencedDatum** result) override;
  // A line in memory changes without the store.
  bool ListFollowsStore() const override { return false; }

  virtual CComPtr<CKxFCFReferencedDatumBase> MakeEntry(KxDatumEntryKey key) = 0;

 private:
  template <class NewKey>
  Rekeying Plan(NewKey newKey) const;

  KxCache<KxDatumEntryKey, CKxFCFReferencedDatumBase, KxKeep::kWhileOwnerLives> datums_;
};

// The datums of a made frame's line.
class CKxModelFCFReferencedDatums final : public CKxFCFReferencedDatumsBase {
 public:
  using CKxFCFReferencedDatumsBase::CKxFCFReferencedDatumsBase;

 protected:
  CComPtr<CKxFCFReferencedDatumBase> MakeEntry(KxDatumEntryKey key) override;
};

// The datums of a line in memory.
class CKxTransientModelFCFReferencedDatums final : public CKxFCFReferencedDatumsBase {
 public:
  using CKxFCFReferencedDatumsBase::CKxFCFReferencedDatumsBase;

 protected:
  CComPtr<CKxFCFReferencedDatumBase> MakeEntry(KxDatumEntryKey key) override;
};
