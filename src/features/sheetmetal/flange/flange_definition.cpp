/*
 * Keeps the inputs of a sheet-metal flange while a client sets them one by one, and gathers them
 * into one KxFlangeValues on request. Start fills in defaults from the active unfold method and
 * sheet style and makes a first edge set. After that the setters store the values, and GetValues
 * resolves the stored references, with the bend position, height kind and width kind deciding
 * which of them count. Position, angle and reference depend on each other, so the order of setting
 * them matters. Edges are held in edge sets, each with its own width extent, and an index leads
 * from an edge to its set.
 */
#include "features/sheetmetal/flange/flange_definition.h"

#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "apikit/object_collection.h"
#include "apikit/variant_readers.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "features/base/body_inputs.h"
#include "features/sheetmetal/flange/bend_position.h"
#include "features/sheetmetal/values.h"
#include "features/sheetmetal/width_extent.h"
#include "idl/features/sheetmetal/styles.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// Whether the object answers the interface of a face or of a work plane.
bool IsFaceOrWorkPlane(IUnknown* object) {
  CComPtr<Face> face;
  CComPtr<WorkPlane> plane;
  // A null object is neither and gives false. The second query runs only if the first fails, and
  // the smart pointers release whatever was obtained.
  return object &&
         (SUCCEEDED(object->QueryInterface(IidOf<Face>(), reinterpret_cast<void**>(&face))) ||
          SUCCEEDED(object->QueryInterface(IidOf<WorkPlane>(), reinterpret_cast<void**>(&plane))));
}

// A null object is a reference that was not given: it leaves the cleared reference and succeeds,
// so optional references need no check at the call.
HRESULT Classify(IDispatch* object, KxPlacementReference& reference) {
  reference = {};
  return object ? KxClassifyPlacementInput(object, reference) : S_OK;
}

}  // namespace

CKxTransientFlangeDefinition::CKxTransientFlangeDefinition(CSheetMetalPvtFactory& owner,
                                                           const KxFeatureValue& angle,
                                                           const KxFeatureValue& height)
    : KxAutomation(owner), bendPosition_(0x12501), angle_(angle), height_(height) {}

// Starts at 0x12503, where the other constructor starts at 0x12501, and passes no angle or height,
// so these stay as the members' own initialization leaves them.
CKxTransientFlangeDefinition::CKxTransientFlangeDefinition(CSheetMetalPvtFactory& owner)
    : KxAutomation(owner), bendPosition_(0x12503) {}

// Kept apart from the constructors because it can fail and they return no HRESULT. Defaults come
// first, then the edge set; null edges make no set at all.
HRESULT CKxTransientFlangeDefinition::Start(EdgeCollection* edges) {
  KX_TRY(SetDefaults());
  if (edges) {
    CComPtr<FlangeEdgeSet> first;
    KX_TRY(KxOnlyExhaustion(CreateEdgeSet(edges, &first)));
  }
  return S_OK;
}

