/*
 * Serves the definition of a contour flange that is already in the model. Getters read the
 * flange's sheet feature, its group bend or its corner state. Supported property edits call
 * BeginEdit and then an operation of the sheet-metal service, while many other members answer
 * E_NOTIMPL. Two questions steer much of the class: whether the flange joins, and whether it is in
 * distance mode. They decide which edges, extent and edge sets a client gets, and the second may
 * be asked only when the first is true.
 */
#include "features/sheetmetal/contour_flange/contour_flange_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/edges.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "dsgmodel/body.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "featsvc/sheetmetal/option_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/base/topology_listing.h"
#include "features/hub/part_features.h"
#include "features/sheetmetal/contour_flange/contour_flange_feature.h"
#include "features/sheetmetal/values.h"
#include "features/sheetmetal/width_extent.h"
#include "idl/collections.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_variant.h"

namespace {

using Sheet = MBxContourFlange;

}  // namespace

CKxContourFlangeDefinition::CKxContourFlangeDefinition(CKxContourFlangeFeature& feature)
    : Served(feature) {}

CKxContourFlangeFeature& CKxContourFlangeDefinition::Feature() const {
  // The unchecked cast rests on the constructor, which hands a CKxContourFlangeFeature to the
  // base.
  return static_cast<CKxContourFlangeFeature&>(GetFeature());
}

// The template test matters because callers go on to read the `Sheet::` slots, which belong to
// that template. The flange's own node must exist as well. `sheet` is assigned before the tests,
// so it may be used only after S_OK.
HRESULT CKxContourFlangeDefinition::GetSheet(const RDxFeature*& sheet) const {
  sheet = Feature().GetInternalFeature();
  KX_REQUIRE(sheet && sheet->GetTemplateGUID() == Sheet::g_guid, E_FAIL);
  return Feature().ContourFlangeNode() ? S_OK : E_FAIL;
}

// Called ahead of BeginEdit by the edits that change what the extent refers to:
// put_DistanceExtentEdges, SetToExtent and SetFromToExtent. Other edits, such as the offset
// direction or the unfold method, do not ask for it.
HRESULT CKxContourFlangeDefinition::CheckRolledBack() const {
  const MBxContourFlangeFeature* flange = Feature().ContourFlangeNode();
  KX_REQUIRE(flange && Feature().GetInternalFeature(), E_FAIL);
  // These edits are taken only while the end of the features stands above the flange.
  KX_REQUIRE(!RDxBrowserUtil::IsAnyNodeAboveStopNode(*flange),
             KxFailBecause(E_FAIL,
                           L"the flange's extent is edited only while the end of the "
                           L"features stands above the flange: move the end there first"));
  return S_OK;
}

