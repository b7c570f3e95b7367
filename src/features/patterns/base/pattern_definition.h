#pragma once

#include <vector>

#include "core/arguments/transient_measure.h"
#include "core/automation.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "features/base/feature_owner.h"
#include "idl/collections.h"
#include "idl/features/codes.h"
#include "idl/features/patterns/pattern_codes.h"
#include "objstore/ref.h"

class IKxPatternEdits;

// What the definition of a pattern feature reads and edits, whatever its kind: the pattern of
// its owner, a pattern feature of a part or of an assembly. It holds no value of the model, so
// an edit made elsewhere is seen at once. Its members named as those of the definition
// interfaces serve them.
class CKxPatternDefinitionBase : public KxObject {
 public:
  explicit CKxPatternDefinitionBase(const KxFeatureOwner& owner);

  const KxFeatureOwner& Owner() const { return owner_; }

  // The owner's pattern as a `Kind`; E_FAIL while it is gone or of another kind.
  template <class Kind>
  HRESULT GetPattern(Kind*& pattern) const {
    pattern = nullptr;
    RDxFeature* feature = nullptr;
    KX_TRY(owner_.GetFeatureToRead(feature));
    pattern = KxMetaCast<Kind>(feature);
    return pattern ? S_OK : E_FAIL;
  }
  // The live setter road: the owner's pattern and the feature creator's pattern edits. E_FAIL for
  // an owner that is a feature of an assembly.
  HRESULT BeginPatternEdit(RDxPattern*& pattern, IKxPatternEdits*& edits) const;
  // The client's object for what the pattern keeps in a state, as the owner's occurrence sees it.
  HRESULT GetKeptEntity(RDxNode* stored, IDispatch** result) const;

  HRESULT get_ParticipatingSolids(ObjectCollection** result);
  HRESULT put_ParticipatingSolids(ObjectCollection* solids);
  HRESULT get_AffectedOccurrences(ObjectCollection** result);
  HRESULT put_AffectedOccurrences(ObjectCollection* occurrences);
  HRESULT get_IsPatternOfPart(VARIANT_BOOL* result);
  HRESULT get_PatternedFeatures(ObjectCollection** result);
  HRESULT put_PatternedFeatures(ObjectCollection* features);
  HRESULT get_CreationMethod(PatternCreationMethodEnum* result);
  HRESULT put_CreationMethod(PatternCreationMethodEnum method);
  HRESULT get_Operation(FeatureOperationEnum* result);
  HRESULT put_Operation(FeatureOperationEnum operation);

 protected:
  // What an assembly owner answers for the shared setters: E_FAIL, or E_NOTIMPL for a kind that
  // says so.
  virtual HRESULT AssemblyEditAnswer() const { return E_FAIL; }
  HRESULT RefuseAssemblyEdit() const;

 private:
  KxFeatureOwner owner_;
};

// What the definition of a pattern feature yet to be made holds, whatever its kind. Its members
// named as those of the definition interfaces serve them, and the collection's Add reads it.
class CKxTransientPatternDefinitionBase : public KxObject {
 public:
  explicit CKxTransientPatternDefinitionBase(KxObject& maker);

  HRESULT get_ParticipatingSolids(ObjectCollection** result);
  HRESULT put_ParticipatingSolids(ObjectCollection* solids);
  HRESULT get_AffectedOccurrences(ObjectCollection** result);
  HRESULT put_AffectedOccurrences(ObjectCollection* occurrences);
  HRESULT get_IsPatternOfPart(VARIANT_BOOL* result);
  // Reached by no client: only a copy of a live definition sets it.
  void SetIsPatternOfPart(VARIANT_BOOL value) { patternOfPart_ = value ? VARIANT_TRUE : 0; }
  HRESULT get_PatternedFeatures(ObjectCollection** result);
  HRESULT put_PatternedFeatures(ObjectCollection* features);
  HRESULT get_CreationMethod(PatternCreationMethodEnum* result);
  HRESULT put_CreationMethod(PatternCreationMethodEnum method);
  HRESULT get_Operation(FeatureOperationEnum* result);
  HRESULT put_Operation(FeatureOperationEnum operation);

  // The shared values of a live definition of the same interface, through both interfaces, in
  // order: solids and occurrences (each skipped when the live one gives none), pattern of part,
  // features, operation, creation method. The first failure stops the copy and is returned.
  template <class Interface, class Live>
  HRESULT CopyBaseValues(Live& live, Interface& self);

 private:
  std::vector<RSeFatTransactedRef> solids_;
  std::vector<CComPtr<IUnknown>> occurrences_;
  VARIANT_BOOL patternOfPart_ = VARIANT_FALSE;
  CComPtr<ObjectCollection> features_;
  FeatureOperationEnum operation_ = kJoinOperation;
  PatternCreationMethodEnum creationMethod_ = kIdenticalPatternCreation;
};

template <class Interface, class Live>
HRESULT CKxTransientPatternDefinitionBase::CopyBaseValues(Live& live, Interface& self) {
  // A value that the live definition cannot give is left out of the copy, but a lack of memory is
  // reported.
  CComPtr<ObjectCollection> solids;
  const HRESULT solidsRead = live.get_ParticipatingSolids(&solids);
  KX_REQUIRE(solidsRead != E_OUTOFMEMORY, E_OUTOFMEMORY);
  if (SUCCEEDED(solidsRead) && solids) {
    KX_TRY(self.put_ParticipatingSolids(solids));
  }
  // A mirror's definition has no occurrences.
  if constexpr (requires(ObjectCollection * given) { self.put_AffectedOccurrences(given); }) {
    CComPtr<ObjectCollection> occurrences;
    const HRESULT occurrencesRead = live.get_AffectedOccurrences(&occurrences);
    KX_REQUIRE(occurrencesRead != E_OUTOFMEMORY, E_OUTOFMEMORY);
    if (SUCCEEDED(occurrencesRead) && occurrences) {
      KX_TRY(self.put_AffectedOccurrences(occurrences));
    }
  }
  VARIANT_BOOL patternOfPart = VARIANT_FALSE;
  KX_TRY(live.get_IsPatternOfPart(&patternOfPart));
  SetIsPatternOfPart(patternOfPart);
  CComPtr<ObjectCollection> features;
  KX_TRY(live.get_PatternedFeatures(&features));
  KX_TRY(self.put_PatternedFeatures(features));
  FeatureOperationEnum operation = kJoinOperation;
  KX_TRY(live.get_Operation(&operation));
  KX_TRY(self.put_Operation(operation));
  PatternCreationMethodEnum method = kIdenticalPatternCreation;
  KX_TRY(live.get_CreationMethod(&method));
  return self.put_CreationMethod(method);
}

// The creation method of the model as the client sees it; nothing for a value outside the three.
std::optional<PatternCreationMethodEnum> KxCreationMethodOf(int method);

// E_FAIL for HasBoundary set True: a boundary is given through BoundarySetting.
HRESULT KxRefuseBoundaryByFlag();
