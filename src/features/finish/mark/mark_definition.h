#pragma once

#include <cstddef>
#include <memory>

#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"
#include "core/ref_context_key.h"
#include "featsvc/finish/mark_operations.h"
#include "features/finish/mark/mark_geometry_set.h"
#include "idl/collections.h"
#include "idl/features/finish/mark.h"
#include "platform/atl/com_ptr.h"

class CKxMarkFeature;
class CKxTransientMarkDefinition;
class IKxFeatureCreator;

// Puts a client's sketch curves and texts into a set of the record: each must be a curve or a text
// of one sketch, seen directly, that no set holds yet. E_INVALIDARG for what is neither; E_FAIL for
// a point and for whatever the record refuses.
HRESULT KxFillMarkSelection(IUnknown* geometry, KxMarkingData& data, KxMarkingSet& set);

// The sets, direction and wrapping of a definition in memory, into a record.
HRESULT KxMarkDefinitionToData(CKxTransientMarkDefinition& definition, KxMarkingData& data);

// The sets, direction and wrapping of a mark held in memory, for a new mark or to be taken by one.
class CKxTransientMarkDefinition final : public KxAutomation<KxObject, MarkDefinition> {
 public:
  explicit CKxTransientMarkDefinition(KxObject& owner);
  ~CKxTransientMarkDefinition() override;

  LONG TypeCode() const override { return kMarkDefinitionObject; }

  KX_MEMBERS(MarkDefinition);

  std::vector<CComPtr<CKxTransientMarkGeometrySet>> Sets() const { return sets_.Objects(); }
  void Remove(std::size_t key) { sets_.Erase(key); }
  FaceCollection* WrapFaces() const { return wrapFaces_; }
  LONG Wrapping() const { return wrapping_; }
  bool AutomaticChain() const { return automaticChain_; }

 private:
  KxCache<std::size_t, CKxTransientMarkGeometrySet, KxKeep::kWhileOwnerLives> sets_;
  std::size_t nextKey_ = 0;
  LONG direction_ = kOneWayMarkDirection;
  LONG wrapping_ = kNotWrappedMark;
  CComPtr<FaceCollection> wrapFaces_;
  bool automaticChain_ = false;
};

// The sets, direction and wrapping of a mark, read from it at each call and changed through the
// host's record of the mark, between the begin and the end of an edit.
class CKxMarkDefinition final : public KxAutomation<XObjectSupport, MarkDefinition> {
 public:
  explicit CKxMarkDefinition(CKxMarkFeature& feature);
  ~CKxMarkDefinition() override;

  LONG TypeCode() const override { return kMarkDefinitionObject; }

  KX_MEMBERS(MarkDefinition);

  CKxMarkFeature& Feature() const;
  // Null where the document holds no part.
  KxMarkingData* Data() const { return data_.get(); }

  // One edit of the mark: the record holds what the mark holds from `Begin`, and what is left
  // unfinished is discarded when the edit goes.
  class Edit {
   public:
    explicit Edit(CKxMarkDefinition& definition) : definition_(definition) {}
    ~Edit();
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

    HRESULT Begin();
    HRESULT End();

   private:
    CKxMarkDefinition& definition_;
    bool begun_ = false;
  };

  // The object of a marking state of the mark.
  HRESULT GetSetObject(RDxMarkingState* state, MarkGeometrySet** set);
  void Forget(RDxMarkingState* state);

 private:
  HRESULT GetCreator(IKxFeatureCreator*& creator);
  HRESULT States(std::vector<RDxMarkingState*>& states) const;

  std::unique_ptr<KxMarkingData> data_;
  RDxFeature* handle_ = nullptr;
  KxCache<KxRefContextKey, CKxMarkGeometrySet, KxKeep::kWhileOwnerLives> sets_;
};
