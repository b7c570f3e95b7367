/*
 * Carries out what the definitions of sheet-metal features share, for live ones that stand on a
 * model feature and for transient ones that a client fills in. A live definition climbs its
 * parents to the feature, then goes by the feature's hub to the service or by the model node to
 * bend, body and style. A transient one climbs to the private factory that owns it and asks that
 * for its defaults and its service. Neither base caches what it finds, so each call looks it up
 * again and meets a feature that has gone as a failure. The free functions and static edge readers
 * turn a client's objects into model ones.
 */
#include "features/sheetmetal/definition_base.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/make_object.h"
#include "core/arguments/collections.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/sheetmetal/bend.h"
#include "dsgmodel/part.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "featsvc/sheetmetal/style_operations.h"
#include "features/hub/part_features.h"
#include "features/sheetmetal/body_choice.h"
#include "features/sheetmetal/values.h"
#include "idl/features/codes.h"
#include "idl/topology.h"
#include "sheetmodel/styles.h"

HRESULT KxGetSheetMetalPvtFactoryObject(CCalvoraPvtFactory* factory,
                                        CComPtr<CSheetMetalPvtFactory>& result) {
  result = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  KX_TRY(factory->CreateSheetMetalPvtFactory(&sheetMetal));
  // The cast gives null for a factory object of another class, which the return below turns into
  // E_FAIL. The assignment takes a reference of its own, so the object outlives the local pointer.
  result = dynamic_cast<CSheetMetalPvtFactory*>(KxObject::From(sheetMetal));
  return result ? S_OK : E_FAIL;
}

HRESULT KxProfileFromObject(const CCalvoraPvtFactory* factory, IUnknown* object,
                            RDxProfile*& profile) {
  KX_TRY(KxReadOwnNode(factory, object, profile));
  // The profile is already set when this refusal is returned, so a caller must go by the HRESULT
  // and not by the pointer.
  KX_REQUIRE(
      profile && profile->GetRegions(),
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"a profile of regions"));
  return S_OK;
}

// The live base.

HRESULT KxGetNewSheetOperation(CCalvoraPvtFactory* factory, LONG& operation) {
  // Set before the checks, so that a caller who gets E_FAIL still holds a defined value.
  operation = kJoinOperation;
  RDxFragment* root = nullptr;
  KX_REQUIRE(factory && SUCCEEDED(factory->GetRootFragment(root)) && root, E_FAIL);
  const auto* part = KxMetaCast<RDxPart>(root->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  // Judged at the time of the call: with no solid body the answer is kNewBodyOperation, with one
  // or more it is kJoinOperation. An answer kept from before a body was made can be out of date.
  operation = part->GetSolidBodies().empty() ? kNewBodyOperation : kJoinOperation;
  return S_OK;
}

HRESULT KxGetOffsetDirection(const std::optional<MBxOffsetDirectionType>& side,
                             PartFeatureExtentDirectionEnum* direction) {
  // 0 serves as "no code", so that a missing side and a side without a code fail in the same
  // check.
  const LONG code = side ? KxCodeOfOffsetDirection(*side) : 0;
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(static_cast<PartFeatureExtentDirectionEnum>(code), direction);
}

HRESULT CKxSheetMetalFeatureDefinitionBase::GetEdgeOf(IUnknown* object, MIxEDGE& edge) {
  edge = MIxEDGE();
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support,
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"edges of the model"));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* entity = handle.Detail<MIxENTITY>();
  // An object without an entity, or with one that is no edge, leaves a null edge and still returns
  // S_OK. Callers have to test the edge as well as the result.
  edge = MIxEDGE(entity ? *entity : MIxENTITY());
  return S_OK;
}

HRESULT CKxSheetMetalFeatureDefinitionBase::ReadEdges(IUnknown* collection,
                                                      std::vector<MIxEDGE>& edges, LONG kind,
                                                      std::wstring_view argument,
                                                      const CCalvoraPvtFactory* document) {
  KX_REQUIRE(collection, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  // The whole collection is checked for its document before an edge is gathered, so a foreign item
  // leaves the edges untouched.
  if (document) {
    KX_TRY(KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
      FBxPathedObject pathed;
      const bool ours =
          SUCCEEDED(KxGetPathedObject(item, pathed)) && KxIsObjectInDocument(pathed, document);
      // An item that leads to no model object passes here, because nothing shows that it belongs
      // elsewhere. CollectEdges then refuses it as the wrong kind, which is the truer reason.
      KX_REQUIRE(ours || !pathed.Object(),
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
      return S_OK;
    }));
  }
  const HRESULT collected = CollectEdges(collection, edges, kind);
  // Running out of memory is no fault of the argument, so it goes back as it is. Other failures
  // become E_INVALIDARG with the name of the argument.
  KX_REQUIRE(collected != E_OUTOFMEMORY, collected);
  KX_REQUIRE(SUCCEEDED(collected),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              kind == kLinearEdge ? L"straight edges" : L"edges"));
  return S_OK;
}

