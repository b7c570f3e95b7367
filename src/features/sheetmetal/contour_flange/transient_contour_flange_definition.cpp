/*
 * Holds the inputs of a contour flange that a client prepares, and turns them into the values that
 * the host makes a flange of. The constructor sets the mode, Complete adds the path, options,
 * defaults and first edge set, the setters change single inputs, and GetValues collects the
 * result. Two pieces of state decide how the inputs are read: distanceMode_ tells a pushed-out
 * flange from one along edges, and ExtentType names the kind of extent, though for a join along
 * edges the first edge set gives the kind. CopyFrom fills this state from the model.
 */
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/edges.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/contour_flange/contour_flange_definition.h"
#include "features/sheetmetal/contour_flange/contour_flange_feature.h"
#include "features/sheetmetal/values.h"
#include "features/swept/path/path.h"
#include "idl/collections.h"
#include "idl/features/extents.h"
#include "platform/atl/com_bstr.h"

namespace {

using Measure = KxTransientMeasure;

bool IsOffsetDirection(LONG direction) {
  return direction == kDefaultExtentDirection || direction == kReversedExtentDirection ||
         direction == kSymmetricExtentDirection;
}

}  // namespace

CKxTransientContourFlangeDefinition::CKxTransientContourFlangeDefinition(
    CSheetMetalPvtFactory& owner, EdgeCollection* edges, LONG operation,
    EdgeCollection* distanceExtentEdges)
    : KxAutomation(owner),
      bendRadius_(RDxUnitKind::kLength, {}, 0, Measure::TextNumber::kEvaluated),
      distanceExtentEdges_(distanceExtentEdges),
      gapSize_(RDxUnitKind::kLength, {}, 0, Measure::TextNumber::kEvaluated),
      distance_(RDxUnitKind::kLength, {}, 0, Measure::TextNumber::kEvaluated),
      secondDistance_(RDxUnitKind::kLength, {}, 0, Measure::TextNumber::kEvaluated),
      operation_(operation) {
  // A width at an offset runs the edge's way until a client says otherwise.
  ownWidth_.ReverseDirection = false;
  // Null edges, not the operation, choose distance mode here. ExtentType has to agree with it,
  // since get_ExtentType answers from ExtentType in that mode and SetSecondDistance demands
  // kDistanceExtent.
  if (!edges) {
    distanceMode_ = true;
    ExtentType = kDistanceExtent;
  }
}

HRESULT CKxTransientContourFlangeDefinition::Complete(IDispatch* path, EdgeCollection* edges) {
  // The path comes first, so that a wrong object is refused before any options or edge sets are
  // made.
  KX_TRY(KxSetHeldPath(Factory(), path, path_, L"path"));
  // Both option objects are asked for now, so that a lack of memory shows here; GetValues later
  // fails if either is missing.
  KX_REQUIRE(BendOptionsOf() && CornerOptionsOf(), E_OUTOFMEMORY);
  // What cannot be had of the defaults or of the first edge set is left out: only a lack of
  // memory keeps the client from the definition.
  KX_TRY(KxOnlyExhaustion(TakeDefaults()));
  if (!edges) {
    return S_OK;
  }
  CComPtr<FlangeEdgeSet> set;
  return KxOnlyExhaustion(CreateEdgeSet(edges, &set));
}

// The defaults of the part's active unfold method and style.
HRESULT CKxTransientContourFlangeDefinition::TakeDefaults() {
  CComPtr<UnfoldMethod> method;
  KX_TRY(GetActiveUnfoldMethod(method));
  unfoldStyle_ = RSeRef(KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method)));
  // Without an unfold style the bend radius and the gap keep what the constructor gave them, and
  // that counts as success.
  if (!unfoldStyle_) {
    return S_OK;
  }
  CComPtr<SheetMetalStyle> style;
  KX_TRY(GetActiveSheetMetalStyle(style));
  KX_REQUIRE(style, E_FAIL);
  CComBSTR radius;
  KX_TRY(style->get_BendRadius(&radius));
  bendRadius_.Set(std::wstring(BstrView(radius)), 0);
  // The gap starts at the style's thickness. CopyFrom falls back on a thickness too when the
  // flange's corner holds no gap.
  CComBSTR thickness;
  KX_TRY(style->get_Thickness(&thickness));
  gapSize_.Set(std::wstring(BstrView(thickness)), 0);
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::ReadLength(const VARIANT& value,
                                                        Measure& measure) const {
  return measure.Read(GetSheetMetalPvtFactory().Factory(), value);
}