// Begins no transaction here: it looks up the node to change and the operations that change it.
// Both out values are meant for use only after S_OK, since `flange` is assigned before it is
// tested.
HRESULT CKxContourFlangeDefinition::BeginEdit(MBxContourFlangeFeature*& flange,
                                              IKxContourFlangeOperations*& operations) const {
  flange = Feature().ContourFlangeNode();
  KX_REQUIRE(flange && Feature().GetInternalFeature(), E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  operations = &service->ContourFlanges();
  return S_OK;
}

HRESULT CKxContourFlangeDefinition::GetCornerState(const MBxCornerState*& corner) const {
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  // A sheet with no corner state gives a null `corner` and still S_OK. get_AutoMiter and
  // get_GapSize rely on this to fall back to their defaults, so turning null into a failure would
  // break both.
  corner = sheet->GetState(MBxOptionSlots::kCorner);
  return S_OK;
}

HRESULT CKxContourFlangeDefinition::GetUnfoldStyleState(const MBxUnfoldStyleState*& state) {
  return GetGroupBendUnfoldStyleState(state);
}

HRESULT CKxContourFlangeDefinition::get_AutoMiter(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const MBxCornerState* corner = nullptr;
  KX_TRY(GetCornerState(corner));
  // A flange with no corner state is reported as mitered automatically; the state's own flag
  // counts only when there is one.
  return KxGetFlag(!corner || corner->GetAutoMiterFlag(), value);
}

HRESULT CKxContourFlangeDefinition::put_AutoMiter(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_BendOptions(BendOptions** options) {
  return bendOptions_.HandOut(*this, options);
}

HRESULT CKxContourFlangeDefinition::put_BendOptions(BendOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, L"BendOptions", KxArgumentFault::kNotGiven));
  const CKxTransientBendOptions* given = KxTransientBendOptionsOf(options);
  // Only the options object of a client's own making is taken. The live options of a model feature
  // are another class and are refused.
  KX_REQUIRE(given, KxRefuseOtherOptions(E_FAIL));
  const MBxBend* bend = nullptr;
  KX_TRY(GetGroupBend(bend));
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  // Used here for its checks that the flange and its feature are there. The change itself goes to
  // the group bend, through the service's Options() and not through the contour flange operations.
  KX_TRY(BeginEdit(flange, operations));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  return service->Options().SetBendOptions(const_cast<MBxBend&>(*bend), given->GetValues());
}

HRESULT CKxContourFlangeDefinition::get_BendRadius(VARIANT* radius) {
  return HandOutGroupBendRadius(radius);
}