HRESULT CKxSheetMetalFeatureDefinitionBase::CollectEdges(IUnknown* collection,
                                                         std::vector<MIxEDGE>& edges, LONG kind) {
  // Appends to what the caller's vector already holds. If an item fails, the edges before it stay
  // in the vector.
  return KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    MIxEDGE edge;
    KX_TRY(GetEdgeOf(item, edge));
    // Asked before the general refusal below, which would otherwise hide the more exact reason.
    // The face query runs only when the edge is null.
    KX_REQUIRE(edge || !KxAnswers(item, IidOf<Face>()),
               KxFailBecause(E_FAIL, L"the edges hold a face, not an edge"));
    KX_REQUIRE(edge, KxFailBecause(E_FAIL, L"the edges hold what is no edge"));
    // The kinds are compared as whole values, not as bits, so they cannot be combined. A spline is
    // found by exclusion: the edge must have a curve and be neither linear, circular nor
    // elliptical. A kind outside the enum fits no edge.
    const bool fits = kind == kAnyEdge || (kind == kLinearEdge && edge.IsLinear()) ||
                      (kind == kCircularEdge && edge.IsCircular()) ||
                      (kind == kEllipticalEdge && edge.IsElliptical()) ||
                      (kind == kSplineEdge && edge.Curve() && !edge.IsLinear() &&
                       !edge.IsCircular() && !edge.IsElliptical());
    KX_REQUIRE(fits,
               KxFailBecause(
                   E_FAIL, kind == kLinearEdge       ? L"the edges hold one that is not straight"
                           : kind == kCircularEdge   ? L"the edges hold one that is not circular"
                           : kind == kEllipticalEdge ? L"the edges hold one that is not elliptical"
                                                     : L"the edges hold one that is not a spline"));
    // Keeps the first of equal edges, so A, B, A gives A, B. The search is linear, which makes the
    // cost grow with the square of the number of edges.
    if (std::find(edges.begin(), edges.end(), edge) == edges.end()) {
      edges.push_back(edge);
    }
    return S_OK;
  });
}

CKxPartFeatureBase& CKxSheetMetalFeatureDefinitionBase::GetFeature() const {
  // Each constructor sets just one of the two pointers, so a null feature_ means that parent_ is
  // there. For a bend within a face, the call climbs once and ends at the face's definition.
  return feature_ ? *feature_ : parent_->GetFeature();
}

MBxBaseFlangeFeature* CKxSheetMetalFeatureDefinitionBase::GetBaseFlangeNode() const {
  const auto* grouped = dynamic_cast<const CKxSheetMetalFeatureBase*>(&GetFeature());
  return grouped ? grouped->BaseFlangeNode() : nullptr;
}

HRESULT CKxSheetMetalFeatureDefinitionBase::GetGroupBend(const MBxBend*& bend) const {
  const MBxBaseFlangeFeature* group = GetBaseFlangeNode();
  // A missing group and a bend node of another type both end as null, and so as E_FAIL.
  bend = group ? KxMetaCast<MBxBend>(group->GetBend()) : nullptr;
  return bend ? S_OK : E_FAIL;
}

HRESULT CKxSheetMetalFeatureDefinitionBase::HandOutGroupBendRadius(VARIANT* radius) {
  KX_CLEAR_OUT(radius);
  const MBxBend* bend = nullptr;
  KX_TRY(GetGroupBend(bend));
  return KxHandOutParameter(Factory(), bend->GetState(MBxBend::kBendRadius), radius);
}

