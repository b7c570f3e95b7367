#include "features/sheetmetal/contour_flange/contour_flange_definition.h"

#include "core/arguments/edges.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "core/stock_members.h"
#include "dsgmodel/body.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/base/topology_listing.h"
#include "features/hub/part_features.h"
#include "features/sheetmetal/contour_flange/contour_flange_feature.h"
#include "idl/collections.h"
#include "paramcore/browser_util.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_variant.h"

namespace {

using Sheet = MBxContourFlange;

}  // namespace

CKxContourFlangeDefinition::CKxContourFlangeDefinition(CKxContourFlangeFeature& feature)
    : Served(feature) {}

CKxContourFlangeFeature& CKxContourFlangeDefinition::Feature() const {
  return static_cast<CKxContourFlangeFeature&>(GetFeature());
}

HRESULT CKxContourFlangeDefinition::GetSheet(const RDxFeature*& sheet) const {
  sheet = Feature().GetInternalFeature();
  KX_REQUIRE(sheet && sheet->GetTemplateGUID() == Sheet::g_guid, E_FAIL);
  return Feature().ContourFlangeNode() ? S_OK : E_FAIL;
}

HRESULT CKxContourFlangeDefinition::BeginEdit(MBxContourFlangeFeature*& flange,
                                              IKxContourFlangeOperations*& operations) const {
  flange = Feature().ContourFlangeNode();
  KX_REQUIRE(flange && Feature().GetInternalFeature(), E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  operations = &service->ContourFlanges();
  return S_OK;
}

HRESULT CKxContourFlangeDefinition::GetParameterObject(const RDxReal* parameter, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(parameter && Factory(), E_FAIL);
  CComPtr<IDispatch> object;
  KX_TRY(
      KxGetParameterObject(*Factory(), const_cast<RDxReal*>(parameter), KX_IID_AND_OUT(&object)));
  CComVariant held(object);
  return held.Detach(result);
}

HRESULT CKxContourFlangeDefinition::GetUnfoldStyleState(const MBxUnfoldStyleState*& state) {
  state = nullptr;
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  unfoldStyleState_ = MBxUnfoldStyleState(sheet->GetState(Sheet::kUnfoldStyle));
  state = &unfoldStyleState_;
  return S_OK;
}

HRESULT CKxContourFlangeDefinition::get_AutoMiter(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(value, E_INVALIDARG);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  return KxGetFlag(sheet->GetValue(Sheet::kAutoMiter).value_or(true), value);
}

HRESULT CKxContourFlangeDefinition::put_AutoMiter(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_BendOptions(BendOptions** options) {
  KX_CLEAR_OUT(options);
  KX_REQUIRE(options, E_INVALIDARG);
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::put_BendOptions(BendOptions* options) {
  KX_REQUIRE(options, E_INVALIDARG);
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::get_BendRadius(VARIANT* radius) {
  KX_REQUIRE(radius, E_INVALIDARG);
  VariantInit(radius);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  return GetParameterObject(sheet->GetState(Sheet::kBendRadius), radius);
}

HRESULT CKxContourFlangeDefinition::put_BendRadius(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_CornerOptions(CornerOptions** options) {
  KX_CLEAR_OUT(options);
  KX_REQUIRE(options, E_INVALIDARG);
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::put_CornerOptions(CornerOptions*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  KX_REQUIRE(edges, E_INVALIDARG);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  // The edges of the flange: those that it runs along, or those that a pushed-out one follows.
  const RDxEdgeSet* set = sheet->GetState(Sheet::kEdges);
  if (!set) {
    set = sheet->GetState(Sheet::kDistanceExtentEdges);
  }
  if (!set) {
    return S_OK;
  }
  return KxListEdgeSet(*Factory(), *set,
                       {.noneWhenEmpty = true, .occurrence = GetContextOccurrence()}, edges);
}

HRESULT CKxContourFlangeDefinition::put_Edges(IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_DistanceExtentEdges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  VARIANT_BOOL distance = VARIANT_FALSE;
  KX_REQUIRE(SUCCEEDED(get_IsDistanceExtent(&distance)) && distance, E_FAIL);
  return get_Edges(edges);
}

HRESULT CKxContourFlangeDefinition::put_DistanceExtentEdges(IDispatch* edges) {
  KX_REQUIRE(edges, E_INVALIDARG);
  std::vector<MIxEDGE> read;
  KX_TRY(KxCollectEdgeEntities(edges, read));
  KX_REQUIRE(!read.empty(), E_FAIL);
  const RDxFeature* sheet = Feature().GetInternalFeature();
  KX_REQUIRE(sheet && RDxBrowserUtil::IsAnyNodeAboveStopNode(*sheet), E_FAIL);
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetDistanceExtentEdges(*flange, read);
}

HRESULT CKxContourFlangeDefinition::get_OffsetDirection(PartFeatureExtentDirectionEnum* direction) {
  KX_CLEAR_OUT(direction);
  KX_REQUIRE(direction, E_INVALIDARG);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const std::optional<MBxOffsetDirectionType> side = sheet->GetValue(Sheet::kOffsetDirection);
  // A side that no code stands for is refused, not left unanswered.
  const LONG code = side ? KxCodeOfOffsetDirection(*side) : 0;
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(static_cast<PartFeatureExtentDirectionEnum>(code), direction);
}

HRESULT CKxContourFlangeDefinition::put_OffsetDirection(PartFeatureExtentDirectionEnum direction) {
  KX_REQUIRE(KxOffsetDirectionOfCode(direction), E_INVALIDARG);
  PartFeatureExtentDirectionEnum current = kReversedExtentDirection;
  get_OffsetDirection(&current);
  if (current == direction) {
    return S_OK;
  }
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetOffsetDirection(*flange, direction);
}

HRESULT CKxContourFlangeDefinition::get_GapSize(VARIANT* size) {
  KX_REQUIRE(size, E_INVALIDARG);
  VariantInit(size);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  if (const RDxReal* gap = sheet->GetState(Sheet::kGapSize)) {
    return GetParameterObject(gap, size);
  }
  MBxUserSettingsAttribute* settings = nullptr;
  KX_TRY(GetUserSettings(settings));
  return GetParameterObject(settings->GetState(MBxUserSettingsAttribute::kThickness), size);
}

HRESULT CKxContourFlangeDefinition::put_GapSize(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_Path(IDispatch** path) {
  KX_CLEAR_OUT(path);
  KX_REQUIRE(path, E_FAIL);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const RDxPath* followed = sheet->GetState(Sheet::kPath);
  KX_REQUIRE(followed, E_FAIL);
  const RDxLoops loops = followed->GetLoops();
  KX_REQUIRE(!loops.empty(), E_FAIL);
  return Feature().Hub().GetPathObject(loops.front(), GetContextOccurrence(), KX_IID_AND_OUT(path));
}

HRESULT CKxContourFlangeDefinition::put_Path(IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  KX_REQUIRE(method, E_INVALIDARG);
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  KX_REQUIRE(style, E_FAIL);
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetUnfoldStyle(*flange, style);
}

HRESULT CKxContourFlangeDefinition::get_ExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  KX_REQUIRE(type, E_INVALIDARG);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const LONG kind = sheet->GetValue(Sheet::kExtentType).value_or(kEdgeWidthExtent);
  return KxGetValue(static_cast<PartFeatureExtentEnum>(kind), type);
}

HRESULT CKxContourFlangeDefinition::get_Extent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  KX_REQUIRE(extent, E_FAIL);
  PartFeatureExtentEnum kind = {};
  KX_REQUIRE(SUCCEEDED(get_ExtentType(&kind)), E_FAIL);
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::get_BendExtendAligned(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(value, E_INVALIDARG);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const std::optional<bool> aligned = sheet->GetValue(Sheet::kBendExtendAligned);
  KX_REQUIRE(aligned, E_FAIL);
  return KxGetFlag(*aligned, value);
}

HRESULT CKxContourFlangeDefinition::put_BendExtendAligned(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_BendExtent(BendExtentTypeEnum* extent) {
  KX_CLEAR_OUT(extent);
  KX_REQUIRE(extent, E_INVALIDARG);
  VARIANT_BOOL aligned = VARIANT_FALSE;
  // A flag that cannot be read is reported, not taken for a bend that is not extended.
  KX_TRY(get_BendExtendAligned(&aligned));
  return KxGetValue(aligned ? kAlignedBendExtent : kNotAlignedBendExtent, extent);
}

HRESULT CKxContourFlangeDefinition::put_BendExtent(BendExtentTypeEnum extent) {
  KX_REQUIRE(extent == kAlignedBendExtent || extent == kNotAlignedBendExtent, E_INVALIDARG);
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

HRESULT CKxContourFlangeDefinition::Copy(ContourFlangeDefinition** copy) {
  KX_CLEAR_OUT(copy);
  KX_REQUIRE(copy, E_INVALIDARG);
  CComPtr<IDispatch> path;
  KX_TRY(get_Path(&path));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  FeatureOperationEnum operation = {};
  KX_TRY(get_Operation(&operation));
  CComPtr<EdgeCollection> distanceEdges;
  if (operation == kJoinOperation) {
    VARIANT_BOOL distance = VARIANT_FALSE;
    KX_TRY(get_IsDistanceExtent(&distance));
    if (distance) {
      KX_TRY(get_DistanceExtentEdges(&distanceEdges));
    }
  }
  CComPtr<CKxTransientContourFlangeDefinition> made = KxNew<CKxTransientContourFlangeDefinition>(
      *sheetMetal, path, nullptr, operation, distanceEdges);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->CopyFrom(Feature()));
  return KxHandOut(made, copy);
}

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
  KX_CLEAR_OUT(extent);
  KX_REQUIRE(extent, E_FAIL);
  VARIANT_BOOL own = VARIANT_FALSE;
  PartFeatureExtentEnum kind = {};
  KX_REQUIRE(SUCCEEDED(GetExtentTypeForEdge(edge, &own, &kind)), E_FAIL);
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::GetExtentTypeForEdge(IDispatch* edge,
                                                         VARIANT_BOOL* hasOwnExtent,
                                                         PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(hasOwnExtent);
  KX_CLEAR_OUT(type);
  KX_REQUIRE(edge && hasOwnExtent && type, E_FAIL);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  std::vector<MIxEDGE> given;
  KX_REQUIRE(SUCCEEDED(KxCollectEdgeEntities(edge, given)) && given.size() == 1, E_INVALIDARG);
  const RDxEdgeSet* own = sheet->GetState(Sheet::kEdges);
  const std::vector<MIxEDGE> edges = own ? own->GetEdges() : std::vector<MIxEDGE>{};
  KX_REQUIRE(std::find(edges.begin(), edges.end(), given.front()) != edges.end(), E_INVALIDARG);
  // The edges of a contour flange share its extent: none has one of its own.
  KX_TRY(KxGetFlag(false, hasOwnExtent));
  return KxGetValue(kEdgeWidthExtent, type);
}

HRESULT CKxContourFlangeDefinition::put_HasUnfoldMethod(VARIANT_BOOL value) {
  KX_REQUIRE(value == VARIANT_FALSE, E_INVALIDARG);
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetUnfoldStyle(*flange, nullptr);
}

HRESULT CKxContourFlangeDefinition::get_Operation(FeatureOperationEnum* operation) {
  KX_TRY(KxGetValue(kJoinOperation, operation));
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const std::optional<RDxOperationEnum>& stored = sheet->GetOperation();
  KX_REQUIRE(stored == RDxOperationEnum::kNewBody || stored == RDxOperationEnum::kJoin, E_FAIL);
  *operation = Feature().IsBodyBaseFeature() ? kNewBodyOperation : kJoinOperation;
  return S_OK;
}

HRESULT CKxContourFlangeDefinition::put_Operation(FeatureOperationEnum) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_AffectedBodies(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  KX_REQUIRE(bodies, E_INVALIDARG);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<RSeFatTransactedRef> refs;
  for (RDxBody* body : sheet->GetAffectedBodies()) {
    refs.emplace_back(body);
  }
  return Factory()->MakeCollectionFromRefs(refs, nullptr, KX_IID_AND_OUT(bodies));
}

HRESULT CKxContourFlangeDefinition::put_AffectedBodies(ObjectCollection*) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_SecondDistanceExtent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  KX_REQUIRE(extent, E_FAIL);
  VARIANT_BOOL asymmetric = VARIANT_FALSE;
  KX_REQUIRE(SUCCEEDED(get_IsAsymmetric(&asymmetric)) && asymmetric, E_FAIL);
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::SetSecondDistance(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxContourFlangeDefinition::get_IsAsymmetric(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(value, E_FAIL);
  PartFeatureExtentEnum kind = {};
  KX_REQUIRE(SUCCEEDED(get_ExtentType(&kind)), E_FAIL);
  if (kind != kDistanceExtent) {
    return S_OK;
  }
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const std::optional<bool> asymmetric = sheet->GetValue(Sheet::kAsymmetric);
  KX_REQUIRE(asymmetric, E_FAIL);
  return KxGetFlag(*asymmetric, value);
}

HRESULT CKxContourFlangeDefinition::AddEdgeSet(IDispatch* edges, FlangeEdgeSet** set) {
  KX_CLEAR_OUT(set);
  KX_REQUIRE(edges && set, E_INVALIDARG);
  MBxContourFlangeFeature* flange = nullptr;
  IKxContourFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::get_EdgeSetCount(LONG* count) {
  KX_TRY(KxGetValue(0, count));
  FeatureOperationEnum operation = {};
  KX_TRY(get_Operation(&operation));
  if (operation != kJoinOperation) {
    return S_OK;
  }
  VARIANT_BOOL distance = VARIANT_FALSE;
  KX_TRY(get_IsDistanceExtent(&distance));
  return distance ? S_OK : KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::get_EdgeSet(LONG index, FlangeEdgeSet** set) {
  KX_CLEAR_OUT(set);
  KX_REQUIRE(index >= 1 && set, E_INVALIDARG);
  VARIANT_BOOL distance = VARIANT_TRUE;
  KX_REQUIRE(SUCCEEDED(get_IsDistanceExtent(&distance)) && !distance, E_FAIL);
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::get_IsDistanceExtent(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  FeatureOperationEnum operation = {};
  KX_REQUIRE(SUCCEEDED(get_Operation(&operation)) && operation == kJoinOperation, E_FAIL);
  KX_REQUIRE(value, E_INVALIDARG);
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  return KxGetFlag(sheet->GetValue(Sheet::kDistanceMode).value_or(false), value);
}

HRESULT CKxContourFlangeDefinition::get_DistanceExtent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  KX_REQUIRE(extent, E_FAIL);
  PartFeatureExtentEnum kind = {};
  KX_TRY(get_ExtentType(&kind));
  const RDxFeature* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  KX_REQUIRE(sheet->GetValue(Sheet::kDistanceMode).value_or(false), E_FAIL);
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::get_DistanceExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  VARIANT_BOOL distance = VARIANT_FALSE;
  KX_REQUIRE(SUCCEEDED(get_IsDistanceExtent(&distance)) && distance, E_FAIL);
  return get_ExtentType(type);
}

HRESULT CKxContourFlangeDefinition::SetToExtent(IDispatch* to) {
  KX_REQUIRE(to, E_INVALIDARG);
  const RDxFeature* sheet = Feature().GetInternalFeature();
  KX_REQUIRE(sheet && RDxBrowserUtil::IsAnyNodeAboveStopNode(*sheet), E_FAIL);
  KX_REQUIRE(Feature().ContourFlangeNode(), E_FAIL);
  return KxNotYetAvailable("sheet metal");
}

HRESULT CKxContourFlangeDefinition::SetFromToExtent(IDispatch* from, IDispatch* to) {
  KX_REQUIRE(from && to, E_INVALIDARG);
  const RDxFeature* sheet = Feature().GetInternalFeature();
  KX_REQUIRE(sheet && RDxBrowserUtil::IsAnyNodeAboveStopNode(*sheet), E_FAIL);
  KX_REQUIRE(Feature().ContourFlangeNode(), E_FAIL);
  return KxNotYetAvailable("sheet metal");
}
