#pragma once

#include <array>
#include <vector>

#include "core/automation.h"
#include "core/object_support.h"
#include "featsvc/direct/simplify_operations.h"
#include "idl/collections.h"
#include "idl/features/direct/simplify.h"
#include "objstore/ref.h"

class CKxSimplifyFeature;

// The settings of a simplification as clients give them: their codes, lengths in centimetres,
// and the bodies and faces of the lists. The removal options and lengths are by removal group.
struct KxSimplifySettings {
  static constexpr int kGroupCount = RDxPartSimplifySettings::kGroupCount;

  LONG level = kNoSimplifyOption;
  LONG type = kSimplifyEnvelopingType1;
  std::array<LONG, kGroupCount> removals{kNoSimplifyOption, kNoSimplifyOption, kNoSimplifyOption,
                                         kNoSimplifyOption, kNoSimplifyOption, kNoSimplifyOption};
  std::array<double, kGroupCount> lengths{};
  double maxDiagonal = 0;
  bool excludeBodiesBySize = false;
  bool fillInternalVoids = false;
  bool removeInternalBodies = false;
  std::vector<RSeFatTransactedRef> envelopeBodies;
  std::vector<RSeFatTransactedRef> excludedBodies;
  std::vector<RSeFatTransactedRef> preserveBodies;
  std::vector<MIxFACE> preserveFaces;
};

// Writes any client's definition, read through its members, into the host's record of the
// factory's part. The first failure is returned, and the record is then not to be used.
HRESULT KxWriteSimplifyData(CCalvoraPvtFactory* factory, SimplifyDefinition* definition,
                            PMxPartSimplifyData& record);

// What both simplify definitions are: members over whole settings, which a definition reads and
// writes as one.
class CKxSimplifyDefinitionBase : public KxAutomation<XObjectSupport, SimplifyDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kSimplifyDefinitionObject; }

  virtual HRESULT ReadSettings(KxSimplifySettings& settings) = 0;

  HRESULT Copy(SimplifyDefinition** copy) override;
  HRESULT get_EnvelopingLevel(LONG* level) override;
  HRESULT put_EnvelopingLevel(LONG level) override;
  HRESULT get_EnvelopeBodies(ObjectCollection** bodies) override;
  HRESULT put_EnvelopeBodies(ObjectCollection* bodies) override;
  HRESULT get_EnvelopingType(LONG* type) override;
  HRESULT put_EnvelopingType(LONG type) override;
  HRESULT get_ExcludeBodiesBySize(VARIANT_BOOL* exclude) override;
  HRESULT put_ExcludeBodiesBySize(VARIANT_BOOL exclude) override;
  HRESULT get_MaxDiagonal(double* length) override;
  HRESULT put_MaxDiagonal(double length) override;
  HRESULT get_ExcludedBodies(ObjectCollection** bodies) override;
  HRESULT put_ExcludedBodies(ObjectCollection* bodies) override;
  HRESULT get_FillInternalVoids(VARIANT_BOOL* fill) override;
  HRESULT put_FillInternalVoids(VARIANT_BOOL fill) override;
  HRESULT get_RemoveInternalBodies(VARIANT_BOOL* remove) override;
  HRESULT put_RemoveInternalBodies(VARIANT_BOOL remove) override;
  HRESULT get_RemoveHoles(LONG* option) override;
  HRESULT put_RemoveHoles(LONG option) override;
  HRESULT get_MaxHoleDiameter(double* length) override;
  HRESULT put_MaxHoleDiameter(double length) override;
  HRESULT get_RemoveChamfers(LONG* option) override;
  HRESULT put_RemoveChamfers(LONG option) override;
  HRESULT get_MaxChamferDistance(double* length) override;
  HRESULT put_MaxChamferDistance(double length) override;
  HRESULT get_RemoveFillets(LONG* option) override;
  HRESULT put_RemoveFillets(LONG option) override;
  HRESULT get_MaxFilletRadius(double* length) override;
  HRESULT put_MaxFilletRadius(double length) override;
  HRESULT get_RemovePockets(LONG* option) override;
  HRESULT put_RemovePockets(LONG option) override;
  HRESULT get_MaxPocketDepth(double* length) override;
  HRESULT put_MaxPocketDepth(double length) override;
  HRESULT get_RemoveEmbosses(LONG* option) override;
  HRESULT put_RemoveEmbosses(LONG option) override;
  HRESULT get_MaxEmbossHeight(double* length) override;
  HRESULT put_MaxEmbossHeight(double length) override;
  HRESULT get_RemoveTunnels(LONG* option) override;
  HRESULT put_RemoveTunnels(LONG option) override;
  HRESULT get_PreserveFaces(ObjectCollection** faces) override;
  HRESULT put_PreserveFaces(ObjectCollection* faces) override;
  HRESULT get_PreserveBodies(ObjectCollection** bodies) override;
  HRESULT put_PreserveBodies(ObjectCollection* bodies) override;

 protected:
  // Which code a setter takes.
  enum class Code { kLevel, kType, kRemoval, kTunnels };

  // Whether the definition takes the code; the transient stores most without a test.
  virtual HRESULT AcceptCode(Code code, LONG value) = 0;
  // The settings with one of them changed. Nothing is changed where it fails.
  virtual HRESULT WriteSettings(const KxSimplifySettings& settings) = 0;
  // Where a copy in memory belongs.
  virtual KxObject& CopyOwner() = 0;

 private:
  template <class Value, class Pick>
  HRESULT Read(Value* result, Pick pick);
  template <class Field, class Value>
  HRESULT Change(Field KxSimplifySettings::*field, const Value& value);
  HRESULT SetCode(Code code, LONG KxSimplifySettings::*field, LONG value);
  HRESULT SetRemoval(int group, LONG value);
  HRESULT SetLength(int group, double value);
  HRESULT GetBodies(std::vector<RSeFatTransactedRef> KxSimplifySettings::*field,
                    ObjectCollection** result);
  HRESULT SetBodies(std::vector<RSeFatTransactedRef> KxSimplifySettings::*field,
                    ObjectCollection* bodies);
};

// Settings in memory: made by the collection or by a copy, and consumed by `Add` or by a
// simplification's `Definition`.
class CKxTransientSimplifyDefinition final : public CKxSimplifyDefinitionBase {
 public:
  using CKxSimplifyDefinitionBase::CKxSimplifyDefinitionBase;

  HRESULT ReadSettings(KxSimplifySettings& settings) override;
  HRESULT get_Parent(IDispatch** parent) override;

  KxSimplifySettings settings_;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
  HRESULT AcceptCode(Code code, LONG value) override;
  HRESULT WriteSettings(const KxSimplifySettings& settings) override;
  KxObject& CopyOwner() override { return OwnerAs<KxObject>(); }
};

// The settings of a simplification, read from the host at each call and edited through it.
class CKxSimplifyDefinition final : public CKxSimplifyDefinitionBase {
 public:
  explicit CKxSimplifyDefinition(CKxSimplifyFeature& feature);

  HRESULT ReadSettings(KxSimplifySettings& settings) override;
  HRESULT get_Parent(IDispatch** parent) override;

 protected:
  HRESULT AcceptCode(Code code, LONG value) override;
  HRESULT WriteSettings(const KxSimplifySettings& settings) override;
  KxObject& CopyOwner() override;

 private:
  CKxSimplifyFeature& Feature() const;
  // The host's record of the feature, with its part.
  HRESULT ReadRecord(PMxPartSimplifyData& record);
};
