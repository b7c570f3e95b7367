#pragma once

#include <string_view>

#include "core/child.h"
#include "core/serve.h"
#include "featsvc/sheetmetal/flange_operations.h"
#include "features/sheetmetal/flange/flange_definition.h"
#include "features/sheetmetal/flange_definition_base.h"
#include "features/sheetmetal/options/bend_options.h"
#include "features/sheetmetal/options/corner_options.h"
#include "idl/features/sheetmetal/flange_definition.h"
#include "idl/features/sheetmetal/flange_definition_serve.h"

// The definition of a flange of the model: every getter reads the flange's plate, profile and
// bend, and every setter edits the flange at once through the sheet-metal feature service, one
// transaction each.
class CKxFlangeDefinition final
    : public KxServe<FlangeDefinition, CKxFlangeDefinitionBase,
                     KxAutomation<CKxFlangeDefinitionBase, FlangeDefinition>> {
  using Served = KxServe<FlangeDefinition, CKxFlangeDefinitionBase,
                         KxAutomation<CKxFlangeDefinitionBase, FlangeDefinition>>;

 public:
  explicit CKxFlangeDefinition(CKxSheetMetalFeatureBase& feature);

  LONG TypeCode() const override { return kFlangeDefinitionObject; }

  HRESULT GetUnfoldStyleState(const MBxUnfoldStyleState*& state) override;

  HRESULT get_AutoMiter(VARIANT_BOOL* value) override;
  HRESULT put_AutoMiter(VARIANT_BOOL value) override;
  HRESULT get_BendOptions(::BendOptions** options) override;
  HRESULT put_BendOptions(::BendOptions* options) override;
  HRESULT get_BendPosition(LONG* position) override;
  HRESULT put_BendPosition(LONG position) override;
  HRESULT get_BendRadius(VARIANT* radius) override;
  HRESULT put_BendRadius(VARIANT radius) override;
  HRESULT get_CornerOptions(::CornerOptions** options) override;
  HRESULT put_CornerOptions(::CornerOptions* options) override;
  HRESULT get_Edges(EdgeCollection** edges) override;
  HRESULT put_Edges(IDispatch* edges) override;
  HRESULT get_FlangeAngle(VARIANT* angle) override;
  HRESULT put_FlangeAngle(VARIANT angle) override;
  HRESULT get_HeightExtent(PartFeatureExtent** extent) override;
  HRESULT get_HeightExtentType(LONG* type) override;
  HRESULT get_GapSize(VARIANT* size) override;
  HRESULT put_GapSize(VARIANT size) override;
  HRESULT put_UnfoldMethod(UnfoldMethod* method) override;
  HRESULT get_WidthExtent(PartFeatureExtent** extent) override;
  HRESULT get_WidthExtentType(LONG* type) override;
  HRESULT Copy(FlangeDefinition** copy) override;
  HRESULT SetCenteredWidthExtentOfEdge(IDispatch* edge, VARIANT width) override;
  HRESULT SetDistanceHeightExtent(VARIANT height, LONG direction, LONG measure) override;
  HRESULT SetEdgeWidthExtentOfEdge(IDispatch* edge) override;
  HRESULT SetFromToWidthExtentOfEdge(IDispatch* edge, IDispatch* from, IDispatch* to) override;
  HRESULT SetLegacyDistanceHeightExtent(VARIANT height, LONG direction, LONG measure) override;
  HRESULT SetOffsetWidthExtentOfEdge(IDispatch* edge, IDispatch* firstReference,
                                     VARIANT firstOffset, IDispatch* secondReference,
                                     VARIANT secondOffset) override;
  HRESULT SetToHeightExtent(IDispatch* to, VARIANT offset) override;
  HRESULT SetWidthOffsetWidthExtentOfEdge(IDispatch* edge, VARIANT width, VARIANT offset,
                                          IDispatch* reference,
                                          VARIANT_BOOL reverseDirection) override;
  HRESULT SetCenteredWidthExtent(VARIANT width) override;
  HRESULT SetEdgeWidthExtent() override;
  HRESULT SetFromToWidthExtent(IDispatch* from, IDispatch* to) override;
  HRESULT SetOffsetWidthExtent(IDispatch* firstReference, VARIANT firstOffset,
                               IDispatch* secondReference, VARIANT secondOffset) override;
  HRESULT SetWidthOffsetWidthExtent(VARIANT width, VARIANT offset, IDispatch* reference,
                                    VARIANT_BOOL reverseDirection) override;
  HRESULT GetWidthExtentOfEdge(IDispatch* edge, PartFeatureExtent** extent) override;
  HRESULT GetWidthExtentTypeOfEdge(IDispatch* edge, VARIANT_BOOL* hasOwnExtent,
                                   LONG* type) override;
  HRESULT ResetWidthExtentOfEdge(IDispatch* edge) override;
  HRESULT put_HasUnfoldMethod(VARIANT_BOOL has) override;
  HRESULT put_BendPositionReference(IDispatch* reference) override;
  HRESULT get_BendPositionReference(IDispatch** reference) override;
  HRESULT get_BendPositionSide(LONG* side) override;
  HRESULT put_BendPositionSide(LONG side) override;
  HRESULT get_BendPositionKind(LONG* kind) override;
  HRESULT put_BendPositionKind(LONG kind) override;
  HRESULT SetBendPosition(LONG kind, VARIANT angleOrReference, VARIANT side) override;
  HRESULT AddEdgeSet(IDispatch* edges, FlangeEdgeSet** set) override;
  HRESULT get_EdgeSetCount(LONG* count) override;
  HRESULT get_EdgeSet(LONG index, FlangeEdgeSet** set) override;

  // What a copy needs of the flange: its values as the model has them now.
  HRESULT ReadProfile(KxFlangeHeightData& data) const;
  HRESULT ReadBendPosition(LONG& position) const;
  HRESULT ReadHeightKind(LONG& kind) const;
  HRESULT ReadWidthKind(LONG& kind) const;
  MBxFlangePlate* Plate() const;
  MBxBend* Bend() const;

 private:
  // The first line of an edit: the plate, the flange and the host's flange operations.
  HRESULT BeginEdit(RDxFeature*& plate, MBxFlangeFeature*& flange,
                    IKxFlangeOperations*& operations) const;
  HRESULT Measure(const VARIANT& value, RDxUnitKind kind, KxFeatureValue& measure);
  // The width of a record for one of the flange's edges, or for its single edge.
  HRESULT ApplyEdgeWidth(IDispatch* edge, const WidthExtentData& record);
  template <class Write>
  HRESULT ApplyOfEdge(IDispatch* edge, Write&& write);
  template <class Write>
  HRESULT ApplySingle(Write&& write);
  HRESULT SetDistanceHeight(const VARIANT& height, LONG direction, LONG measure, bool legacy);
  // A planar face or a work plane that places the bend, given as `argument`; with
  // `stopNodeTest`, a face only while the flange is rolled back.
  HRESULT ReadBendReference(IUnknown* reference, std::wstring_view argument, bool stopNodeTest,
                            KxPlacementReference& placement) const;
  MBxCornerState* CornerState() const;
  // The values of a copy, as the model has them now.
  HRESULT ReadCopy(CKxTransientFlangeDefinition::Copied& values);
  // The references of a width of that kind placed by them; none for the other kinds.
  HRESULT ReadWidthReferences(LONG kind, CKxTransientFlangeDefinition::Copied& values);

  KxKindChild<KxObject> heightExtent_;
  KxLiveBendOptions bendOptions_;
  KxLiveCornerOptions cornerOptions_;
};
