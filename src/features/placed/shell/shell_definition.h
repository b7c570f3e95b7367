#pragma once

#include <cstddef>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"
#include "featsvc/feature_creator.h"
#include "featsvc/placed/shell_operations.h"
#include "idl/features/placed/shell.h"
#include "platform/atl/com_variant.h"

class CKxShellFeature;
class CKxShellThicknessFaceSet;

// The faces of a client's collection, each an automation face. E_FAIL for an item that stands for
// nothing in the model.
HRESULT KxReadShellFaces(IUnknown* faces, std::vector<MIxFACE>& read);

// The values of a shell: in memory, as a client fills them before the shell is made, or those of a
// shell that is there, read at each call and sent to the host at each change.
class CKxShellDefinition final : public KxAutomation<XObjectSupport, ShellDefinition> {
 public:
  // In memory, for the owner's document.
  explicit CKxShellDefinition(KxObject& owner);
  // Of the shell.
  explicit CKxShellDefinition(CKxShellFeature& shell);
  ~CKxShellDefinition() override;

  LONG TypeCode() const override { return kShellDefinitionObject; }

  bool IsTransient() const { return transient_; }
  // The values of a definition in memory, as the host takes them: all but the bodies. A thickness
  // left out keeps what `record` holds.
  HRESULT MakeRecord(KxShellRecord& record);
  // Those in memory; null for a shell's.
  ObjectCollection* StoredBodies() const { return bodies_; }

  KX_MEMBERS(ShellDefinition);

  // For the definition's face sets.
  CKxShellFeature& Shell() const;
  // The shell's feature and its creator, for a change of a shell's definition.
  HRESULT BeginEdit(RDxFeature*& feature, IKxFeatureCreator*& creator) const;
  // The position among the shell's face sets of the one made as `override`, counted from 0.
  HRESULT FindOverride(RDxNodeId override, std::size_t& index,
                       RDxThicknessOverride** found = nullptr) const;
  HRESULT ListFaces(const RDxFaceSet& set, FaceCollection** faces);
  // Takes a face set in memory out of the definition, when it is in.
  void RemoveFaceSet(const CKxShellThicknessFaceSet& set);

 private:
  HRESULT GetShellFeature(RDxFeature*& feature) const;
  HRESULT ReadCode(RDxStateSlot<int> slot, const LONG* codes, std::size_t count, LONG& code) const;
  HRESULT ReadDirection(LONG& direction) const;
  HRESULT ReadMethod(LONG& method) const;
  HRESULT ReadApproximationType(LONG& type) const;
  HRESULT ReadAutoTolerance(bool& automatic) const;
  HRESULT ListOverrides(std::vector<RDxThicknessOverride*>& overrides) const;
  HRESULT GatherBodies(IUnknown* collection, REFIID kind, std::vector<RSeFatTransactedRef>& bodies);

  const bool transient_;
  // In memory.
  CComVariant thickness_;
  LONG direction_ = kInsideShellDirection;
  LONG method_ = kShellMethod1;
  CComPtr<FaceCollection> inputFaces_;
  CComPtr<ObjectCollection> bodies_;
  LONG approximationType_ = kOffsetApproximationType2;
  bool autoTolerance_ = true;
  double tolerance_ = 0.1;
  // In the order they were added, under the number of each addition.
  KxCache<std::size_t, CKxShellThicknessFaceSet, KxKeep::kWhileOwnerLives> faceSets_;
  std::size_t added_ = 0;
  // Of a shell, under the node id of each face set's override.
  KxCache<RDxNodeId, CKxShellThicknessFaceSet, KxKeep::kWhileOwnerLives> overrides_;

  friend class CKxShellFeatures;
  friend class CKxShellFeature;
};

// Faces of a shell with a thickness of their own: in memory, or one of a shell that is there.
class CKxShellThicknessFaceSet final : public KxAutomation<XObjectSupport, ShellThicknessFaceSet> {
 public:
  // In memory, the definition's addition numbered `key`; its thickness is left out until given.
  CKxShellThicknessFaceSet(CKxShellDefinition& definition, std::size_t key, FaceCollection* faces);
  // Of the shell's override.
  CKxShellThicknessFaceSet(CKxShellDefinition& definition, RDxNodeId override);

  LONG TypeCode() const override { return kShellThicknessFaceSetObject; }

  bool IsTransient() const { return transient_; }
  FaceCollection* StoredFaces() const { return faces_; }
  const VARIANT& StoredThickness() const { return thickness_; }

  HRESULT GetObject(KxObjectHandle* result) override;

  KX_MEMBERS(ShellThicknessFaceSet);

 private:
  CKxShellDefinition& Definition() const;
  HRESULT Find(std::size_t& index, RDxThicknessOverride*& found) const;

  const bool transient_;
  CComPtr<FaceCollection> faces_;
  CComVariant thickness_;
  // The number of its addition in memory; else the node id of the shell's override.
  const std::size_t key_;

  friend class CKxShellDefinition;
};
