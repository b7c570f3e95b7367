#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "featsvc/sheetmetal/option_operations.h"
#include "idl/features/sheetmetal/options.h"

class CKxSheetMetalFeatureDefinitionBase;
class CKxSheetMetalTransientDefinitionBase;
class CKxTransientCornerOptions;
class CSheetMetalPvtFactory;
class IKxSheetMetalFeatureService;
class MBxCornerState;

// The corner relief of a feature of the model. The plate of a flange or a contour flange keeps it
// in its corner state; any other feature, as a corner seam, in states of its own, which the host
// edits as one record. Each change is made in the model at once.
class CKxCornerOptions final : public KxAutomation<XObjectSupport, CornerOptions> {
 public:
  explicit CKxCornerOptions(CKxSheetMetalFeatureDefinitionBase& owner);

  LONG TypeCode() const override { return kCornerOptionsObject; }

  KX_MEMBERS(CornerOptions);

  // Writes the feature's values into options of a client's definition, all or nothing.
  HRESULT CopyToTransient(CKxTransientCornerOptions& target);

 private:
  // Where the relief is kept: the feature, and its corner state when it is a flange's plate.
  struct Relief {
    RDxFeature* feature = nullptr;
    const MBxCornerState* state = nullptr;
  };

  CKxSheetMetalFeatureDefinitionBase& Owner() const;
  HRESULT GetRelief(Relief& relief) const;
  HRESULT GetReliefType(const Relief& relief, LONG& type) const;
  HRESULT GetReliefSize(const Relief& relief, RDxReal*& size) const;
  // The option that an edit of a flange's relief keeps: that of the relief, or the plain one for
  // a relief without, so that a relief of any type can be left or sized.
  HRESULT GetKeptOption(const Relief& relief, LONG& option) const;
  // The first lines of an edit.
  HRESULT BeginEdit(Relief& relief, IKxSheetMetalFeatureService*& service) const;
  // The relief of a flange's plate, with the size given or kept.
  HRESULT SetFlangeRelief(IKxSheetMetalFeatureService& service, const Relief& relief,
                          const KxFeatureValue* size, LONG type, LONG option);
  // The record of a corner, changed and written back.
  template <class Change>
  HRESULT EditCornerData(IKxSheetMetalFeatureService& service, RDxFeature& feature,
                         Change&& change);
};

// The corner relief of a client's definition, or a copy of its own: plain values, which the
// definition's feature takes when it is made.
class CKxTransientCornerOptions final : public KxAutomation<XObjectSupport, CornerOptions> {
 public:
  // Those of a definition, which owns them.
  explicit CKxTransientCornerOptions(CKxSheetMetalTransientDefinitionBase& definition);
  // A copy of its own, which the document's sheet-metal private factory owns.
  explicit CKxTransientCornerOptions(CSheetMetalPvtFactory& factory);

  LONG TypeCode() const override { return kCornerOptionsObject; }

  KX_MEMBERS(CornerOptions);

  // The failure of taking the style's values, which only a lack of memory gives.
  HRESULT GetDefaultsResult() const { return defaults_; }
  // The values for the host: the option only for the types that have one, else the plain one.
  KxCornerReliefValues GetValues() const;
  // Takes the four values of other options; the owner stays.
  void AssignValues(const CKxTransientCornerOptions& source) { values_ = source.values_; }
  void SetAll(const KxCornerReliefValues& values) { values_ = values; }

 private:
  void ApplyStyleDefaults();

  CSheetMetalPvtFactory& sheetMetal_;
  CKxSheetMetalTransientDefinitionBase* definition_ = nullptr;
  KxCornerReliefValues values_{{}, kNoReliefCornerRelief, kTrimTwoBendOption};
  HRESULT defaults_ = S_OK;
};

// The client's options behind an object; null for any other object.
CKxTransientCornerOptions* KxTransientCornerOptionsOf(IUnknown* object);

// How a definition of a feature of the model hands out its corner options, made on first use.
class KxLiveCornerOptions {
 public:
  HRESULT HandOut(CKxSheetMetalFeatureDefinitionBase& owner, CornerOptions** result);
  // Into the options of the copy that the definition makes of itself.
  HRESULT CopyTo(CKxSheetMetalFeatureDefinitionBase& owner, CKxTransientCornerOptions& target);

 private:
  KxChild<CKxCornerOptions> options_;
};

// How a client's definition keeps its corner options, with the style's defaults; made as its bend
// options are (KxHeldBendOptions).
class KxHeldCornerOptions {
 public:
  // Null when memory is exhausted.
  CKxTransientCornerOptions* Get(CKxSheetMetalTransientDefinitionBase& definition);
  HRESULT HandOut(CKxSheetMetalTransientDefinitionBase& definition, CornerOptions** result);
  // Copies the values of the client's options: E_INVALIDARG for null, E_FAIL for other objects.
  HRESULT Assign(CKxSheetMetalTransientDefinitionBase& definition, CornerOptions* options);

 private:
  KxChild<CKxTransientCornerOptions> options_;
};