// Works down a chain in which each step needs the one before: unfold method, its style, the active
// sheet style, then radius, gap and height. Where a link is absent the function stops, and the
// later values stay as they were. A definition can therefore start without an unfold style, bend
// radius or gap size.
HRESULT CKxTransientFlangeDefinition::SetDefaults() {
  // Gets both option objects at the start, so that a failure to have either is reported here as
  // lack of memory.
  KX_REQUIRE(bendOptions_.Get(*this) && cornerOptions_.Get(*this), E_OUTOFMEMORY);
  CComPtr<UnfoldMethod> method;
  const HRESULT active = GetActiveUnfoldMethod(method);
  if (FAILED(active) || !method) {
    return KxOnlyExhaustion(active);
  }
  const CComQIPtr<_IKxObjectSupport> support(method);
  KxObjectHandle handle;
  if (support) {
    KX_TRY(KxOnlyExhaustion(support->GetObject(&handle)));
  }
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(handle.Node());
  if (!style) {
    return S_OK;
  }
  unfoldStyle_ = style;
  CComPtr<SheetMetalStyle> sheet;
  const HRESULT styled = GetActiveSheetMetalStyle(sheet);
  if (FAILED(styled) || !sheet) {
    return KxOnlyExhaustion(styled);
  }
  CComBSTR radius;
  CComBSTR thickness;
  // Both texts are read before either is stored, so a failed thickness does not leave the radius
  // changed on its own.
  HRESULT read = sheet->get_BendRadius(&radius);
  if (SUCCEEDED(read)) {
    read = sheet->get_Thickness(&thickness);
  }
  if (FAILED(read)) {
    return KxOnlyExhaustion(read);
  }
  // The style's values are kept as text with the number 0.0, so a reader of these defaults has to
  // go by the text. The gap starts as the sheet thickness. A null BSTR becomes an empty text,
  // because a std::wstring must not be built from a null pointer.
  bendRadius_ = {0.0, radius ? std::wstring(radius) : std::wstring()};
  gapSize_ = {0.0, thickness ? std::wstring(thickness) : std::wstring()};
  // A height given as a bare number has no text, and keeps its number.
  return height_.text.empty() && height_.number == 0.0 ? SetDefaultHeight() : S_OK;
}

HRESULT CKxTransientFlangeDefinition::SetDefaultHeight() {
  std::wstring text;
  // The document's length unit, as a bare number's unit: 25 of millimetres, 1 of inches.
  const CCalvoraPvtFactory* factory = GetSheetMetalPvtFactory().Factory();
  // Without a factory the document's unit is unknown. That is no failure: the height just stays
  // without a default.
  KX_REQUIRE(factory, S_OK);
  // Finds the unit by writing a known length, 2.5 cm, in document units and looking at the text
  // that comes back.
  KX_TRY(KxOnlyExhaustion(KxWriteInDocumentUnits(*factory, 2.5, RDxUnitKind::kLength, text)));
  // Millimetres are known by the exact text 25. For inches the number must lie within 1e-9 of 2.5
  // / 2.54 = 0.984251968..., so a text rounded to 0.984 would not match. The default is then a
  // round 1 in and not the converted length. With other units the height stays unset.
  if (text == L"25") {
    height_.text = L"25 mm";
  } else if (!text.empty() && std::abs(std::wcstod(text.c_str(), nullptr) - 2.5 / 2.54) < 1e-9) {
    height_.text = L"1 in";
  }
  return S_OK;
}

// Writes only to the measure passed in. Most setters pass a local one and move it into the member
// after their checks, so that a refused value leaves the former one in place.
HRESULT CKxTransientFlangeDefinition::ReadMeasure(const VARIANT& value, RDxUnitKind kind,
                                                  KxFeatureValue& measure) const {
  return ReadValue(value, kind, measure.text, measure.number);
}

// Takes over the values as they are, without the checks of the setters. The bend options, the
// corner options and the edge sets are not among them and stay as they were.
void CKxTransientFlangeDefinition::SetAll(const Copied& values) {
  angle_ = values.angle;
  height_ = values.height;
  autoMiter_ = values.autoMiter;
  bendPosition_ = values.bendPosition;
  bendRadius_ = values.bendRadius;
  gapSize_ = values.gapSize;
  unfoldStyle_ = values.unfoldStyle;
  heightKind_ = values.heightKind;
  heightDirection_ = values.heightDirection;
  heightMeasure_ = values.heightMeasure;
  toOffset_ = values.toOffset;
  toReference_ = values.toReference;
  // GetValues does not read this member: it gets the width kind as a parameter.
  ExtentType = values.extentType;
  width_ = values.width;
  centered_ = values.centered;
  reversed_ = values.reversed;
  firstOffset_ = values.firstOffset;
  secondOffset_ = values.secondOffset;
  firstReference_ = values.firstReference;
  secondReference_ = values.secondReference;
  bendReference_ = values.bendReference;
}

