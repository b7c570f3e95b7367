#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "featsvc/sheetmetal/option_operations.h"
#include "idl/features/sheetmetal/options.h"

class CKxSheetMetalFeatureDefinitionBase;
class CKxSheetMetalTransientDefinitionBase;
class CKxTransientBendOptions;
class CSheetMetalPvtFactory;
class MBxBendReliefState;
class MBxTransitionState;

// The bend options of a feature of the model: they read the feature's relief and transition
// states. They are changed by giving the definition options of the client's own.
class CKxBendOptions final : public KxAutomation<XObjectSupport, BendOptions> {
 public:
  // Those of a corner seam have no relief.
  explicit CKxBendOptions(CKxSheetMetalFeatureDefinitionBase& owner, bool ofCorner = false);

  LONG TypeCode() const override { return kBendOptionsObject; }

  KX_MEMBERS(BendOptions);

  // Writes the feature's values into options of a client's definition, all or nothing.
  HRESULT CopyToTransient(CKxTransientBendOptions& target);

 private:
  CKxSheetMetalFeatureDefinitionBase& Owner() const;
  // The feature whose states hold the options: the bend, for the plate of a flange.
  HRESULT GetOptionFeature(const RDxFeature*& feature) const;
  // Null for a feature that has none.
  HRESULT GetTransitionState(const MBxTransitionState*& state) const;
  // E_FAIL for a feature that has none.
  HRESULT GetBendReliefState(const MBxBendReliefState*& state) const;
  HRESULT GetTransitionRadius(RDxReal*& radius) const;

  bool ofCorner_;
};

// The bend options of a client's definition, or a copy of its own: plain values, which the
// definition's feature takes when it is made or redefined.
class CKxTransientBendOptions final : public KxAutomation<XObjectSupport, BendOptions> {
 public:
  // Those of a definition, which owns them; those of a corner seam's have no relief.
  explicit CKxTransientBendOptions(CKxSheetMetalTransientDefinitionBase& definition,
                                   bool ofCorner = false);
  // A copy of its own, which the document's sheet-metal private factory owns.
  explicit CKxTransientBendOptions(CSheetMetalPvtFactory& factory);

  LONG TypeCode() const override { return kBendOptionsObject; }

  KX_MEMBERS(BendOptions);

  // The failure of taking the style's values, which only a lack of memory gives.
  HRESULT GetDefaultsResult() const { return defaults_; }
  // Whether they belong to a corner seam, or were copied from one.
  bool IsCornerOptions() const { return ofCorner_ || values_.copiedFromCorner; }
  // The values for the host, as stored.
  const KxBendOptionValues& GetValues() const { return values_.host; }
  // Takes the values of other options; the owner stays.
  void Assign(const CKxTransientBendOptions& source) { values_ = source.values_; }
  void SetAll(const KxBendOptionValues& values, bool copiedFromCorner) {
    values_ = {values, copiedFromCorner};
  }

 private:
  struct Values {
    KxBendOptionValues host;
    bool copiedFromCorner = false;
  };

  void ApplyStyleDefaults();
  HRESULT ReadLength(const VARIANT& value, KxFeatureValue& length) const;
  // Both sizes of the relief above zero, and a round relief no wider than twice its depth.
  HRESULT CheckRelief(double width, double depth) const;

  CSheetMetalPvtFactory& sheetMetal_;
  CKxSheetMetalTransientDefinitionBase* definition_ = nullptr;
  bool ofCorner_ = false;
  Values values_;
  HRESULT defaults_ = S_OK;
};

// The client's options behind an object; null for any other object.
CKxTransientBendOptions* KxTransientBendOptionsOf(IUnknown* object);

// `failure` for bend or corner options that are not a client's: those that a definition of a
// feature of the model hands out are none. Names the argument that the member is about.
HRESULT KxRefuseOtherOptions(HRESULT failure);

// How a definition of a feature of the model hands out its bend options, made on first use.
class KxLiveBendOptions {
 public:
  HRESULT HandOut(CKxSheetMetalFeatureDefinitionBase& owner, BendOptions** result,
                  bool ofCorner = false);
  // Into the options of the copy that the definition makes of itself.
  HRESULT CopyTo(CKxSheetMetalFeatureDefinitionBase& owner, CKxTransientBendOptions& target,
                 bool ofCorner = false);
  // Gives the feature of the definition the values of a client's own options, in one
  // transaction: E_INVALIDARG for null, E_FAIL for other options or without the feature.
  static HRESULT Apply(const CKxSheetMetalFeatureDefinitionBase& owner, BendOptions* options);

 private:
  CComPtr<CKxBendOptions> Get(CKxSheetMetalFeatureDefinitionBase& owner, bool ofCorner);

  KxChild<CKxBendOptions> options_;
};

// How a client's definition keeps its bend options, with the style's defaults. Its create method
// makes them at once, after the definition is made: not from the definition's constructor, while
// its count holds nothing yet. Members made later make them when they are missing.
class KxHeldBendOptions {
 public:
  // Null when memory is exhausted.
  CKxTransientBendOptions* Get(CKxSheetMetalTransientDefinitionBase& definition,
                               bool ofCorner = false);
  HRESULT HandOut(CKxSheetMetalTransientDefinitionBase& definition, BendOptions** result,
                  bool ofCorner = false);
  // Copies the values of the client's options: E_INVALIDARG for null, E_FAIL for other objects.
  HRESULT Assign(CKxSheetMetalTransientDefinitionBase& definition, BendOptions* options,
                 bool ofCorner = false);

 private:
  KxChild<CKxTransientBendOptions> options_;
};
