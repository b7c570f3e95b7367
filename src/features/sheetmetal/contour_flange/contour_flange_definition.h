#pragma once

#include <vector>

#include "core/arguments/transient_measure.h"
#include "core/automation.h"
#include "core/serve.h"
#include "dsgmodel/features/sheetmetal/bend.h"
#include "featsvc/sheetmetal/contour_flange_operations.h"
#include "features/sheetmetal/body_choice.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/flange_definition_base.h"
#include "features/sheetmetal/options/bend_options.h"
#include "features/sheetmetal/options/corner_options.h"
#include "features/swept/path/path_loops.h"
#include "idl/features/sheetmetal/contour_flange.h"
#include "idl/features/sheetmetal/contour_flange_serve.h"
#include "objstore/ref.h"

class CKxContourFlangeDefinition;
class CKxContourFlangeFeature;

// A contour flange that a client describes before adding it, or to make one again. It holds its
// values; nothing of the model is made until the collection adds it, and it can serve several
// adds. Made without edges, it is pushed out of its path's plane (distance mode); with edges, it
// runs along them.
class CKxTransientContourFlangeDefinition final
    : public KxAutomation<CKxTransientFlangeDefinitionBase, ContourFlangeDefinition> {
 public:
  CKxTransientContourFlangeDefinition(CSheetMetalPvtFactory& owner, EdgeCollection* edges,
                                      LONG operation, EdgeCollection* distanceExtentEdges);

  LONG TypeCode() const override { return kContourFlangeDefinitionObject; }

  // What the host makes the contour flange of. The edge sets' records stay the definition's.
  HRESULT GetValues(KxContourFlangeValues& values);

  // Fills it from the definition of a contour flange of the model.
  HRESULT CopyFrom(CKxContourFlangeDefinition& live);
  // What its maker gives it at once, since its own count holds nothing while it is constructed:
  // its path (E_INVALIDARG for an object that is no path), its bend and corner options, the
  // defaults of the active unfold method and style, and its first edge set of the edges, the last
  // two where they can be had. A copy is then filled from the model.
  HRESULT Complete(IDispatch* path, EdgeCollection* edges);
  // Its bend and corner options.
  CKxTransientBendOptions* BendOptionsOf() { return bendOptions_.Get(*this); }
  CKxTransientCornerOptions* CornerOptionsOf() { return cornerOptions_.Get(*this); }

  KX_MEMBERS(ContourFlangeDefinition);

 private:
  HRESULT TakeDefaults();
  // A length that the flange's own check judges: what it cannot read, or what the check refuses,
  // leaves it.
  HRESULT ReadChecked(const VARIANT& value, std::wstring (*check)(std::optional<double>),
                      KxTransientMeasure& measure) const;
  HRESULT ReadLength(const VARIANT& value, KxTransientMeasure& measure) const;

  bool autoMiter_ = true;
  KxHeldBendOptions bendOptions_;
  KxTransientMeasure bendRadius_;
  KxHeldCornerOptions cornerOptions_;
  CComPtr<EdgeCollection> distanceExtentEdges_;
  LONG offsetDirection_ = kDefaultExtentDirection;
  KxTransientMeasure gapSize_;
  RSeRef<MBxSheetMetalUnfoldStyle> unfoldStyle_;
  KxPathLoop path_;
  bool bendExtendAligned_ = false;
  // Its affected bodies, and the style of the body that it starts.
  KxTransientBodyChoice bodies_;
  // Until a client sets a distance, it is pushed out to the side of the path's normal.
  LONG distanceDirection_ = kDefaultExtentDirection;
  KxTransientMeasure distance_;
  // Its own width, as the setters of a single edge write it; the model takes the edge sets'.
  WidthExtentData ownWidth_;
  KxTransientMeasure secondDistance_;
  bool asymmetric_ = false;
  LONG operation_;
  bool distanceMode_ = false;
  CComPtr<IDispatch> fromEntity_;
  CComPtr<IDispatch> toEntity_;
};