HRESULT CKxSheetMetalFeatureDefinitionBase::GetGroupBendUnfoldStyleState(
    const MBxUnfoldStyleState*& state) const {
  state = nullptr;
  const MBxBend* bend = nullptr;
  KX_TRY(GetGroupBend(bend));
  // Points at the state that the bend itself holds, so it must not be kept longer than the bend.
  state = &bend->GetUnfoldStyleState();
  return S_OK;
}

HRESULT CKxSheetMetalFeatureDefinitionBase::GetSheetOperation(
    const RDxFeature& sheet, FeatureOperationEnum* operation) const {
  const std::optional<RDxOperationEnum>& stored = sheet.GetOperation();
  // The stored operation only decides whether there is an answer; an empty one fails too. The
  // answer comes from the feature, so a sheet stored as a join still reports kNewBodyOperation
  // when its feature is the base of the body.
  KX_REQUIRE(stored == RDxOperationEnum::kNewBody || stored == RDxOperationEnum::kJoin, E_FAIL);
  return KxGetValue(GetFeature().IsBodyBaseFeature() ? kNewBodyOperation : kJoinOperation,
                    operation);
}

HRESULT CKxSheetMetalFeatureDefinitionBase::GetSheetMetalService(
    IKxSheetMetalFeatureService*& service) const {
  return KxGetSheetMetalService(GetFeature().Hub().Factory(), service);
}

HRESULT CKxSheetMetalFeatureDefinitionBase::GetSheetMetalPvtFactory(
    CComPtr<_IKxSheetMetalPvtFactory>& factory) {
  factory = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->CreateSheetMetalPvtFactory(&factory));
  // A call that succeeds but gives no factory is turned into a failure, so callers can use the
  // pointer without a test.
  return factory ? S_OK : E_FAIL;
}

HRESULT CKxSheetMetalFeatureDefinitionBase::GetUserSettings(
    MBxUserSettingsAttribute*& settings) const {
  settings = nullptr;
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  return service->GetUserSettings(settings);
}

HRESULT CKxSheetMetalFeatureDefinitionBase::GetUnfoldStyleState(const MBxUnfoldStyleState*& state) {
  // A kind that does not override this passes E_NOTIMPL on through get_UnfoldMethod and
  // get_HasUnfoldMethod.
  state = nullptr;
  return E_NOTIMPL;
}

HRESULT CKxSheetMetalFeatureDefinitionBase::GetStartedBody(RDxBody*& body) const {
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  body = feature->GetStartedBody();
  return body ? S_OK : KxRefuseStyleOfNoNewBody();
}

HRESULT CKxSheetMetalFeatureDefinitionBase::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return GetFeature().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxSheetMetalFeatureDefinitionBase::get_UnfoldMethod(UnfoldMethod** method) {
  KX_CLEAR_OUT(method);
  const MBxUnfoldStyleState* state = nullptr;
  KX_TRY(GetUnfoldStyleState(state));
  KX_REQUIRE(state, E_FAIL);
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  KX_TRY(GetSheetMetalPvtFactory(sheetMetal));
  // The factory takes a state that is not const, while the getters hand out const ones; hence the
  // cast.
  return sheetMetal->GetUnfoldMethodOfState(const_cast<MBxUnfoldStyleState*>(state),
                                            KX_IID_AND_OUT(method));
}

HRESULT CKxSheetMetalFeatureDefinitionBase::get_HasUnfoldMethod(VARIANT_BOOL* has) {
  KX_CLEAR_OUT(has);
  const MBxUnfoldStyleState* state = nullptr;
  KX_TRY(GetUnfoldStyleState(state));
  // A null state answers False here, whereas get_UnfoldMethod fails with E_FAIL for it.
  return KxGetFlag(state && state->GetUnfoldStyleOverrideType() == 0, has);
}

HRESULT CKxSheetMetalFeatureDefinitionBase::get_UseDefaultSheetMetalStyle(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  MBxUserSettingsAttribute* settings = nullptr;
  KX_TRY(GetUserSettings(settings));
  const RDxBody* body = feature->GetOutputBody();
  // A feature without an output body counts as using the default, since there is no body that
  // could carry an override.
  return KxGetFlag(!body || !settings->GetBodyStyleOverride(*body), value);
}

