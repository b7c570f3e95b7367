#pragma once

#include <optional>
#include <string>

#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/serve.h"
#include "dsgmodel/features/sheetmetal/hem.h"
#include "featsvc/sheetmetal/hem_operations.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/hem/hem_types.h"
#include "features/sheetmetal/options/bend_options.h"
#include "features/sheetmetal/unfold_choice.h"
#include "features/sheetmetal/width_extent.h"
#include "idl/collections.h"
#include "idl/features/sheetmetal/hem.h"
#include "idl/features/sheetmetal/hem_serve.h"
#include "objstore/ref.h"

class CKxHemFeature;
class CKxPartFeatureExtentBase;

// A hem that a client describes before adding it. It holds its values, and the edge collection
// that it was given; nothing of the model is made until the collection adds it, and it can serve
// several adds.
class CKxTransientHemDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, HemDefinition> {
 public:
  CKxTransientHemDefinition(CSheetMetalPvtFactory& owner, EdgeCollection* edges);

  // Its bend options, the part's unfold method, and the sizes that the style's thickness and bend
  // radius give. A step that fails leaves the later values empty; its failure is returned, though
  // a new definition reports only exhausted memory (KxOnlyExhaustion).
  HRESULT TakeDefaults();

  LONG TypeCode() const override { return kHemDefinitionObject; }

  // The values for the host, the edges read as they are now; E_FAIL once the unfold method is
  // gone, or without bend options.
  HRESULT GetValues(KxHemValues& values);
  // Null when memory is exhausted.
  CKxTransientBendOptions* HeldBendOptions() { return bendOptions_.Get(*this); }

  // For a copy of a hem of the model.
  void SetDistanceReversed(bool reversed) { distanceReversed_ = reversed; }
  void SetShape(LONG hemType, const KxHemShapeValues& shape);
  void SetUnfoldStyle(MBxSheetMetalUnfoldStyle* style);
  void SetWidth(const WidthExtentData& width) { width_.CopyWidthFrom(width); }

  KX_MEMBERS(HemDefinition);

 private:
  KxMeasureReader Reader() const;
  // Each size is read and tested before it is kept; the shape changes once both are kept.
  HRESULT SetSizes(LONG hemType, const VARIANT& first, const VARIANT& second);

  KxTransientUnfoldChoice unfold_;
  KxHeldBendOptions bendOptions_;
  bool distanceReversed_ = false;
  CComPtr<EdgeCollection> edges_;
  LONG hemType_ = kSingleHemType;
  KxFeatureValue lengthOrRadius_;
  KxFeatureValue gap_;
  KxFeatureValue angle_;
  KxFeatureValue bendRadius_;
  WidthExtentData width_;
};

// The definition of a hem of the model: it reads the hem's states, and edits them through the
// sheet-metal feature service, one transaction for each member.
class CKxHemDefinition final
    : public KxServe<HemDefinition, CKxSheetMetalFeatureDefinitionBase,
                     KxAutomation<CKxSheetMetalFeatureDefinitionBase, HemDefinition>> {
  using Served = KxServe<HemDefinition, CKxSheetMetalFeatureDefinitionBase,
                         KxAutomation<CKxSheetMetalFeatureDefinitionBase, HemDefinition>>;

 public:
  explicit CKxHemDefinition(CKxHemFeature& feature);

  LONG TypeCode() const override { return kHemDefinitionObject; }

  // The hem's shape and sizes; E_FAIL once the hem is gone.
  HRESULT GetHemProfile(std::optional<MBxHemProfile>& profile) const;
  HRESULT GetUnfoldStyleState(const MBxUnfoldStyleState*& state) override;
  HRESULT CollectWidthEdges(std::vector<MIxEDGE>& edges) const override;

  HRESULT get_BendOptions(BendOptions** options) override;
  HRESULT put_BendOptions(BendOptions* options) override;
  HRESULT SetCenteredWidthExtent(VARIANT width) override;
  HRESULT SetEdgeWidthExtent() override;
  HRESULT SetFromToWidthExtent(IDispatch* from, IDispatch* to) override;
  HRESULT SetOffsetWidthExtent(IDispatch* firstReference, VARIANT firstOffset,
                               IDispatch* secondReference, VARIANT secondOffset) override;
  HRESULT SetWidthOffsetWidthExtent(VARIANT width, VARIANT offset, IDispatch* reference,
                                    VARIANT_BOOL reverseDirection) override;
  HRESULT get_Edges(EdgeCollection** edges) override;
  HRESULT put_Edges(EdgeCollection* edges) override;
  HRESULT get_HemType(HemTypeEnum* type) override;
  HRESULT get_Definition(IDispatch** definition) override;
  HRESULT put_UnfoldMethod(UnfoldMethod* method) override;
  HRESULT get_WidthExtentType(PartFeatureExtentEnum* type) override;
  HRESULT get_WidthExtent(PartFeatureExtent** extent) override;
  HRESULT get_DistanceNotReversed(VARIANT_BOOL* value) override;
  HRESULT put_DistanceNotReversed(VARIANT_BOOL value) override;
  HRESULT Copy(HemDefinition** copy) override;
  HRESULT SetDoubleHem(VARIANT gap, VARIANT length) override;
  HRESULT SetRolledHem(VARIANT radius, VARIANT angle) override;
  HRESULT SetSingleHem(VARIANT gap, VARIANT length) override;
  HRESULT SetTeardropHem(VARIANT radius, VARIANT angle) override;
  HRESULT put_HasUnfoldMethod(VARIANT_BOOL value) override;

 private:
  // The first line of an edit: the hem and the host's family of hem edits.
  HRESULT BeginEdit(RDxFeature*& hem, IKxHemOperations*& operations) const;
  // Both sizes as the client gave them, then the shape with them.
  HRESULT SetShape(LONG hemType, const VARIANT& first, const VARIANT& second);
  // The model extent of its width, and the width code of it.
  HRESULT GetWidthExtent(MBxFlangeExtent*& extent, LONG& code) const;
  // The hem's width is the record that `write` fills, for all its edges.
  HRESULT SetWidth(const std::function<HRESULT(const KxMeasureReader&, WidthExtentData&)>& write);

  KxKindChild<CKxHemTypeDefinition> shape_;
  KxLiveBendOptions bendOptions_;
  KxCache<std::pair<RSeFatTransactedRef, LONG>, CKxPartFeatureExtentBase> extents_;
  // What the last question about the unfold method found.
  MBxUnfoldStyleState unfoldState_;
};
