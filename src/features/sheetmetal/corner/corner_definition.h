#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "featsvc/sheetmetal/corner_operations.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/options/bend_options.h"
#include "features/sheetmetal/options/corner_options.h"
#include "idl/features/sheetmetal/corner.h"
#include "idl/features/sheetmetal/corner_serve.h"
#include "sheetmodel/corners.h"

class CKxCornerFeature;

// A corner seam that a client describes before adding it. It holds its values, and its bend and
// corner options, whose defaults come from the part's active style.
class CKxTransientCornerDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, CornerDefinition> {
 public:
  CKxTransientCornerDefinition(CSheetMetalPvtFactory& owner, EdgeCollection& edges,
                               bool singleEdge);

  LONG TypeCode() const override { return kCornerDefinitionObject; }

  // Its bend and corner options with the style's defaults, and its gap, the style's thickness,
  // once its edges are read; made after the definition, and only by the one who makes it.
  // E_OUTOFMEMORY alone is a failure.
  HRESULT MakeOptions();
  // The values that a copy of a corner of the model takes, with the options left to the caller.
  void SetValues(LONG overlapType, LONG seamType, const KxFeatureValue& gap, bool extendAligned,
                 double percentOverlap);
  // Null while it has none.
  CKxTransientBendOptions* HeldBendOptions();
  CKxTransientCornerOptions* HeldCornerOptions();
  // The values for the host, as Add reads them.
  HRESULT GetValues(KxCornerValues& values);

  KX_MEMBERS(CornerDefinition);

 private:
  CComPtr<EdgeCollection> edges_;
  bool singleEdge_;
  LONG overlapType_ = kNoOverlapCorner;
  LONG seamType_ = kBothEdgesCornerSeam;
  KxFeatureValue gap_;
  bool extendAligned_ = true;
  double percentOverlap_ = 1;
  bool hasOptions_ = false;
  KxHeldBendOptions bendOptions_;
  KxHeldCornerOptions cornerOptions_;
};

// The definition of a corner seam of the model: it reads the seam's states, and edits it through
// the sheet-metal feature service, one transaction for each member.
class CKxCornerDefinition final
    : public KxServe<CornerDefinition, CKxSheetMetalFeatureDefinitionBase,
                     KxAutomation<CKxSheetMetalFeatureDefinitionBase, CornerDefinition>> {
  using Served = KxServe<CornerDefinition, CKxSheetMetalFeatureDefinitionBase,
                         KxAutomation<CKxSheetMetalFeatureDefinitionBase, CornerDefinition>>;

 public:
  explicit CKxCornerDefinition(CKxCornerFeature& feature);

  LONG TypeCode() const override { return kCornerDefinitionObject; }

  HRESULT get_GapSize(VARIANT* size) override;
  HRESULT put_GapSize(VARIANT size) override;
  HRESULT get_Edges(EdgeCollection** edges) override;
  HRESULT put_Edges(EdgeCollection* edges) override;
  HRESULT get_AllowSingleEdge(VARIANT_BOOL* allow) override;
  HRESULT put_AllowSingleEdge(VARIANT_BOOL allow) override;
  HRESULT get_OverlapType(LONG* type) override;
  HRESULT put_OverlapType(LONG type) override;
  HRESULT get_BendOptions(BendOptions** options) override;
  HRESULT put_BendOptions(BendOptions* options) override;
  HRESULT get_CornerOptions(CornerOptions** options) override;
  HRESULT put_CornerOptions(CornerOptions* options) override;
  HRESULT get_ExtendAligned(VARIANT_BOOL* extend) override;
  HRESULT put_ExtendAligned(VARIANT_BOOL extend) override;
  HRESULT get_PercentOverlap(double* overlap) override;
  HRESULT put_PercentOverlap(double overlap) override;
  HRESULT get_SeamType(LONG* type) override;
  HRESULT put_SeamType(LONG type) override;
  HRESULT Copy(CornerDefinition** copy) override;

 private:
  CKxCornerFeature& Feature() const;
  HRESULT GetCornerType(MBxCornerTypeEnum& type) const;
  // The first lines of an edit of the corner.
  HRESULT BeginEdit(RDxFeature*& corner, IKxSheetMetalFeatureService*& service) const;
  // One edit of the seam: its record read, changed and written back by the host.
  template <class Change>
  HRESULT EditRecord(Change&& change) const;

  KxLiveBendOptions bendOptions_;
  KxLiveCornerOptions cornerOptions_;
};
