#pragma once

#include "core/automation.h"
#include "core/serve.h"
#include "dsgmodel/features/sheetmetal/fold.h"
#include "dsgmodel/sketch/occ_geom.h"
#include "featsvc/sheetmetal/fold_operations.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/options/bend_options.h"
#include "features/sheetmetal/unfold_choice.h"
#include "idl/features/sheetmetal/fold.h"
#include "idl/features/sheetmetal/fold_serve.h"
#include "idl/sketch/lines.h"
#include "objstore/ref.h"

class CKxFoldFeature;

// A fold that a client describes before adding it: a line of a sketch, an angle and the rest. It
// holds its values; nothing of the model is made until the collection adds it, and it can serve
// several adds or redefinitions.
class CKxTransientFoldDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, FoldDefinition> {
 public:
  CKxTransientFoldDefinition(CSheetMetalPvtFactory& owner, const RDxSketchOccGeom& line,
                             const KxFeatureValue& angle);

  // Its bend options with a fold's relief shape and transition, the part's unfold method and the
  // style's bend radius. A step that fails leaves the later values empty; its failure is returned,
  // though a new definition reports only exhausted memory (KxOnlyExhaustion).
  HRESULT TakeDefaults();

  LONG TypeCode() const override { return kFoldDefinitionObject; }

  // The values for the host; E_FAIL once the line or the unfold method is gone, or without one,
  // or without bend options.
  HRESULT GetValues(KxFoldValues& values);

  // For a copy of a fold of the model.
  void SetValues(const KxFoldValues& values);
  // Null when memory is exhausted.
  CKxTransientBendOptions* HeldBendOptions();

  KX_MEMBERS(FoldDefinition);

 private:
  void SetUnfoldStyle(MBxSheetMetalUnfoldStyle* style);

  KxFeatureValue angle_;
  KxFeatureValue bendRadius_;
  RDxSketchOccGeom line_;
  LONG foldType_ = kFirstFoldType;
  bool firstOption_ = true;
  bool secondOption_ = true;
  KxTransientUnfoldChoice unfold_;
  KxHeldBendOptions bendOptions_;
};

// The definition of a fold of the model: it reads the fold's states, and edits them through the
// sheet-metal feature service, one transaction for each member.
class CKxFoldDefinition final
    : public KxServe<FoldDefinition, CKxSheetMetalFeatureDefinitionBase,
                     KxAutomation<CKxSheetMetalFeatureDefinitionBase, FoldDefinition>> {
  using Served = KxServe<FoldDefinition, CKxSheetMetalFeatureDefinitionBase,
                         KxAutomation<CKxSheetMetalFeatureDefinitionBase, FoldDefinition>>;

 public:
  explicit CKxFoldDefinition(CKxFoldFeature& feature);

  LONG TypeCode() const override { return kFoldDefinitionObject; }

  HRESULT GetUnfoldStyleState(const MBxUnfoldStyleState*& state) override;

  HRESULT get_FoldAngle(VARIANT* angle) override;
  HRESULT get_FoldLine(SketchLine** line) override;
  HRESULT get_FoldType(FoldTypeEnum* type) override;
  HRESULT get_BendOptions(BendOptions** options) override;
  HRESULT get_BendRadius(VARIANT* radius) override;
  HRESULT get_FirstFoldOption(VARIANT_BOOL* value) override;
  HRESULT get_SecondFoldOption(VARIANT_BOOL* value) override;
  HRESULT put_FoldAngle(VARIANT angle) override;
  HRESULT put_FoldLine(IDispatch* line) override;
  HRESULT put_FoldType(FoldTypeEnum type) override;
  HRESULT put_BendOptions(BendOptions* options) override;
  HRESULT put_BendRadius(VARIANT radius) override;
  HRESULT put_FirstFoldOption(VARIANT_BOOL value) override;
  HRESULT put_SecondFoldOption(VARIANT_BOOL value) override;
  HRESULT put_UnfoldMethod(UnfoldMethod* method) override;
  HRESULT Copy(FoldDefinition** copy) override;
  HRESULT put_HasUnfoldMethod(VARIANT_BOOL value) override;

 private:
  // The fold that is there; E_FAIL once it is gone.
  HRESULT GetFold(const RDxFeature*& fold) const;
  // The first line of an edit: the fold and the host's family of fold edits.
  HRESULT BeginEdit(RDxFeature*& fold, IKxFoldOperations*& operations) const;
  HRESULT GetParameter(RDxStateSlot<RDxReal> slot, VARIANT* result);

  KxLiveBendOptions bendOptions_;
  // What the last question about the unfold method found.
  MBxUnfoldStyleState unfoldState_;
};

// The line of a client's sketch line: E_FAIL for an object that is no automation object or that
// stands for nothing, E_INVALIDARG for another kind of object, which says why of `argument`.
HRESULT KxReadFoldLine(IUnknown* object, RDxIGeometry2& line, std::wstring_view argument);
