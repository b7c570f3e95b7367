#pragma once

#include "core/automation.h"
#include "core/serve.h"
#include "featsvc/sheetmetal/bend_operations.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/options/bend_options.h"
#include "idl/features/sheetmetal/bend_feature.h"
#include "idl/features/sheetmetal/bend_feature_serve.h"
#include "objstore/ref.h"

// A bend that a client describes before adding it, or the bend of a face that a client describes.
// It holds its values; nothing of the model is made until a collection adds it.
class CKxTransientBendDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, BendDefinition> {
 public:
  // One of its own, or the bend of a client's face definition.
  explicit CKxTransientBendDefinition(CSheetMetalPvtFactory& owner);
  explicit CKxTransientBendDefinition(CKxSheetMetalTransientDefinitionBase* face);

  LONG TypeCode() const override { return kBendDefinitionObject; }

  // The values for the host; E_FAIL once its unfold method is gone, and the failure of reading its
  // edges. The options are made here when they are missing.
  HRESULT GetValues(KxBendValues& values);
  // What `Copy` of a bend of the model writes, all at once.
  void SetAll(const KxFeatureValue& radius, EdgeCollection* edges, bool extendAligned,
              LONG connectionType, bool fixedEdgeAsSelected, MBxSheetMetalUnfoldStyle* unfold);
  CKxTransientBendOptions* Options() { return options_.Get(*this); }
  // The failure of taking the defaults, which only a lack of memory gives; the options too.
  HRESULT GetDefaultsResult() {
    return FAILED(defaults_) ? defaults_ : Options() ? S_OK : E_OUTOFMEMORY;
  }

  KX_MEMBERS(BendDefinition);

 private:
  void ApplyDefaults();

  KxFeatureValue radius_;
  CComPtr<EdgeCollection> edges_;
  bool extendAligned_ = false;
  LONG connectionType_ = kDefaultBendConnection;
  bool fixedEdgeAsSelected_ = true;
  RSeRef<MBxSheetMetalUnfoldStyle> unfold_;
  bool hasUnfold_ = false;
  // Cleared once a client gives it an unfold method.
  bool notOverridden_ = true;
  KxHeldBendOptions options_;
  HRESULT defaults_ = S_OK;
};

// The client's bend definition behind an object; null for any other object.
CKxTransientBendDefinition* KxTransientBendDefinitionOf(IUnknown* object);
// A client's edges for a bend: each once; E_FAIL for what is no edge, or, where `linear`, for an
// edge that is not straight.
HRESULT KxReadBendEdges(IUnknown* edges, bool linear, std::vector<MIxEDGE>& result);

// The definition of a bend of the model: of a bend feature, or the bend of a face, whose
// definition is then its owner. The face's bend edits through the face.
class CKxBendDefinition final
    : public KxServe<BendDefinition, CKxSheetMetalFeatureDefinitionBase,
                     KxAutomation<CKxSheetMetalFeatureDefinitionBase, BendDefinition>> {
  using Served = KxServe<BendDefinition, CKxSheetMetalFeatureDefinitionBase,
                         KxAutomation<CKxSheetMetalFeatureDefinitionBase, BendDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kBendDefinitionObject; }

  HRESULT GetUnfoldStyleState(const MBxUnfoldStyleState*& state) override;

  HRESULT get_Edges(EdgeCollection** edges) override;
  HRESULT put_Edges(EdgeCollection* edges) override;
  HRESULT get_BendRadius(VARIANT* radius) override;
  HRESULT put_BendRadius(VARIANT radius) override;
  HRESULT get_BendExtendAligned(VARIANT_BOOL* aligned) override;
  HRESULT put_BendExtendAligned(VARIANT_BOOL aligned) override;
  HRESULT get_ConnectionType(BendConnectionTypeEnum* type) override;
  HRESULT put_ConnectionType(BendConnectionTypeEnum type) override;
  HRESULT get_FixedEdgeAsSelected(VARIANT_BOOL* selected) override;
  HRESULT put_FixedEdgeAsSelected(VARIANT_BOOL selected) override;
  HRESULT get_BendOptions(BendOptions** options) override;
  HRESULT put_BendOptions(BendOptions* options) override;
  HRESULT put_UnfoldMethod(UnfoldMethod* method) override;
  HRESULT get_Parent(IDispatch** parent) override;
  HRESULT Copy(BendDefinition** copy) override;
  HRESULT put_HasUnfoldMethod(VARIANT_BOOL has) override;

 private:
  // The bend: the feature's own, or the face's.
  HRESULT GetBend(MBxBend*& bend) const;
  // The face whose bend it is; null for a bend of its own and for that of a flange.
  MBxFaceFeature* FaceOfBend(const MBxBend& bend) const;
  bool IsFlangeKindBend(const MBxBend& bend) const;
  // The face of its bend, and the host's bends; E_NOTIMPL for a bend of no face.
  HRESULT BeginFaceEdit(MBxFaceFeature*& face, IKxBendOperations*& bends) const;

  KxLiveBendOptions options_;
};