// Turns the stored object into a plane or a face and refuses anything else by the name
// BendPositionReference. The setter stores the object without looking at its kind, so this is
// where a wrong one is found.
HRESULT CKxTransientFlangeDefinition::ResolveBendReference(KxPlacementReference& reference) const {
  reference = {};
  const auto wrongKind = [] {
    return KxRefuseArgument(E_INVALIDARG, L"BendPositionReference", KxArgumentFault::kWrongKind,
                            L"a face or work plane");
  };
  KX_REQUIRE(bendReference_,
             KxRefuseArgument(E_INVALIDARG, L"BendPositionReference", KxArgumentFault::kNotGiven));
  // Queried only to learn whether the object answers the interface at all; the pointer is not used
  // afterwards.
  CComPtr<_IKxObjectSupport> support;
  KX_REQUIRE(SUCCEEDED(bendReference_->QueryInterface(IidOf<_IKxObjectSupport>(),
                                                      reinterpret_cast<void**>(&support))),
             wrongKind());
  KX_TRY(KxClassifyPlacementInput(bendReference_, reference, L"BendPositionReference"));
  // A work plane, or a face.
  KX_REQUIRE(reference.plane || MIxFACE(reference.entity), wrongKind());
  // Only the plane or the face is passed on, so a point found by the classification is dropped.
  reference.point = nullptr;
  return S_OK;
}