// The definition of a contour flange of the model: it reads the flange's sheet, and edits it
// through the sheet-metal feature service, one transaction for each member.
class CKxContourFlangeDefinition final
    : public KxServe<ContourFlangeDefinition, CKxFlangeDefinitionBase,
                     KxAutomation<CKxFlangeDefinitionBase, ContourFlangeDefinition>> {
  using Served = KxServe<ContourFlangeDefinition, CKxFlangeDefinitionBase,
                         KxAutomation<CKxFlangeDefinitionBase, ContourFlangeDefinition>>;

 public:
  explicit CKxContourFlangeDefinition(CKxContourFlangeFeature& feature);

  LONG TypeCode() const override { return kContourFlangeDefinitionObject; }

  CKxContourFlangeFeature& Feature() const;
  // The sheet that the flange generated, whose states are its inputs.
  HRESULT GetSheet(const RDxFeature*& sheet) const;
  // Its own extent: the distance extent of a pushed-out flange, else its first set's width; null
  // for one without.
  HRESULT GetContourFlangeExtent(MBxFlangeExtent*& extent) const;
  // Its corner state; null for none.
  HRESULT GetCornerState(const MBxCornerState*& corner) const;
  HRESULT GetUnfoldStyleState(const MBxUnfoldStyleState*& state) override;

  HRESULT get_AutoMiter(VARIANT_BOOL* value) override;
  HRESULT put_AutoMiter(VARIANT_BOOL value) override;
  HRESULT get_BendOptions(BendOptions** options) override;
  HRESULT put_BendOptions(BendOptions* options) override;
  HRESULT get_BendRadius(VARIANT* radius) override;
  HRESULT put_BendRadius(VARIANT radius) override;
  HRESULT get_CornerOptions(CornerOptions** options) override;
  HRESULT put_CornerOptions(CornerOptions* options) override;
  HRESULT get_Edges(EdgeCollection** edges) override;
  HRESULT put_Edges(IDispatch* edges) override;
  HRESULT get_DistanceExtentEdges(EdgeCollection** edges) override;
  HRESULT put_DistanceExtentEdges(IDispatch* edges) override;
  HRESULT get_OffsetDirection(PartFeatureExtentDirectionEnum* direction) override;
  HRESULT put_OffsetDirection(PartFeatureExtentDirectionEnum direction) override;
  HRESULT get_GapSize(VARIANT* size) override;
  HRESULT put_GapSize(VARIANT size) override;
  HRESULT get_Path(IDispatch** path) override;
  HRESULT put_Path(IDispatch* path) override;
  HRESULT put_UnfoldMethod(UnfoldMethod* method) override;
  HRESULT get_ExtentType(PartFeatureExtentEnum* type) override;
  HRESULT get_Extent(PartFeatureExtent** extent) override;
  HRESULT get_BendExtendAligned(VARIANT_BOOL* value) override;
  HRESULT put_BendExtendAligned(VARIANT_BOOL value) override;
  HRESULT get_BendExtent(BendExtentTypeEnum* extent) override;
  HRESULT put_BendExtent(BendExtentTypeEnum extent) override;
  HRESULT Copy(ContourFlangeDefinition** copy) override;
  HRESULT SetCenteredWidthExtentForEdge(IDispatch* edge, VARIANT width) override;
  HRESULT SetDistanceExtent(VARIANT distance, PartFeatureExtentDirectionEnum direction) override;
  HRESULT SetEdgeWidthExtentForEdge(IDispatch* edge) override;
  HRESULT SetFromToWidthExtentForEdge(IDispatch* edge, IDispatch* from, IDispatch* to) override;
  HRESULT SetOffsetWidthExtentForEdge(IDispatch* edge, IDispatch* firstReference,
                                      VARIANT firstOffset, IDispatch* secondReference,
                                      VARIANT secondOffset) override;
  HRESULT SetWidthOffsetWidthExtentForEdge(IDispatch* edge, VARIANT width, VARIANT offset,
                                           IDispatch* reference,
                                           VARIANT_BOOL reverseDirection) override;
  HRESULT SetCenteredWidthExtent(VARIANT width) override;
  HRESULT SetEdgeWidthExtent() override;
  HRESULT SetFromToWidthExtent(IDispatch* from, IDispatch* to) override;
  HRESULT SetOffsetWidthExtent(IDispatch* firstReference, VARIANT firstOffset,
                               IDispatch* secondReference, VARIANT secondOffset) override;
  HRESULT SetWidthOffsetWidthExtent(VARIANT width, VARIANT offset, IDispatch* reference,
                                    VARIANT_BOOL reverseDirection) override;
  HRESULT GetExtentForEdge(IDispatch* edge, PartFeatureExtent** extent) override;
  HRESULT GetExtentTypeForEdge(IDispatch* edge, VARIANT_BOOL* hasOwnExtent,
                               PartFeatureExtentEnum* type) override;
  HRESULT put_HasUnfoldMethod(VARIANT_BOOL value) override;
  HRESULT get_Operation(FeatureOperationEnum* operation) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT get_AffectedBodies(ObjectCollection** bodies) override;
  HRESULT put_AffectedBodies(ObjectCollection* bodies) override;
  HRESULT get_SecondDistanceExtent(PartFeatureExtent** extent) override;
  HRESULT SetSecondDistance(VARIANT distance) override;
  HRESULT get_IsAsymmetric(VARIANT_BOOL* value) override;
  HRESULT AddEdgeSet(IDispatch* edges, FlangeEdgeSet** set) override;
  HRESULT get_EdgeSetCount(LONG* count) override;
  HRESULT get_EdgeSet(LONG index, FlangeEdgeSet** set) override;
  HRESULT get_IsDistanceExtent(VARIANT_BOOL* value) override;
  HRESULT get_DistanceExtent(PartFeatureExtent** extent) override;
  HRESULT get_DistanceExtentType(PartFeatureExtentEnum* type) override;
  HRESULT SetFromToExtent(IDispatch* from, IDispatch* to) override;
  HRESULT SetToExtent(IDispatch* to) override;

 private:
  // The first line of an edit: the flange and the host's family of contour flange edits.
  HRESULT BeginEdit(MBxContourFlangeFeature*& flange,
                    IKxContourFlangeOperations*& operations) const;
  // The edges and ends of a pushed-out flange change only while it is rolled back.
  HRESULT CheckRolledBack() const;
  // The extent object of the flange's own extent, of the kind that it has.
  HRESULT MakeOwnExtentObject(LONG code, bool second, PartFeatureExtent** result);

  KxLiveBendOptions bendOptions_;
  KxLiveCornerOptions cornerOptions_;
};