HRESULT CKxTransientContourFlangeDefinition::ReadChecked(
    const VARIANT& value, std::wstring (*check)(std::optional<double>), Measure& measure) const {
  // A parameter stands by its name, so that the flange made follows it.
  Measure read = measure;
  KX_TRY(read.Read(GetSheetMetalPvtFactory().Factory(), value, KxParameterText::kName));
  // The check takes an optional number, so it also judges a value that has none.
  KX_TRY(KxRefuseFault(check(read.Number())));
  // The reading went into a copy, because the number can be judged only after Read has run; the
  // caller's measure is replaced once both steps have passed.
  measure = read;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::GetValues(KxContourFlangeValues& values) {
  // Clears what the caller's structure held, so that fields which are filled only in some cases,
  // such as the ends, the distance edges and the body style, are empty otherwise.
  values = {};
  // A definition that holds no path gives E_INVALIDARG, whereas a held path that has lost its loop
  // gives E_FAIL below.
  KX_REQUIRE(path_.path, E_INVALIDARG);
  // A path whose chain is gone is no path any more.
  values.path = path_.path->GetLoop3();
  KX_REQUIRE(values.path, E_FAIL);
  // The kind is asked through the getter and not taken from ExtentType, since along edges the
  // first edge set may have another kind than the one last written to ExtentType.
  PartFeatureExtentEnum kind = {};
  KX_TRY(get_ExtentType(&kind));
  values.extentType = kind;
  values.unfoldStyle = unfoldStyle_.get();
  values.autoMiter = autoMiter_;
  values.bendExtendAligned = bendExtendAligned_;
  values.offsetDirection = offsetDirection_;
  values.bendRadius = bendRadius_.AsFeatureValue();
  values.gapSize = gapSize_.AsFeatureValue();
  const CKxTransientBendOptions* bendOptions = bendOptions_.Get(*this);
  const CKxTransientCornerOptions* cornerOptions = cornerOptions_.Get(*this);
  KX_REQUIRE(bendOptions && cornerOptions, E_FAIL);
  values.bendOptions = bendOptions->GetValues();
  values.cornerRelief = cornerOptions->GetValues();
  KX_TRY(CollectEdgeSetRecords(values.edgeSets));
  values.operation = operation_;
  KX_TRY(bodies_.GetBodies(values.bodies));
  values.distance = distance_.AsFeatureValue();
  values.secondDistance = secondDistance_.AsFeatureValue();
  values.distanceDirection = distanceDirection_;
  values.asymmetric = asymmetric_;
  if (distanceExtentEdges_) {
    KX_TRY(KxCollectEdgeEntities(distanceExtentEdges_, values.distanceExtentEdges));
  }
  // An end is classified only when it is held. After SetToExtent `from` is null, so only `to` is
  // filled; after SetFromToExtent both are.
  if (fromEntity_) {
    KX_TRY(KxClassifyPlacementInput(fromEntity_, values.from));
  }
  if (toEntity_) {
    KX_TRY(KxClassifyPlacementInput(toEntity_, values.to));
  }
  // Only a flange pushed out of its path's plane may start a body with a style of its own.
  const bool distanceKind = kind == kDistanceExtent || kind == kToExtent || kind == kFromToExtent;
  // For the width kinds bodyStyle stays as the reset at the top left it. With kEdgeWidthExtent,
  // for example, distanceKind is false and the result is S_OK without a look at the bodies' style.
  return distanceKind ? bodies_.GetModelStyle(values.bodyStyle) : S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::get_AutoMiter(VARIANT_BOOL* value) {
  return KxGetFlag(autoMiter_, value);
}

HRESULT CKxTransientContourFlangeDefinition::put_AutoMiter(VARIANT_BOOL value) {
  autoMiter_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::get_BendOptions(BendOptions** options) {
  return bendOptions_.HandOut(*this, options);
}

HRESULT CKxTransientContourFlangeDefinition::put_BendOptions(BendOptions* options) {
  return bendOptions_.Assign(*this, options);
}

HRESULT CKxTransientContourFlangeDefinition::get_BendRadius(VARIANT* radius) {
  return bendRadius_.HandOut(radius);
}

HRESULT CKxTransientContourFlangeDefinition::put_BendRadius(VARIANT radius) {
  return ReadChecked(radius, &MBxWhyBendRadiusMakesNothing, bendRadius_);
}

HRESULT CKxTransientContourFlangeDefinition::get_CornerOptions(CornerOptions** options) {
  return cornerOptions_.HandOut(*this, options);
}

HRESULT CKxTransientContourFlangeDefinition::put_CornerOptions(CornerOptions* options) {
  return cornerOptions_.Assign(*this, options);
}

HRESULT CKxTransientContourFlangeDefinition::get_Edges(EdgeCollection** edges) {
  return GetEdges(edges);
}

HRESULT CKxTransientContourFlangeDefinition::put_Edges(IDispatch* edges) {
  return SetEdges(edges);
}

HRESULT CKxTransientContourFlangeDefinition::get_DistanceExtentEdges(EdgeCollection** edges) {
  return KxHandOutOrNull(distanceExtentEdges_, edges);
}

HRESULT CKxTransientContourFlangeDefinition::put_DistanceExtentEdges(IDispatch* edges) {
  // Needs distance mode, which the constructor sets when it gets no edges and AddEdgeSet ends.
  // Null is refused, so the edges can be replaced here but not taken away.
  KX_REQUIRE(distanceMode_, KxFailBecause(E_FAIL,
                                          L"a flange along its edges takes no "
                                          L"DistanceExtentEdges: it is not pushed out "
                                          L"of its path's plane"));
  KX_REQUIRE(edges,
             KxRefuseArgument(E_INVALIDARG, L"DistanceExtentEdges", KxArgumentFault::kNotGiven));
  CComQIPtr<EdgeCollection> collection(edges);
  KX_REQUIRE(collection, KxRefuseArgument(E_INVALIDARG, L"DistanceExtentEdges",
                                          KxArgumentFault::kWrongKind, L"an edge collection"));
  std::vector<MIxEDGE> read;
  KX_TRY(KxCollectEdgeEntities(collection, read));
  // Each edge is checked before the member changes: with three edges of which the last is curved,
  // the call fails and the collection held before stays.
  for (const MIxEDGE& edge : read) {
    KX_REQUIRE(edge.IsLinear(), KxRefuseArgument(E_FAIL, L"DistanceExtentEdges",
                                                 KxArgumentFault::kWrongKind, L"straight edges"));
  }
  distanceExtentEdges_ = collection;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::get_OffsetDirection(
    PartFeatureExtentDirectionEnum* direction) {
  return KxGetValue(static_cast<PartFeatureExtentDirectionEnum>(offsetDirection_), direction);
}

HRESULT CKxTransientContourFlangeDefinition::put_OffsetDirection(
    PartFeatureExtentDirectionEnum direction) {
  KX_REQUIRE(IsOffsetDirection(direction),
             KxRefuseArgument(E_INVALIDARG, L"OffsetDirection", KxArgumentFault::kUnknownCode));
  offsetDirection_ = direction;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::get_GapSize(VARIANT* size) {
  return gapSize_.HandOut(size);
}

HRESULT CKxTransientContourFlangeDefinition::put_GapSize(VARIANT size) {
  return ReadChecked(size, &MBxWhyCornerGapMakesNothing, gapSize_);
}

HRESULT CKxTransientContourFlangeDefinition::get_Parent(IDispatch** parent) {
  return KxGetNullObject(parent);
}

HRESULT CKxTransientContourFlangeDefinition::get_Path(IDispatch** path) {
  KX_CLEAR_OUT(path);
  if (!path_.path) {
    return S_OK;
  }
  CComPtr<Path> held;
  KX_TRY(KxGetHeldPath(path_, &held));
  *path = held.Detach();
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::put_Path(IDispatch* path) {
  return KxSetHeldPath(Factory(), path, path_, L"Path");
}

HRESULT CKxTransientContourFlangeDefinition::get_UnfoldMethod(UnfoldMethod** method) {
  KX_CLEAR_OUT(method);
  MBxSheetMetalUnfoldStyle* style = unfoldStyle_.get();
  // No unfold method is a valid state: the client gets null and success, and get_HasUnfoldMethod
  // answers false.
  if (!style) {
    return S_OK;
  }
  return GetSheetMetalPvtFactory().GetStyleObject(style, KX_IID_AND_OUT(method));
}

HRESULT CKxTransientContourFlangeDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  // Null does not give the method up; put_HasUnfoldMethod does that.
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  // Asked before KxGetInternalObject, so that an object without the support interface is refused
  // here and not looked into.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(method), E_FAIL);
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  KX_REQUIRE(style, E_FAIL);
  unfoldStyle_ = RSeRef(style);
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::get_ExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  // Two sources give the kind. Outside distance mode, any operation but a new body reports what
  // its first edge set holds; a new body, or a flange in distance mode, reports ExtentType. For
  // example, after AddEdgeSet on a join, ExtentType may still be kDistanceExtent from the
  // constructor, but the answer comes from the set.
  if (operation_ != kNewBodyOperation && !distanceMode_) {
    LONG first = 0;
    KX_TRY(GetFirstSetExtentType(&first));
    return KxGetValue(static_cast<PartFeatureExtentEnum>(first), type);
  }
  return KxGetValue(static_cast<PartFeatureExtentEnum>(ExtentType), type);
}

HRESULT CKxTransientContourFlangeDefinition::get_Extent(PartFeatureExtent** extent) {
  return KxGetNullObject(extent);
}

HRESULT CKxTransientContourFlangeDefinition::get_BendExtendAligned(VARIANT_BOOL* value) {
  return KxGetFlag(bendExtendAligned_, value);
}

HRESULT CKxTransientContourFlangeDefinition::put_BendExtendAligned(VARIANT_BOOL value) {
  bendExtendAligned_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::get_BendExtent(BendExtentTypeEnum* extent) {
  return KxGetValue(bendExtendAligned_ ? kAlignedBendExtent : kNotAlignedBendExtent, extent);
}

HRESULT CKxTransientContourFlangeDefinition::put_BendExtent(BendExtentTypeEnum extent) {
  KX_REQUIRE(distanceExtentEdges_,
             KxFailBecause(E_INVALIDARG,
                           L"BendExtent is taken once DistanceExtentEdges are given: "
                           L"the bend stands along them"));
  // BendExtent and BendExtendAligned share one flag, so a write through either shows in both. Here
  // a code other than kAlignedBendExtent counts as not aligned.
  bendExtendAligned_ = extent == kAlignedBendExtent;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::Copy(ContourFlangeDefinition** copy) {
  return KxGetNullObjectNotImplemented(copy);
}

HRESULT CKxTransientContourFlangeDefinition::SetDistanceExtent(
    VARIANT distance, PartFeatureExtentDirectionEnum direction) {
  // The length is read first, so that a value which cannot be read leaves the mode, the kind and
  // the direction as they were.
  KX_TRY(ReadLength(distance, distance_));
  distanceDirection_ = direction;
  ExtentType = kDistanceExtent;
  // One distance again: the flag drops, while the second distance stays stored and is still passed
  // on by GetValues.
  asymmetric_ = false;
  distanceMode_ = true;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::SetSecondDistance(VARIANT distance) {
  // A second distance needs a first: the kind has to be kDistanceExtent already, from the
  // constructor, SetDistanceExtent or a copy.
  KX_REQUIRE(ExtentType == kDistanceExtent, E_FAIL);
  KX_TRY(ReadLength(distance, secondDistance_));
  // The direction set with the first distance is dropped: after SetDistanceExtent with
  // kSymmetricExtentDirection, a second distance leaves kDefaultExtentDirection. Call the two in
  // this order, since SetDistanceExtent clears the asymmetric flag again.
  distanceDirection_ = kDefaultExtentDirection;
  asymmetric_ = true;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::SetToExtent(IDispatch* to) {
  KX_REQUIRE(to, KxRefuseArgument(E_INVALIDARG, L"to", KxArgumentFault::kNotGiven));
  // An end left from an earlier SetFromToExtent has to go, as GetValues passes on whichever ends
  // are held.
  fromEntity_ = nullptr;
  toEntity_ = to;
  ExtentType = kToExtent;
  asymmetric_ = false;
  distanceMode_ = true;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::SetFromToExtent(IDispatch* from, IDispatch* to) {
  // Both ends are checked before either is stored, so a refusal keeps the former pair together.
  KX_REQUIRE(from, KxRefuseArgument(E_INVALIDARG, L"from", KxArgumentFault::kNotGiven));
  KX_REQUIRE(to, KxRefuseArgument(E_INVALIDARG, L"to", KxArgumentFault::kNotGiven));
  fromEntity_ = from;
  toEntity_ = to;
  ExtentType = kFromToExtent;
  asymmetric_ = false;
  distanceMode_ = true;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::SetCenteredWidthExtent(VARIANT width) {
  // The setters of the flange's whole width share one order. Its own record is written first, so
  // that a refused argument changes neither ExtentType nor the edge sets; then the kind is set,
  // and then the Apply method carries the same arguments to the edge sets, whose records GetValues
  // collects.
  KX_TRY(KxWriteCenteredWidth(Reader(), width, ownWidth_));
  ExtentType = kCenteredWidthExtent;
  return ApplyCenteredWidthExtent(width);
}

HRESULT CKxTransientContourFlangeDefinition::SetEdgeWidthExtent() {
  KX_TRY(KxWriteEdgeWidth(ownWidth_));
  ExtentType = kEdgeWidthExtent;
  return ApplyEdgeWidthExtent();
}

HRESULT CKxTransientContourFlangeDefinition::SetFromToWidthExtent(IDispatch* from, IDispatch* to) {
  KX_REQUIRE(from, KxRefuseArgument(E_INVALIDARG, L"from", KxArgumentFault::kNotGiven));
  KX_REQUIRE(to, KxRefuseArgument(E_INVALIDARG, L"to", KxArgumentFault::kNotGiven));
  KX_TRY(KxWriteFromToWidth(from, to, ownWidth_));
  ExtentType = kFromToWidthExtent;
  return ApplyFromToWidthExtent(from, to);
}

HRESULT CKxTransientContourFlangeDefinition::SetOffsetWidthExtent(IDispatch* firstReference,
                                                                  VARIANT firstOffset,
                                                                  IDispatch* secondReference,
                                                                  VARIANT secondOffset) {
  KX_REQUIRE(firstReference,
             KxRefuseArgument(E_INVALIDARG, L"firstReference", KxArgumentFault::kNotGiven));
  KX_REQUIRE(secondReference,
             KxRefuseArgument(E_INVALIDARG, L"secondReference", KxArgumentFault::kNotGiven));
  KX_REQUIRE(GetSheetMetalPvtFactory().Factory(), E_FAIL);
  KX_TRY(KxWriteOffsetWidth(Reader(), firstReference, firstOffset, secondReference, secondOffset,
                            {}, ownWidth_));
  ExtentType = kOffsetWidthExtent;
  return ApplyOffsetWidthExtent(firstReference, firstOffset, secondReference, secondOffset);
}

HRESULT CKxTransientContourFlangeDefinition::SetWidthOffsetWidthExtent(
    VARIANT width, VARIANT offset, IDispatch* reference, VARIANT_BOOL reverseDirection) {
  KX_REQUIRE(reference, KxRefuseArgument(E_INVALIDARG, L"reference", KxArgumentFault::kNotGiven));
  KX_REQUIRE(GetSheetMetalPvtFactory().Factory(), E_FAIL);
  KX_TRY(KxWriteWidthOffsetWidth(Reader(), width, offset, reference, reverseDirection, ownWidth_));
  ExtentType = kWidthOffsetWidthExtent;
  return ApplyWidthOffsetWidthExtent(width, offset, reference, reverseDirection);
}

HRESULT CKxTransientContourFlangeDefinition::SetCenteredWidthExtentForEdge(IDispatch* edge,
                                                                           VARIANT width) {
  return SetCenteredWidthExtentOfEdge(edge, width);
}

HRESULT CKxTransientContourFlangeDefinition::SetEdgeWidthExtentForEdge(IDispatch* edge) {
  return SetEdgeWidthExtentOfEdge(edge);
}

HRESULT CKxTransientContourFlangeDefinition::SetFromToWidthExtentForEdge(IDispatch* edge,
                                                                         IDispatch* from,
                                                                         IDispatch* to) {
  return SetFromToWidthExtentOfEdge(edge, from, to);
}

HRESULT CKxTransientContourFlangeDefinition::SetOffsetWidthExtentForEdge(IDispatch* edge,
                                                                         IDispatch* firstReference,
                                                                         VARIANT firstOffset,
                                                                         IDispatch* secondReference,
                                                                         VARIANT secondOffset) {
  return SetOffsetWidthExtentOfEdge(edge, firstReference, firstOffset, secondReference,
                                    secondOffset);
}

HRESULT CKxTransientContourFlangeDefinition::SetWidthOffsetWidthExtentForEdge(
    IDispatch* edge, VARIANT width, VARIANT offset, IDispatch* reference,
    VARIANT_BOOL reverseDirection) {
  return SetWidthOffsetWidthExtentOfEdge(edge, width, offset, reference, reverseDirection);
}

HRESULT CKxTransientContourFlangeDefinition::GetExtentForEdge(IDispatch*,
                                                              PartFeatureExtent** extent) {
  return KxGetNullObjectNotImplemented(extent);
}

HRESULT CKxTransientContourFlangeDefinition::GetExtentTypeForEdge(IDispatch*,
                                                                  VARIANT_BOOL* hasOwnExtent,
                                                                  PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(hasOwnExtent);
  KX_CLEAR_OUT(type);
  return E_NOTIMPL;
}

HRESULT CKxTransientContourFlangeDefinition::get_HasUnfoldMethod(VARIANT_BOOL* value) {
  return KxGetFlag(static_cast<bool>(unfoldStyle_), value);
}

HRESULT CKxTransientContourFlangeDefinition::put_HasUnfoldMethod(VARIANT_BOOL value) {
  // Judges the value before the style is cleared; after that get_UnfoldMethod hands out null, and
  // a method comes back through put_UnfoldMethod.
  KX_TRY(KxRequireUnfoldMethodGivenUp(value));
  unfoldStyle_ = {};
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::get_Operation(FeatureOperationEnum* operation) {
  return KxGetValue(static_cast<FeatureOperationEnum>(operation_), operation);
}

HRESULT CKxTransientContourFlangeDefinition::put_Operation(FeatureOperationEnum operation) {
  // Only the code changes; distanceMode_ and ExtentType stay. It can still change the answer of
  // get_ExtentType, which reads ExtentType for kNewBodyOperation whatever the mode.
  operation_ = operation;
  return S_OK;
}

HRESULT CKxTransientContourFlangeDefinition::get_AffectedBodies(ObjectCollection** bodies) {
  return bodies_.HandOutBodies(GetSheetMetalPvtFactory().Factory(), bodies);
}

HRESULT CKxTransientContourFlangeDefinition::put_AffectedBodies(ObjectCollection* bodies) {
  return bodies_.AddBodies(GetSheetMetalPvtFactory().Factory(), bodies);
}

HRESULT CKxTransientContourFlangeDefinition::get_UseDefaultSheetMetalStyle(VARIANT_BOOL* value) {
  return bodies_.GetUseDefaultStyle(value);
}

HRESULT CKxTransientContourFlangeDefinition::put_UseDefaultSheetMetalStyle(VARIANT_BOOL value) {
  return bodies_.PutUseDefaultStyle(value, operation_);
}

HRESULT CKxTransientContourFlangeDefinition::get_SheetMetalStyle(SheetMetalStyle** style) {
  return bodies_.GetStyle(style);
}

HRESULT CKxTransientContourFlangeDefinition::put_SheetMetalStyle(SheetMetalStyle* style) {
  return bodies_.PutStyle(style, operation_);
}

HRESULT CKxTransientContourFlangeDefinition::get_SecondDistanceExtent(PartFeatureExtent** extent) {
  return KxGetNullObject(extent);
}

HRESULT CKxTransientContourFlangeDefinition::get_IsAsymmetric(VARIANT_BOOL* value) {
  // The kind is tested too, because the width setters change ExtentType without clearing
  // asymmetric_.
  return KxGetFlag(ExtentType == kDistanceExtent && asymmetric_, value);
}

HRESULT CKxTransientContourFlangeDefinition::AddEdgeSet(IDispatch* edges, FlangeEdgeSet** set) {
  KX_CLEAR_OUT(set);
  CComQIPtr<EdgeCollection> collection(edges);
  // Null edges pass, an object that is not an edge collection does not: both leave `collection`
  // null, and `!edges` tells them apart.
  KX_REQUIRE(
      collection || !edges,
      KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind, L"an edge collection"));
  // Adding a set turns a pushed-out flange into one along edges: for a join, get_IsDistanceExtent
  // now answers false, and put_DistanceExtentEdges refuses until a distance extent is set again.
  distanceMode_ = false;
  return CreateEdgeSet(collection, set);
}

HRESULT CKxTransientContourFlangeDefinition::get_EdgeSetCount(LONG* count) {
  return KxGetValue(static_cast<LONG>(EdgeSetCount()), count);
}

HRESULT CKxTransientContourFlangeDefinition::get_EdgeSet(LONG index, FlangeEdgeSet** set) {
  KX_CLEAR_OUT(set);
  // Positions count from 1. With three sets, 1 to 3 pass and become 0 to 2; a 0 must not get
  // through, since the subtraction in the unsigned type would wrap round to its largest value.
  KX_TRY(KxRequirePosition(index, EdgeSetCount(), L"index"));
  CKxTransientFlangeEdgeSet* found = EdgeSetAt(static_cast<std::size_t>(index) - 1);
  KX_REQUIRE(found, E_FAIL);
  return KxHandOut(found, set);
}

HRESULT CKxTransientContourFlangeDefinition::get_IsDistanceExtent(VARIANT_BOOL* value) {
  KX_REQUIRE(operation_ == kJoinOperation, E_FAIL);
  KX_CLEAR_OUT(value);
  return KxGetFlag(distanceMode_, value);
}

HRESULT CKxTransientContourFlangeDefinition::get_DistanceExtent(PartFeatureExtent** extent) {
  return KxGetNullObjectNotImplemented(extent);
}

HRESULT CKxTransientContourFlangeDefinition::get_DistanceExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  return E_NOTIMPL;
}

namespace {

// A parameter of the model, as a copy holds it: its expression and its value now.
HRESULT CopyParameter(CCalvoraPvtFactory& factory, const RDxReal* parameter, Measure& measure) {
  KxFeatureValue read;
  KX_TRY(KxReadParameterValue(&factory, parameter, read));
  measure.Set(std::move(read.text), read.number);
  return S_OK;
}

// The client's objects of the ends of a distance extent, as its extent object hands them out: a
// work plane or point, or the face or vertex that the end stands on.
HRESULT CopyEnds(PartFeatureExtent* extent, LONG kind, CComPtr<IDispatch>& from,
                 CComPtr<IDispatch>& to) {
  from = nullptr;
  to = nullptr;
  // An extent up to one end has no start, so `from` stays null. Any other kind is treated as
  // from-to, which holds because CopyFrom calls this for these two kinds only.
  if (kind == kToExtent) {
    const CComQIPtr<ToExtent> upTo(extent);
    KX_REQUIRE(upTo, E_FAIL);
    return upTo->get_ToEntity(&to);
  }
  const CComQIPtr<FromToExtent> between(extent);
  KX_REQUIRE(between, E_FAIL);
  KX_TRY(between->get_FromEntity(&from));
  return between->get_ToEntity(&to);
}

}  // namespace

HRESULT CKxTransientContourFlangeDefinition::CopyFrom(CKxContourFlangeDefinition& live) {
  CCalvoraPvtFactory* factory = GetSheetMetalPvtFactory().Factory();
  KX_REQUIRE(factory, E_FAIL);
  const RDxFeature* sheet = nullptr;
  KX_TRY(live.GetSheet(sheet));

  // From here to the assignments near the end each value is read into a local, so that a failed
  // read leaves this definition as it was.
  VARIANT_BOOL autoMiter = VARIANT_TRUE;
  KX_TRY(live.get_AutoMiter(&autoMiter));
  const MBxBend* bend = nullptr;
  KX_TRY(live.GetGroupBend(bend));
  // Starts as a copy of the member because CopyParameter sets only text and number; the unit kind
  // and the handling of text come from the constructor.
  Measure bendRadius = bendRadius_;
  KX_TRY(CopyParameter(*factory, bend->GetState(MBxBend::kBendRadius), bendRadius));
  PartFeatureExtentDirectionEnum offsetDirection = kReversedExtentDirection;
  live.get_OffsetDirection(&offsetDirection);
  Measure gapSize = gapSize_;
  const MBxCornerState* corner = sheet->GetState(MBxOptionSlots::kCorner);
  const RDxReal* gap = corner ? corner->GetGapSize() : nullptr;
  // A corner without a gap, or no corner state at all, takes the thickness of the user settings.
  if (!gap) {
    MBxUserSettingsAttribute* settings = nullptr;
    KX_TRY(live.GetUserSettings(settings));
    gap = settings->GetState(MBxUserSettingsAttribute::kThickness);
  }
  KX_TRY(CopyParameter(*factory, gap, gapSize));
  VARIANT_BOOL aligned = VARIANT_FALSE;
  KX_TRY(live.get_BendExtendAligned(&aligned));
  PartFeatureExtentEnum kind = kEdgeWidthExtent;
  // The result is not passed on; a kind outside the switch below ends the copy.
  live.get_ExtentType(&kind);

  MBxFlangeExtent* extent = nullptr;
  KX_TRY(live.GetContourFlangeExtent(extent));
  Measure distance = distance_;
  Measure secondDistance = secondDistance_;
  LONG distanceDirection = kReversedExtentDirection;
  bool asymmetric = false;
  CComPtr<IDispatch> from;
  CComPtr<IDispatch> to;
  // Null unless the extent is a distance extent; the cases that need one check it.
  const auto* pushed = KxMetaCast<MBxFlangeDistanceExtent>(extent);
  switch (kind) {
    case kDistanceExtent:
    case kToExtent:
    case kFromToExtent:
      KX_REQUIRE(pushed, E_FAIL);
      // The mid-plane flag is asked first and wins: with both flags set the direction is
      // symmetric, with only the reverse flag it is reversed, and with neither it is the default.
      distanceDirection = pushed->GetMidPlaneDistance()  ? kSymmetricExtentDirection
                          : pushed->GetReverseDistance() ? kReversedExtentDirection
                                                         : kDefaultExtentDirection;
      if (kind != kDistanceExtent) {
        // The ends are taken from the extent object because SetToExtent and SetFromToExtent hold
        // client objects too, and GetValues classifies them the same way.
        CComPtr<PartFeatureExtent> object;
        KX_TRY(live.get_Extent(&object));
        KX_TRY(CopyEnds(object, kind, from, to));
      }
      if (kind == kDistanceExtent) {
        KX_TRY(CopyParameter(*factory, pushed->GetDistance(), distance));
        // The presence of the second parameter is what makes the flange asymmetric; without it the
        // local keeps the former second distance.
        if (pushed->GetDistanceB()) {
          asymmetric = true;
          KX_TRY(CopyParameter(*factory, pushed->GetDistanceB(), secondDistance));
        }
      }
      break;
    case kEdgeWidthExtent:
    case kCenteredWidthExtent:
    case kWidthOffsetWidthExtent:
    case kOffsetWidthExtent:
    case kFromToWidthExtent:
      // The width along edges is the first edge set's, which the copy of the sets takes.
      break;
    default:
      return E_FAIL;
  }
  VARIANT_BOOL useDefault = VARIANT_TRUE;
  KX_TRY(live.get_UseDefaultSheetMetalStyle(&useDefault));
  CComPtr<SheetMetalStyle> bodyStyle;
  KX_TRY(live.get_SheetMetalStyle(&bodyStyle));
  FeatureOperationEnum operation = kJoinOperation;
  KX_TRY(live.get_Operation(&operation));
  bool distanceMode = true;
  // Only a join is asked which way it goes. Other operations count as pushed out, in keeping with
  // the definition that CreateContourFlangeDefinitionEx makes for a new body.
  if (operation == kJoinOperation) {
    VARIANT_BOOL pushedOut = VARIANT_FALSE;
    KX_TRY(live.get_IsDistanceExtent(&pushedOut));
    distanceMode = pushedOut != VARIANT_FALSE;
  }

  // The reads into locals have all succeeded, so the members change together from here on.
  autoMiter_ = autoMiter != VARIANT_FALSE;
  bendRadius_ = bendRadius;
  offsetDirection_ = offsetDirection;
  gapSize_ = gapSize;
  unfoldStyle_ = RSeRef(bend->GetUnfoldStyleState().GetUnfoldStyle());
  bendExtendAligned_ = aligned != VARIANT_FALSE;
  bodies_.SetStyle(useDefault != VARIANT_FALSE, bodyStyle);
  distanceDirection_ = distanceDirection;
  distance_ = distance;
  secondDistance_ = secondDistance;
  asymmetric_ = asymmetric;
  distanceMode_ = distanceMode;
  ExtentType = kind;
  fromEntity_ = from;
  toEntity_ = to;
  KX_TRY(live.LoadEdgeSets());
  KX_TRY(live.CopyEdgeSetsTo(*this));
  // The flange's own width repeats the first set's, in line with the kind that was just taken;
  // without a set it keeps its former record.
  if (EdgeSetCount() > 0 && EdgeSetAt(0)) {
    ownWidth_.CopyWidthFrom(EdgeSetAt(0)->Record());
  }
  return S_OK;
}