// Builds the values from a cleared record, so fields that do not apply keep their defaults. On
// failure the record may be partly filled and must not be used. The caller chooses the width kind,
// which decides the fields set at the end.
HRESULT CKxTransientFlangeDefinition::GetValues(KxFlangeValues& values, LONG width) {
  values = {};
  values.angle = angle_;
  values.unfoldStyle = unfoldStyle_.get();
  values.autoMiter = autoMiter_;
  values.bendPosition = bendPosition_;
  // The reference is resolved only for a position that uses it. One left over from an earlier
  // position does no harm, even if it could no longer be resolved.
  if (KxIsBendPositionByReference(bendPosition_)) {
    KX_TRY(ResolveBendReference(values.bendReference));
  }
  values.bendRadius = bendRadius_;
  values.gapSize = gapSize_;
  values.heightKind = heightKind_;
  values.heightDirection = heightDirection_;
  values.height = height_;
  values.heightMeasure = heightMeasure_;
  // Offset and reference likewise count only for a height up to an object, though both members may
  // still hold something from an earlier call.
  if (heightKind_ == kToHeightExtent) {
    values.toOffset = toOffset_;
    KX_TRY(Classify(toReference_, values.toReference));
    // A plane is neither a point nor an entity: it is not passed.
    values.toReference.plane = nullptr;
  }
  const CKxTransientBendOptions* bend = bendOptions_.Get(*this);
  const CKxTransientCornerOptions* corner = cornerOptions_.Get(*this);
  KX_REQUIRE(bend && corner, E_FAIL);
  values.bendOptions = bend->GetValues();
  values.cornerRelief = corner->GetValues();
  KX_TRY(CollectEdgeSetRecords(values.edgeSets));
  CCalvoraPvtFactory* factory = GetSheetMetalPvtFactory().Factory();
  KX_REQUIRE(factory, E_FAIL);
  // The edges of each set are checked against the part of the factory before the width is filled
  // in.
  for (const FlangeWidthExtentData* set : values.edgeSets) {
    KX_TRY(KxRequireEntitiesOfPart(*factory, set->Edges, L"Edges"));
  }

  WidthExtentData& record = values.width;
  record.ExtentType = static_cast<ULONG>(width);
  switch (width) {
    case kEdgeWidthExtent:
      return S_OK;
    case kFromToWidthExtent:
      KX_TRY(Classify(firstReference_, record.Reference1));
      return Classify(secondReference_, record.Reference2);
    case kOffsetWidthExtent:
      KX_TRY(Classify(firstReference_, record.Reference1));
      record.Offset1 = firstOffset_;
      KX_TRY(Classify(secondReference_, record.Reference2));
      record.Offset2 = secondOffset_;
      return S_OK;
    // This kind is laid out from one reference, so the second reference and offset are not passed.
    case kWidthOffsetWidthExtent:
      record.Centered = false;
      record.Width = width_;
      KX_TRY(Classify(firstReference_, record.Reference1));
      record.Offset1 = firstOffset_;
      record.ReverseDirection = reversed_;
      return S_OK;
    // The direction is fixed here and reversed_ is not read, as a centered width has no side to
    // choose. Centered likewise follows from the kind and not from centered_.
    case kCenteredWidthExtent:
      record.Centered = true;
      record.Width = width_;
      record.ReverseDirection = true;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT CKxTransientFlangeDefinition::get_AutoMiter(VARIANT_BOOL* value) {
  return KxGetFlag(autoMiter_, value);
}

HRESULT CKxTransientFlangeDefinition::put_AutoMiter(VARIANT_BOOL value) {
  // Any value but zero counts as true, so a client that passes 1 instead of VARIANT_TRUE, which is
  // -1, is understood.
  autoMiter_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_BendOptions(::BendOptions** options) {
  KX_CLEAR_OUT(options);
  return bendOptions_.HandOut(*this, options);
}

HRESULT CKxTransientFlangeDefinition::put_BendOptions(::BendOptions* options) {
  // Anything but a client's own bend options is refused alike.
  KX_REQUIRE(options, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxTransientBendOptionsOf(options), KxRefuseOtherOptions(E_FAIL));
  return bendOptions_.Assign(*this, options);
}

HRESULT CKxTransientFlangeDefinition::get_BendPosition(LONG* position) {
  return KxGetValue(bendPosition_, position);
}

HRESULT CKxTransientFlangeDefinition::put_BendPosition(LONG position) {
  // Accepts the whole run of ten codes, both ends included. That takes in 0x12505 and 0x12506,
  // which cannot be reached by setting a kind and a side.
  KX_REQUIRE(position >= 0x12501 && position <= 0x1250A,
             KxRefuseArgument(E_INVALIDARG, L"BendPosition", KxArgumentFault::kUnknownCode));
  bendPosition_ = position;
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_BendRadius(VARIANT* radius) {
  return KxHandOutValue(bendRadius_, radius);
}

HRESULT CKxTransientFlangeDefinition::put_BendRadius(VARIANT radius) {
  KxFeatureValue read;
  KX_TRY(ReadMeasure(radius, RDxUnitKind::kLength, read));
  // The check sees the number that was read, and runs before the member is touched.
  KX_TRY(KxRefuseFault(MBxWhyBendRadiusMakesNothing(read.number)));
  bendRadius_ = std::move(read);
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_CornerOptions(::CornerOptions** options) {
  KX_CLEAR_OUT(options);
  return cornerOptions_.HandOut(*this, options);
}

HRESULT CKxTransientFlangeDefinition::put_CornerOptions(::CornerOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxTransientCornerOptionsOf(options), KxRefuseOtherOptions(E_FAIL));
  return cornerOptions_.Assign(*this, options);
}

HRESULT CKxTransientFlangeDefinition::get_Edges(EdgeCollection** edges) {
  return GetEdges(edges);
}

HRESULT CKxTransientFlangeDefinition::put_Edges(IDispatch* edges) {
  return SetEdges(edges);
}

HRESULT CKxTransientFlangeDefinition::get_FlangeAngle(VARIANT* angle) {
  return KxHandOutValue(angle_, angle);
}

HRESULT CKxTransientFlangeDefinition::put_FlangeAngle(VARIANT angle) {
  KxFeatureValue read;
  KX_TRY(ReadMeasure(angle, RDxUnitKind::kAngle, read));
  // The angle is judged at the present bend position, so the position has to be set first. A half
  // turn is refused at 0x12501 and accepted at 0x12507. SetBendPosition can set both in one call.
  KX_REQUIRE(KxIsFlangeAngleAllowed(bendPosition_, read.number), E_INVALIDARG);
  angle_ = std::move(read);
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_HeightExtent(PartFeatureExtent** extent) {
  // Succeeds with null: the height is described by get_HeightExtentType and not by an extent
  // object.
  KX_CLEAR_OUT(extent);
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_HeightExtentType(LONG* type) {
  return KxGetValue(heightKind_, type);
}

HRESULT CKxTransientFlangeDefinition::get_GapSize(VARIANT* size) {
  return KxHandOutValue(gapSize_, size);
}

HRESULT CKxTransientFlangeDefinition::put_GapSize(VARIANT size) {
  KxFeatureValue read;
  KX_TRY(ReadMeasure(size, RDxUnitKind::kLength, read));
  KX_TRY(KxRefuseFault(MBxWhyCornerGapMakesNothing(read.number)));
  gapSize_ = std::move(read);
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_UnfoldMethod(UnfoldMethod** method) {
  KX_CLEAR_OUT(method);
  MBxSheetMetalUnfoldStyle* style = unfoldStyle_.get();
  // Having no unfold style is a valid state, answered by null and success.
  if (!style) {
    return S_OK;
  }
  return GetSheetMetalPvtFactory().GetStyleObject(style, KX_IID_AND_OUT(method));
}

HRESULT CKxTransientFlangeDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  // An object that is an UnfoldMethod but has no unfold style behind it is refused, and the former
  // style stays.
  KX_REQUIRE(style, E_FAIL);
  unfoldStyle_ = style;
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_WidthExtent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  return E_NOTIMPL;
}

HRESULT CKxTransientFlangeDefinition::get_WidthExtentType(LONG* type) {
  return GetFirstSetExtentType(type);
}

HRESULT CKxTransientFlangeDefinition::Copy(FlangeDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

HRESULT CKxTransientFlangeDefinition::SetCenteredWidthExtentOfEdge(IDispatch* edge, VARIANT width) {
  // The class name in the call is needed: without it the function would call itself without end.
  // The same goes for the other members that pass an edge to the base.
  return CKxTransientFlangeDefinitionBase::SetCenteredWidthExtentOfEdge(edge, width);
}

// Shared by the two distance heights, which differ only in the kind they store. All four members
// are set together, after the height is read and the direction checked, so a refusal leaves the
// former height whole.
HRESULT CKxTransientFlangeDefinition::SetDistanceHeight(const VARIANT& height, LONG direction,
                                                        LONG measure, LONG kind) {
  KxFeatureValue read;
  KX_TRY(ReadMeasure(height, RDxUnitKind::kLength, read));
  KX_REQUIRE(direction == kDefaultExtentDirection || direction == kReversedExtentDirection,
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode));
  height_ = std::move(read);
  heightKind_ = kind;
  heightDirection_ = direction;
  heightMeasure_ = measure;
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::SetDistanceHeightExtent(VARIANT height, LONG direction,
                                                              LONG measure) {
  return SetDistanceHeight(height, direction, measure, kDistanceHeightExtent);
}

HRESULT CKxTransientFlangeDefinition::SetEdgeWidthExtentOfEdge(IDispatch* edge) {
  return CKxTransientFlangeDefinitionBase::SetEdgeWidthExtentOfEdge(edge);
}

HRESULT CKxTransientFlangeDefinition::SetFromToWidthExtentOfEdge(IDispatch* edge, IDispatch* from,
                                                                 IDispatch* to) {
  return CKxTransientFlangeDefinitionBase::SetFromToWidthExtentOfEdge(edge, from, to);
}

HRESULT CKxTransientFlangeDefinition::SetLegacyDistanceHeightExtent(VARIANT height, LONG direction,
                                                                    LONG measure) {
  return SetDistanceHeight(height, direction, measure, kLegacyDistanceHeightExtent);
}

HRESULT CKxTransientFlangeDefinition::SetOffsetWidthExtentOfEdge(IDispatch* edge,
                                                                 IDispatch* firstReference,
                                                                 VARIANT firstOffset,
                                                                 IDispatch* secondReference,
                                                                 VARIANT secondOffset) {
  return CKxTransientFlangeDefinitionBase::SetOffsetWidthExtentOfEdge(
      edge, firstReference, firstOffset, secondReference, secondOffset);
}

HRESULT CKxTransientFlangeDefinition::SetToHeightExtent(IDispatch* to, VARIANT offset) {
  KX_REQUIRE(to, KxRefuseArgument(E_INVALIDARG, L"to", KxArgumentFault::kNotGiven));
  heightKind_ = kToHeightExtent;
  toReference_ = to;
  KX_REQUIRE(GetSheetMetalPvtFactory().Factory(), E_FAIL);
  // A missing offset clears the one from an earlier call, which would otherwise still apply to the
  // new reference.
  if (KxIsMissing(offset)) {
    toOffset_ = {};
    return S_OK;
  }
  return ReadMeasure(offset, RDxUnitKind::kLength, toOffset_);
}

HRESULT CKxTransientFlangeDefinition::SetWidthOffsetWidthExtentOfEdge(
    IDispatch* edge, VARIANT width, VARIANT offset, IDispatch* reference,
    VARIANT_BOOL reverseDirection) {
  return CKxTransientFlangeDefinitionBase::SetWidthOffsetWidthExtentOfEdge(
      edge, width, offset, reference, reverseDirection);
}

HRESULT CKxTransientFlangeDefinition::SetCenteredWidthExtent(VARIANT width) {
  return ApplyCenteredWidthExtent(width);
}

HRESULT CKxTransientFlangeDefinition::SetEdgeWidthExtent() {
  return ApplyEdgeWidthExtent();
}

HRESULT CKxTransientFlangeDefinition::SetFromToWidthExtent(IDispatch* from, IDispatch* to) {
  return ApplyFromToWidthExtent(from, to);
}

HRESULT CKxTransientFlangeDefinition::SetOffsetWidthExtent(IDispatch* firstReference,
                                                           VARIANT firstOffset,
                                                           IDispatch* secondReference,
                                                           VARIANT secondOffset) {
  return ApplyOffsetWidthExtent(firstReference, firstOffset, secondReference, secondOffset);
}

HRESULT CKxTransientFlangeDefinition::SetWidthOffsetWidthExtent(VARIANT width, VARIANT offset,
                                                                IDispatch* reference,
                                                                VARIANT_BOOL reverseDirection) {
  return ApplyWidthOffsetWidthExtent(width, offset, reference, reverseDirection);
}

HRESULT CKxTransientFlangeDefinition::GetWidthExtentOfEdge(IDispatch*, PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  return E_NOTIMPL;
}

HRESULT CKxTransientFlangeDefinition::GetWidthExtentTypeOfEdge(IDispatch*, VARIANT_BOOL*, LONG*) {
  return E_NOTIMPL;
}

// The edge covers its whole length again: its set does, when the edge is the set's only one;
// otherwise it moves, in the sets' edges and in the index, to the first set of whole edges, or
// to a set of its own.
HRESULT CKxTransientFlangeDefinition::ResetWidthExtentOfEdge(IDispatch* edge) {
  // With sets A of edges e1 and e2 by offset and B of e3 over whole edges, resetting e1 leaves A
  // with e2 and gives B both e3 and e1. Without B, e1 gets a new set.
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  MIxEDGE internal;
  KX_TRY(GetInternalEdge(edge, internal));
  CKxTransientFlangeEdgeSet* set = FindEdgeSetOfEdge(internal);
  // An edge that belongs to no set of this definition has no width to reset.
  KX_REQUIRE(set, E_INVALIDARG);
  LONG kind = 0;
  KX_TRY(set->get_ExtentType(&kind));
  if (kind == kEdgeWidthExtent) {
    return S_OK;
  }
  // A set with no other edge can change its own extent, which avoids leaving an empty set behind.
  if (HasSingleEdge(set)) {
    return set->SetEdgeWidthExtent();
  }
  // The edge leaves both its set and the index before it is placed again, so that it never counts
  // for two sets.
  KX_TRY(set->RemoveEdge(edge));
  RemoveEdgeFromIndex(internal);
  for (std::size_t index = 0; index < EdgeSetCount(); ++index) {
    CKxTransientFlangeEdgeSet* whole = EdgeSetAt(index);
    // Passes over the set the edge has just left, as well as sets whose kind cannot be read.
    if (whole == set || FAILED(whole->get_ExtentType(&kind)) || kind != kEdgeWidthExtent) {
      continue;
    }
    CComPtr<EdgeCollection> one;
    KX_TRY(KxCreate<CKxEdgeCollection>(&one, KxObjectList{CComPtr<IUnknown>(edge)},
                                       kPlainEdgeCollection));
    // A set without a collection takes the new one as its own. Otherwise the edge joins the
    // collection already there, and only the collection of one is registered, so the set's earlier
    // edges are not registered again.
    if (!whole->EdgesObject()) {
      return whole->put_Edges(one);
    }
    KX_TRY(whole->EdgesObject()->Add(edge));
    return RegisterEdges(one, *whole);
  }
  CComPtr<FlangeEdgeSet> made;
  const HRESULT created = CreateSingleEdgeSet(edge, &made);
  return FAILED(created) ? created : S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_HasUnfoldMethod(VARIANT_BOOL* has) {
  return KxGetFlag(unfoldStyle_.get() != nullptr, has);
}

HRESULT CKxTransientFlangeDefinition::put_HasUnfoldMethod(VARIANT_BOOL has) {
  // This member can only give the unfold method up. To have one, a client sets put_UnfoldMethod.
  KX_TRY(KxRequireUnfoldMethodGivenUp(has));
  unfoldStyle_ = nullptr;
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::put_BendPositionReference(IDispatch* reference) {
  KX_REQUIRE(reference,
             KxRefuseArgument(E_INVALIDARG, L"BendPositionReference", KxArgumentFault::kNotGiven));
  // Setting a reference implies a position that uses it, so another position changes to 0x12507.
  // One already by reference is kept, and its side with it.
  if (!KxIsBendPositionByReference(bendPosition_)) {
    bendPosition_ = 0x12507;
  }
  bendReference_ = reference;
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_BendPositionReference(IDispatch** reference) {
  return KxHandOutOrNull(bendReference_, reference);
}

HRESULT CKxTransientFlangeDefinition::get_BendPositionSide(LONG* side) {
  KX_REQUIRE(side, E_INVALIDARG);
  KxSplitBendPosition(bendPosition_, nullptr, side);
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::put_BendPositionSide(LONG side) {
  KX_TRY(KxRequireBendSide(side, L"BendPositionSide"));
  LONG kind = 0;
  KxSplitBendPosition(bendPosition_, &kind, nullptr);
  // Only the side changes. Position 0x12502 splits into kind 0x1EE03, and with the second side it
  // becomes 0x12504.
  bendPosition_ = KxComposeBendPosition(kind, side);
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::get_BendPositionKind(LONG* kind) {
  KX_REQUIRE(kind, E_INVALIDARG);
  KxSplitBendPosition(bendPosition_, kind, nullptr);
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::put_BendPositionKind(LONG kind) {
  KX_TRY(KxRequireBendKind(kind, L"BendPositionKind"));
  LONG side = 0;
  KxSplitBendPosition(bendPosition_, nullptr, &side);
  // Only the kind changes. Position 0x12504 is on the second side, and with kind 0x1EE01 it
  // becomes 0x12501.
  bendPosition_ = KxComposeBendPosition(kind, side);
  return S_OK;
}

// Sets the position together with its angle or reference, so that the two are checked against each
// other and not against what was there before. Members change only after the last check, so a
// refused call leaves the definition as it was.
HRESULT CKxTransientFlangeDefinition::SetBendPosition(LONG kind, VARIANT angleOrReference,
                                                      VARIANT side) {
  KX_REQUIRE(!(kind == kBendPositionKindByReference && KxIsMissing(side)),
             KxRefuseArgument(E_INVALIDARG, L"side", KxArgumentFault::kNotGiven,
                              L"for a position by reference"));
  // The side must arrive as a VT_I4. Other integer types are refused and not converted, because
  // lVal is read directly below.
  KX_REQUIRE(KxIsMissing(side) || side.vt == VT_I4,
             KxRefuseArgument(E_INVALIDARG, L"side", KxArgumentFault::kWrongKind));
  // A missing side means the first one, so kind 0x1EE01 alone gives 0x12509. A position by
  // reference never gets here without a side.
  const LONG chosenSide = KxIsMissing(side) ? kBendFirstSide : side.lVal;
  KX_TRY(KxRequireBendKind(kind, L"kind"));
  KX_TRY(KxRequireBendSide(chosenSide, L"side"));
  const LONG code = KxComposeBendPosition(kind, chosenSide);
  if (KxIsMissing(angleOrReference)) {
    bendPosition_ = code;
    return S_OK;
  }
  if (kind != kBendPositionKindByReference) {
    KxFeatureValue angle;
    KX_TRY(ReadMeasure(angleOrReference, RDxUnitKind::kAngle, angle));
    // The angle is judged at the new code, unlike in put_FlangeAngle, which goes by the stored
    // position.
    KX_REQUIRE(KxIsFlangeAngleAllowed(code, angle.number),
               KxRefuseArgument(E_INVALIDARG, L"angleOrReference", KxArgumentFault::kOutOfRange));
    angle_ = std::move(angle);
    bendPosition_ = code;
    return S_OK;
  }
  CComVariant object;
  // Converts the variant to an object pointer, so a value that holds no object fails here. A null
  // pointer passes and is refused by the next check.
  KX_TRY(object.ChangeType(VT_DISPATCH, &angleOrReference));
  KX_REQUIRE(IsFaceOrWorkPlane(object.pdispVal),
             KxRefuseArgument(E_INVALIDARG, L"angleOrReference", KxArgumentFault::kWrongKind,
                              L"a face or work plane"));
  bendReference_ = object.pdispVal;
  bendPosition_ = code;
  return S_OK;
}

HRESULT CKxTransientFlangeDefinition::AddEdgeSet(IDispatch* edges, FlangeEdgeSet** set) {
  CComPtr<EdgeCollection> collection;
  // Null edges are allowed and make a set without edges, to be filled later. An object that is not
  // an edge collection is refused.
  if (edges) {
    KX_REQUIRE(SUCCEEDED(edges->QueryInterface(IidOf<EdgeCollection>(),
                                               reinterpret_cast<void**>(&collection))),
               E_INVALIDARG);
  }
  return CreateEdgeSet(collection, set);
}

HRESULT CKxTransientFlangeDefinition::get_EdgeSetCount(LONG* count) {
  return KxGetValue(static_cast<LONG>(EdgeSetCount()), count);
}

HRESULT CKxTransientFlangeDefinition::get_EdgeSet(LONG index, FlangeEdgeSet** set) {
  KX_CLEAR_OUT(set);
  KX_TRY(KxRequirePosition(index, EdgeSetCount(), L"index"));
  // Positions count from 1 for the client, so index 1 is the set at 0. The check above has to come
  // first: an index of 0 would turn into a huge unsigned number here.
  return KxHandOut(EdgeSetAt(static_cast<std::size_t>(index - 1)), set);
}