// Any value but VARIANT_FALSE is taken as True, so 1 works as well as -1. The body is fetched
// before the current state is read, so a feature that started no body is refused even if it uses
// the default already.
HRESULT CKxSheetMetalFeatureDefinitionBase::put_UseDefaultSheetMetalStyle(VARIANT_BOOL value) {
  // Only a return to the part's style can be asked for.
  KX_REQUIRE(value != VARIANT_FALSE, KxRefuseArgument(E_INVALIDARG, L"UseDefaultSheetMetalStyle",
                                                      KxArgumentFault::kOutOfRange, L"only True"));
  RDxBody* body = nullptr;
  KX_TRY(GetStartedBody(body));
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_UseDefaultSheetMetalStyle(&current));
  // Already on the part's style: leaving here spares the model a change that would alter nothing.
  if (current) {
    return S_OK;
  }
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  // A null rule takes the place of the one that put_SheetMetalStyle passes, and so gives the
  // body's own style up.
  return service->Styles().SetBodyStyle({body}, nullptr);
}

HRESULT CKxSheetMetalFeatureDefinitionBase::get_SheetMetalStyle(SheetMetalStyle** style) {
  KX_CLEAR_OUT(style);
  RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  KX_TRY(GetSheetMetalPvtFactory(sheetMetal));
  return sheetMetal->GetFeatureSheetMetalStyle(feature, style);
}

HRESULT CKxSheetMetalFeatureDefinitionBase::put_SheetMetalStyle(SheetMetalStyle* style) {
  KX_REQUIRE(style, KxRefuseArgument(E_INVALIDARG, L"SheetMetalStyle", KxArgumentFault::kNotGiven));
  RDxBody* body = nullptr;
  KX_TRY(GetStartedBody(body));
  // Checked first, so that only an object with the support interface is asked for its model
  // object.
  KX_REQUIRE(KxAnswers(style, IidOf<_IKxObjectSupport>()), E_FAIL);
  // Null for a model object that is not a rule style. It must not reach SetBodyStyle, where null
  // means a return to the part's style.
  auto* rule = KxMetaCast<MBxSheetMetalRuleStyle>(KxGetInternalObject(style));
  KX_REQUIRE(rule, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  // The host keeps no body that consumes another, so a started body is a body of its own.
  return service->Styles().SetBodyStyle({body}, rule);
}

// The transient base.

HRESULT CKxSheetMetalTransientDefinitionBase::GetActiveSheetMetalStyle(
    CComPtr<SheetMetalStyle>& style) const {
  style = nullptr;
  return GetSheetMetalPvtFactory().GetActiveSheetMetalStyle(&style);
}

HRESULT CKxSheetMetalTransientDefinitionBase::GetActiveUnfoldMethod(
    CComPtr<UnfoldMethod>& method) const {
  method = nullptr;
  return GetSheetMetalPvtFactory().GetActiveUnfoldMethod(&method);
}

HRESULT CKxSheetMetalTransientDefinitionBase::GetSheetMetalService(
    IKxSheetMetalFeatureService*& service) const {
  return KxGetSheetMetalService(GetSheetMetalPvtFactory().Factory(), service);
}

HRESULT CKxSheetMetalTransientDefinitionBase::ReadValue(const VARIANT& value, RDxUnitKind kind,
                                                        std::wstring& text, double& number) const {
  KxFeatureValue read;
  KX_TRY(KxReadSheetMetalValue(GetSheetMetalPvtFactory().Factory(), value, kind, read));
  // Written only after the read succeeds, so a refused value leaves the caller's text and number
  // as they were.
  text = std::move(read.text);
  number = read.number;
  return S_OK;
}

HRESULT CKxSheetMetalTransientDefinitionBase::ReadPositiveValue(const VARIANT& value,
                                                                RDxUnitKind kind,
                                                                KxFeatureValue& read) const {
  KX_TRY(ReadValue(value, kind, read.text, read.number));
  // Both 0 and -2 are refused, while 0.1 passes. The refused value is in `read` by then, so a
  // caller should read into a local and store it only on success.
  KX_REQUIRE(read.number > 0,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange, L"above 0"));
  return S_OK;
}

HRESULT KxRequireUnfoldMethodGivenUp(VARIANT_BOOL has) {
  // Compares with VARIANT_FALSE, so every other value counts as True and is refused, not just
  // VARIANT_TRUE.
  KX_REQUIRE(has == VARIANT_FALSE, KxRefuseArgument(E_INVALIDARG, L"HasUnfoldMethod",
                                                    KxArgumentFault::kOutOfRange, L"False alone"));
  return S_OK;
}