HRESULT CKxContourFlangeDefinition::put_BendRadius(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_CornerOptions(CornerOptions** options) {
  return cornerOptions_.HandOut(*this, options);
}

HRESULT CKxContourFlangeDefinition::put_CornerOptions(CornerOptions*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  // An unset mode reads as false, so a sheet without the value takes the ordinary path through
  // GetModelEdges.
  if (!sheet->GetValue(Sheet::kDistanceMode).value_or(false)) {
    return GetModelEdges(edges);
  }
  // A pushed-out flange has the edges that it follows.
  const RDxEdgeSet* set = sheet->GetState(Sheet::kDistanceExtentEdges);
  KX_REQUIRE(set, E_FAIL);
  return KxListEdgeSet(*Factory(), *set,
                       {.noneWhenEmpty = true, .occurrence = GetContextOccurrence()}, edges);
}

HRESULT CKxContourFlangeDefinition::put_Edges(IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_DistanceExtentEdges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  VARIANT_BOOL distance = VARIANT_FALSE;
  // get_IsDistanceExtent fails for a flange that does not join, so this one test refuses both that
  // flange and one outside distance mode. After it, get_Edges takes its branch for the pushed-out
  // flange.
  KX_REQUIRE(SUCCEEDED(get_IsDistanceExtent(&distance)) && distance, E_FAIL);
  return get_Edges(edges);
}

HRESULT CKxContourFlangeDefinition::put_DistanceExtentEdges(IDispatch* edges) {
  KX_REQUIRE(edges,
             KxRefuseArgument(E_INVALIDARG, L"DistanceExtentEdges", KxArgumentFault::kNotGiven));
  // The edges are read and tested for being empty before the model's state is looked at, so a bad
  // argument is reported as such even when the flange is not rolled back.
  std::vector<MIxEDGE> read;
  KX_TRY(KxCollectEdgeEntities(edges, read));
  KX_REQUIRE(!read.empty(),
             KxRefuseArgument(E_FAIL, L"DistanceExtentEdges", KxArgumentFault::kEmpty));
  KX_TRY(CheckRolledBack());
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetDistanceExtentEdges(*flange, read);
}

HRESULT CKxContourFlangeDefinition::get_OffsetDirection(PartFeatureExtentDirectionEnum* direction) {
  KX_CLEAR_OUT(direction);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  return KxGetOffsetDirection(sheet->GetValue(Sheet::kOffsetDirection), direction);
}

HRESULT CKxContourFlangeDefinition::put_OffsetDirection(PartFeatureExtentDirectionEnum direction) {
  KX_REQUIRE(KxOffsetDirectionOfCode(direction),
             KxRefuseArgument(E_INVALIDARG, L"OffsetDirection", KxArgumentFault::kUnknownCode));
  PartFeatureExtentDirectionEnum current = kReversedExtentDirection;
  get_OffsetDirection(&current);
  // Setting the direction that is already in force ends here, before BeginEdit, and so makes no
  // edit. put_BendExtent does the same with its extent.
  if (current == direction) {
    return S_OK;
  }
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetOffsetDirection(*flange, direction);
}

HRESULT CKxContourFlangeDefinition::get_GapSize(VARIANT* size) {
  KX_CLEAR_OUT(size);
  const MBxCornerState* corner = nullptr;
  KX_TRY(GetCornerState(corner));
  if (corner) {
    return KxHandOutParameter(Factory(), corner->GetGapSize(), size);
  }
  // With no corner state there is no gap parameter to give, so the thickness parameter of the user
  // settings is handed out in its place.
  MBxUserSettingsAttribute* settings = nullptr;
  KX_TRY(GetUserSettings(settings));
  return KxHandOutParameter(Factory(), settings->GetState(MBxUserSettingsAttribute::kThickness),
                            size);
}

HRESULT CKxContourFlangeDefinition::put_GapSize(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_Path(IDispatch** path) {
  KX_REQUIRE(path, E_FAIL);
  *path = {};
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const RDxPath* followed = sheet->GetState(Sheet::kPath);
  KX_REQUIRE(followed, E_FAIL);
  const RDxLoops loops = followed->GetLoops();
  // A path without loops is a failure, which also keeps `front()` from being called on an empty
  // list. Where there are several loops, the first alone is handed out, seen through the context
  // occurrence.
  KX_REQUIRE(!loops.empty(), E_FAIL);
  return Feature().Hub().GetPathObject(loops.front(), GetContextOccurrence(), KX_IID_AND_OUT(path));
}

HRESULT CKxContourFlangeDefinition::put_Path(IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  // Null does not mean "no method" here. Giving up the flange's method goes through
  // put_HasUnfoldMethod, which passes a null style to the same operation.
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  KX_REQUIRE(style, E_FAIL);
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetUnfoldStyle(*flange, style);
}

// The one place that knows where the extent is kept. In distance mode it is in the sheet's own
// slot and must be there. Otherwise GetFlangeExtent supplies it, and callers must still expect
// null after S_OK: get_ExtentType reads that as the edge width, while those that need an object
// refuse it.
HRESULT CKxContourFlangeDefinition::GetContourFlangeExtent(MBxFlangeExtent*& extent) const {
  extent = nullptr;
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  if (sheet->GetValue(Sheet::kDistanceMode).value_or(false)) {
    extent = sheet->GetState(Sheet::kDistanceExtent);
    return extent ? S_OK : E_FAIL;
  }
  return GetFlangeExtent(extent);
}

// `second` asks for the second distance of an asymmetric extent. `code` is the caller's, and is
// not compared with the model's extent here.
HRESULT CKxContourFlangeDefinition::MakeOwnExtentObject(LONG code, bool second,
                                                        PartFeatureExtent** result) {
  MBxFlangeExtent* extent = nullptr;
  KX_TRY(GetContourFlangeExtent(extent));
  KX_REQUIRE(extent, E_FAIL);
  return MakeExtentObject(*extent, code, second, result);
}

HRESULT CKxContourFlangeDefinition::get_ExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  MBxFlangeExtent* extent = nullptr;
  KX_TRY(GetContourFlangeExtent(extent));
  // Having no extent object means that the flange takes the width of its edge, so this code stands
  // unless an extent replaces it.
  LONG code = kEdgeWidthExtent;
  // A model extent that no code stands for is refused, not left unanswered.
  if (extent) {
    KX_TRY(KxWidthCodeOfExtent(*extent, code));
  }
  return KxGetValue(static_cast<PartFeatureExtentEnum>(code), type);
}

HRESULT CKxContourFlangeDefinition::get_Extent(PartFeatureExtent** extent) {
  KX_REQUIRE(extent, E_FAIL);
  *extent = {};
  PartFeatureExtentEnum kind = {};
  // Any failure of the type becomes E_FAIL here. A type alone is not enough for an object: without
  // a model extent get_ExtentType answers kEdgeWidthExtent, but MakeOwnExtentObject then fails.
  KX_REQUIRE(SUCCEEDED(get_ExtentType(&kind)), E_FAIL);
  return MakeOwnExtentObject(kind, false, extent);
}

HRESULT CKxContourFlangeDefinition::get_BendExtendAligned(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const MBxBend* bend = nullptr;
  KX_TRY(GetGroupBend(bend));
  const std::optional<bool> aligned = bend->GetValue(MBxBend::kExtendAligned);
  // The value is optional in the bend. Unset is a failure here, unlike the distance mode, where
  // unset counts as false.
  KX_REQUIRE(aligned, E_FAIL);
  return KxGetFlag(*aligned, value);
}

// The same property is edited through put_BendExtent, which takes it as one of two codes.
HRESULT CKxContourFlangeDefinition::put_BendExtendAligned(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_BendExtent(BendExtentTypeEnum* extent) {
  KX_CLEAR_OUT(extent);
  VARIANT_BOOL aligned = VARIANT_FALSE;
  // A flag that cannot be read is reported, not taken for a bend that is not extended.
  KX_TRY(get_BendExtendAligned(&aligned));
  return KxGetValue(aligned ? kAlignedBendExtent : kNotAlignedBendExtent, extent);
}

HRESULT CKxContourFlangeDefinition::put_BendExtent(BendExtentTypeEnum extent) {
  KX_REQUIRE(extent == kAlignedBendExtent || extent == kNotAlignedBendExtent,
             KxRefuseArgument(E_INVALIDARG, L"BendExtent", KxArgumentFault::kUnknownCode));
  BendExtentTypeEnum current = kAlignedBendExtent;
  get_BendExtent(&current);
  if (current == extent) {
    return S_OK;
  }
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetBendExtendAligned(*flange, extent == kAlignedBendExtent);
}

// Builds a client's definition from the live one. Path, operation and distance edges are read
// first, because the new object takes them in its constructor and in Complete. CopyFrom and the
// two sets of options then fill in the rest.
HRESULT CKxContourFlangeDefinition::Copy(ContourFlangeDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<IDispatch> path;
  KX_TRY(get_Path(&path));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  FeatureOperationEnum operation = {};
  KX_TRY(get_Operation(&operation));
  CComPtr<EdgeCollection> distanceEdges;
  // The distance mode may be asked only of a flange that joins. Without this test
  // get_IsDistanceExtent would fail, and with it the copy of every flange of another operation.
  if (operation == kJoinOperation) {
    VARIANT_BOOL distance = VARIANT_FALSE;
    KX_TRY(get_IsDistanceExtent(&distance));
    if (distance) {
      KX_TRY(get_DistanceExtentEdges(&distanceEdges));
    }
  }
  CComPtr<CKxTransientContourFlangeDefinition> made =
      KxNew<CKxTransientContourFlangeDefinition>(*sheetMetal, nullptr, operation, distanceEdges);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->Complete(path, nullptr));
  KX_TRY(made->CopyFrom(*this));
  KX_TRY(bendOptions_.CopyTo(*this, *made->BendOptionsOf()));
  KX_TRY(cornerOptions_.CopyTo(*this, *made->CornerOptionsOf()));
  // Handed out only after every step has succeeded. Until then `copy` stays cleared, and a
  // half-filled object is released with `made`.
  return KxHandOut(made, copy);
}

// This and the width and distance setters down to SetWidthOffsetWidthExtent are not offered on a
// flange of the model. The extent edits that are taken here are put_DistanceExtentEdges,
// SetToExtent and SetFromToExtent.
HRESULT CKxContourFlangeDefinition::SetCenteredWidthExtentForEdge(IDispatch*, VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetDistanceExtent(VARIANT, PartFeatureExtentDirectionEnum) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetEdgeWidthExtentForEdge(IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetFromToWidthExtentForEdge(IDispatch*, IDispatch*,
                                                                IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetOffsetWidthExtentForEdge(IDispatch*, IDispatch*, VARIANT,
                                                                IDispatch*, VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetWidthOffsetWidthExtentForEdge(IDispatch*, VARIANT, VARIANT,
                                                                     IDispatch*, VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetCenteredWidthExtent(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetEdgeWidthExtent() {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetFromToWidthExtent(IDispatch*, IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetOffsetWidthExtent(IDispatch*, VARIANT, IDispatch*, VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::SetWidthOffsetWidthExtent(VARIANT, VARIANT, IDispatch*,
                                                              VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::GetExtentForEdge(IDispatch* edge, PartFeatureExtent** extent) {
  KX_REQUIRE(extent, E_FAIL);
  *extent = {};
  VARIANT_BOOL own = VARIANT_FALSE;
  PartFeatureExtentEnum kind = {};
  // The call supplies the code for the object and checks the arguments as well. It can succeed for
  // an edge with no extent, so the model extent is looked up again below and required before an
  // object is made.
  KX_REQUIRE(SUCCEEDED(GetExtentTypeForEdge(edge, &own, &kind)), E_FAIL);
  MIxEDGE internal;
  KX_TRY(GetDefinitionEdge(edge, internal));
  MBxFlangeExtent* model = nullptr;
  bool found = false;
  KX_TRY(GetEdgeFlangeExtent(internal, model, found));
  KX_REQUIRE(model, E_FAIL);
  return MakeExtentObject(*model, kind, false, extent);
}

// An edge without an extent of its own is an ordinary answer, not an error: S_OK, with
// `hasOwnExtent` false and the type kEdgeWidthExtent.
HRESULT CKxContourFlangeDefinition::GetExtentTypeForEdge(IDispatch* edge,
                                                         VARIANT_BOOL* hasOwnExtent,
                                                         PartFeatureExtentEnum* type) {
  KX_REQUIRE(edge && hasOwnExtent && type, E_FAIL);
  KX_CLEAR_OUT(hasOwnExtent);
  KX_CLEAR_OUT(type);
  MIxEDGE internal;
  KX_TRY(GetDefinitionEdge(edge, internal));
  MBxFlangeExtent* model = nullptr;
  bool found = false;
  KX_TRY(GetEdgeFlangeExtent(internal, model, found));
  LONG code = kEdgeWidthExtent;
  if (found && model) {
    KX_TRY(KxWidthCodeOfExtent(*model, code));
  }
  // Both results are written only once the code is known. An extent that no code stands for
  // therefore fails with the two out values still cleared.
  KX_TRY(KxGetFlag(found, hasOwnExtent));
  return KxGetValue(static_cast<PartFeatureExtentEnum>(code), type);
}

HRESULT CKxContourFlangeDefinition::put_HasUnfoldMethod(VARIANT_BOOL value) {
  KX_TRY(KxRequireUnfoldMethodGivenUp(value));
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  // The null style tells the operation that the flange is to have no unfold method of its own;
  // put_UnfoldMethod never passes one.
  return operations->SetUnfoldStyle(*flange, nullptr);
}

HRESULT CKxContourFlangeDefinition::get_Operation(FeatureOperationEnum* operation) {
  // Written before the sheet is looked up, so kJoinOperation is what the out value holds if
  // GetSheet fails. Callers must go by the result and not by the value.
  KX_TRY(KxGetValue(kJoinOperation, operation));
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  return GetSheetOperation(*sheet, operation);
}

HRESULT CKxContourFlangeDefinition::put_Operation(FeatureOperationEnum) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_AffectedBodies(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  // The null occurrence asks for the part's own bodies, whereas get_Edges and get_Path pass the
  // context occurrence.
  return KxMakeBodyCollection(Factory(), sheet->GetAffectedBodies(), nullptr, bodies);
}

HRESULT CKxContourFlangeDefinition::put_AffectedBodies(ObjectCollection*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_SecondDistanceExtent(PartFeatureExtent** extent) {
  KX_REQUIRE(extent, E_FAIL);
  *extent = {};
  VARIANT_BOOL asymmetric = VARIANT_FALSE;
  // The extent code below can be fixed because get_IsAsymmetric answers true only for
  // kDistanceExtent with a second distance. Without this test a second distance could be asked for
  // where there is none.
  KX_REQUIRE(SUCCEEDED(get_IsAsymmetric(&asymmetric)) && asymmetric, E_FAIL);
  return MakeOwnExtentObject(kDistanceExtent, true, extent);
}

HRESULT CKxContourFlangeDefinition::SetSecondDistance(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_IsAsymmetric(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_FAIL);
  *value = {};
  PartFeatureExtentEnum kind = {};
  KX_REQUIRE(SUCCEEDED(get_ExtentType(&kind)), E_FAIL);
  // An extent of any other kind is simply not asymmetric: the answer is S_OK with the false
  // already written. For a distance extent, having a B distance is what makes it asymmetric.
  if (kind != kDistanceExtent) {
    return S_OK;
  }
  MBxFlangeExtent* extent = nullptr;
  KX_TRY(GetContourFlangeExtent(extent));
  const auto* pushed = KxMetaCast<MBxFlangeDistanceExtent>(extent);
  KX_REQUIRE(pushed, E_FAIL);
  return KxGetFlag(pushed->GetDistanceB() != nullptr, value);
}

HRESULT CKxContourFlangeDefinition::AddEdgeSet(IDispatch* edges, FlangeEdgeSet** set) {
  KX_CLEAR_OUT(set);
  KX_REQUIRE(Feature().GetInternalFeature() && Feature().ContourFlangeNode(), E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  // The service is not used afterwards. Getting it makes a missing service fail here, before the
  // base class adds anything.
  KX_TRY(GetSheetMetalService(service));
  return CKxFlangeDefinitionBase::AddEdgeSet(edges, set);
}

HRESULT CKxContourFlangeDefinition::get_EdgeSetCount(LONG* count) {
  // The zero is the full answer for a flange that does not join and for one in distance mode; both
  // give S_OK. The operation is asked first because get_IsDistanceExtent fails when the flange
  // does not join.
  KX_TRY(KxGetValue(0, count));
  FeatureOperationEnum operation = {};
  KX_TRY(get_Operation(&operation));
  if (operation != kJoinOperation) {
    return S_OK;
  }
  VARIANT_BOOL distance = VARIANT_FALSE;
  KX_TRY(get_IsDistanceExtent(&distance));
  if (distance) {
    return S_OK;
  }
  // The sets must be loaded before EdgeSetCount is asked, here and in get_EdgeSet.
  KX_TRY(LoadEdgeSets());
  *count = static_cast<LONG>(EdgeSetCount());
  return S_OK;
}

HRESULT CKxContourFlangeDefinition::get_EdgeSet(LONG index, FlangeEdgeSet** set) {
  KX_CLEAR_OUT(set);
  KX_REQUIRE(index >= 1, E_INVALIDARG);
  VARIANT_BOOL distance = VARIANT_TRUE;
  // Stricter than get_EdgeSetCount, which answers 0 for the same flanges: asking for a set of a
  // flange in distance mode, or of one that does not join, is a failure.
  KX_REQUIRE(SUCCEEDED(get_IsDistanceExtent(&distance)) && !distance, E_FAIL);
  KX_TRY(LoadEdgeSets());
  KX_TRY(KxRequirePosition(index, EdgeSetCount(), L"index"));
  // Clients count from 1 and the stored sets from 0: with three sets, index 3 gives EdgeSetAt(2),
  // and index 4 is past the count. The test for at least 1 above also keeps the unsigned
  // subtraction from wrapping.
  return KxHandOut(EdgeSetAt(static_cast<std::size_t>(index) - 1), set);
}

HRESULT CKxContourFlangeDefinition::get_IsDistanceExtent(VARIANT_BOOL* value) {
  // A flange that does not join has no distance mode, which a null out pointer does not hide.
  FeatureOperationEnum operation = {};
  KX_REQUIRE(SUCCEEDED(get_Operation(&operation)) && operation == kJoinOperation, E_FAIL);
  KX_CLEAR_OUT(value);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  return KxGetFlag(sheet->GetValue(Sheet::kDistanceMode).value_or(false), value);
}

HRESULT CKxContourFlangeDefinition::get_DistanceExtent(PartFeatureExtent** extent) {
  KX_REQUIRE(extent, E_FAIL);
  *extent = {};
  PartFeatureExtentEnum kind = {};
  KX_TRY(get_ExtentType(&kind));
  MBxFlangeExtent* model = nullptr;
  KX_TRY(GetContourFlangeExtent(model));
  // Goes by the type of the model's extent and does not ask get_IsDistanceExtent, so a flange that
  // does not join is not refused on that ground.
  KX_REQUIRE(model && model->GetType() == MBxFlangeExtentType::kDistance, E_FAIL);
  return MakeExtentObject(*model, kind, false, extent);
}

HRESULT CKxContourFlangeDefinition::get_DistanceExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  VARIANT_BOOL distance = VARIANT_FALSE;
  KX_REQUIRE(SUCCEEDED(get_IsDistanceExtent(&distance)) && distance, E_FAIL);
  MBxFlangeExtent* model = nullptr;
  KX_TRY(GetContourFlangeExtent(model));
  KX_REQUIRE(model, E_FAIL);
  LONG code = 0;
  // The code still comes from the extent itself: being in distance mode is not taken to mean
  // kDistanceExtent.
  KX_TRY(KxWidthCodeOfExtent(*model, code));
  return KxGetValue(static_cast<PartFeatureExtentEnum>(code), type);
}

HRESULT CKxContourFlangeDefinition::SetToExtent(IDispatch* to) {
  KX_REQUIRE(to, KxRefuseArgument(E_INVALIDARG, L"to", KxArgumentFault::kNotGiven));
  // The place of the flange is checked before `to` is classified, so a flange that is not rolled
  // back is reported ahead of an unsuitable `to`.
  KX_TRY(CheckRolledBack());
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  KxPlacementReference reference;
  KX_TRY(KxClassifyPlacementInput(to, reference, L"to"));
  return operations->SetToExtent(*flange, reference);
}

HRESULT CKxContourFlangeDefinition::SetFromToExtent(IDispatch* from, IDispatch* to) {
  KX_REQUIRE(to, KxRefuseArgument(E_INVALIDARG, L"to", KxArgumentFault::kNotGiven));
  KxPlacementReference first;
  KxPlacementReference second;
  // Both references are classified before the model's state is looked at, the other way round from
  // SetToExtent. An unsuitable `from` or `to` is thus reported even when the flange is not rolled
  // back.
  KX_TRY(KxClassifyPlacementInput(from, first, L"from"));
  KX_TRY(KxClassifyPlacementInput(to, second, L"to"));
  KX_TRY(CheckRolledBack());
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetFromToExtent(*flange, first, second);
}
