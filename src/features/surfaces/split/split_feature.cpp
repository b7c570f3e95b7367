#include "features/surfaces/split/split_feature.h"

#include <iterator>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "core/explained_refusal.h"
#include "dsgmodel/part.h"
#include "features/base/body_inputs.h"
#include "features/surfaces/split/split_tools.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_surfaces.h"

namespace {

// The split's codes in the order of the internal methods, from 1.
constexpr LONG kSplitTypes[] = {kSplitWithFlagType, kSplitOnBodyType, kSplitOnTargetType};

}  // namespace

HRESULT KxReadSplitOnBody(CCalvoraPvtFactory& factory, IUnknown* tool, IUnknown* body,
                          KxSplitToolArgument& resolved, RDxBody*& changed) {
  KX_REQUIRE(tool, KxRefuseArgument(E_INVALIDARG, L"tool", KxArgumentFault::kNotGiven));
  RDxPart* found = nullptr;
  KX_TRY(KxGetDocumentPart(factory, found));
  const RDxPart& part = *found;
  bool solid = false;
  KX_TRY(KxResolveSplitTool(part, tool, resolved, L"tool", &solid));
  KX_REQUIRE(!solid, KxRefuseArgument(E_INVALIDARG, L"tool", KxArgumentFault::kWrongKind,
                                      L"a path, work plane or work surface"));
  changed = nullptr;
  if (body) {
    KxPartBody found;
    KX_TRY(KxResolvePartBody(body, part, found, {.argument = L"body"}));
    changed = found.body;
  }
  return S_OK;
}

// The feature.

HRESULT CKxSplitFeature::ReadSplitType(LONG& type) const {
  int method = 0;
  KX_TRY(GetStateValue(RDxSplit::kMethod, method));
  KX_REQUIRE(method >= 1 && method <= static_cast<int>(std::size(kSplitTypes)), E_FAIL);
  type = kSplitTypes[method - 1];
  return S_OK;
}

HRESULT CKxSplitFeature::get_SplitType(LONG* type) {
  KX_CLEAR_OUT(type);
  return ReadSplitType(*type);
}

HRESULT CKxSplitFeature::ReadToolType(LONG& type) const {
  int kind = 0;
  KX_TRY(GetStateValue(RDxSplit::kToolKind, kind));
  switch (kind) {
    case 1:
    case 4:
      type = kPathSplitTool;
      return S_OK;
    case 2:
      type = kWorkPlaneSplitTool;
      return S_OK;
    case 3: {
      RDxBody* body = nullptr;
      KX_TRY(GetState(RDxSplit::kBodyTool, body));
      type = body->GetTypeCode() == kWorkSurfaceObject ? kWorkSurfaceSplitTool : kBodySplitTool;
      return S_OK;
    }
    default:
      return E_FAIL;
  }
}

HRESULT CKxSplitFeature::get_SplittingToolType(LONG* type) {
  KX_CLEAR_OUT(type);
  return ReadToolType(*type);
}

HRESULT CKxSplitFeature::get_FirstFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  LONG type = 0;
  KX_REQUIRE(SUCCEEDED(ReadSplitType(type)) && type != kSplitWithFlagType, E_FAIL);
  return GetStateFlag(RDxSplit::kFirstFlag, value);
}

HRESULT CKxSplitFeature::get_SecondFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  LONG type = 0;
  KX_TRY(ReadSplitType(type));
  KX_REQUIRE(type == kSplitWithFlagType, E_FAIL);
  return GetStateFlag(RDxSplit::kSecondFlag, value);
}

HRESULT CKxSplitFeature::put_SecondFlag(VARIANT_BOOL value) {
  LONG type = 0;
  KX_TRY(ReadSplitType(type));
  KX_REQUIRE(type == kSplitWithFlagType, E_FAIL);
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Splits().SetSplitSecondFlag(*feature, value != VARIANT_FALSE);
}

HRESULT CKxSplitFeature::get_SecondFlagEx(VARIANT_BOOL* value) {
  return get_SecondFlag(value);
}

HRESULT CKxSplitFeature::put_SecondFlagEx(VARIANT_BOOL value) {
  return put_SecondFlag(value);
}

HRESULT CKxSplitFeature::get_SplittingTool(IDispatch** tool) {
  KX_CLEAR_OUT(tool);
  LONG type = 0;
  KX_REQUIRE(SUCCEEDED(ReadToolType(type)), E_FAIL);
  switch (type) {
    case kWorkPlaneSplitTool:
      return GetStateObject(RDxSplit::kPlaneTool, tool);
    case kWorkSurfaceSplitTool:
      return GetStateObject(RDxSplit::kBodyTool, tool);
    case kBodySplitTool: {
      RDxBody* body = nullptr;
      KX_TRY(GetState(RDxSplit::kBodyTool, body));
      IKxObjectFactory* objects = nullptr;
      KX_REQUIRE(SUCCEEDED(Factory()->GetObjectFactory(objects)), E_FAIL);
      return objects->ObjectFromEntity(body->GetEntity(), Occurrence(), KX_IID_AND_OUT(tool));
    }
    default: {
      RDxPath3* spatial = nullptr;
      if (SUCCEEDED(GetState(RDxSplit::kPathTool3, spatial))) {
        const std::vector<RDxLoop3*> loops = spatial->GetLoops();
        KX_REQUIRE(!loops.empty(), E_FAIL);
        return Hub().GetPathObject(loops.front(), Occurrence(), KX_IID_AND_OUT(tool));
      }
      RDxPath* path = nullptr;
      KX_TRY(GetState(RDxSplit::kPathTool, path));
      const RDxLoops loops = path->GetLoops();
      KX_REQUIRE(!loops.empty(), E_FAIL);
      return Hub().GetPathObject(loops.front(), Occurrence(), KX_IID_AND_OUT(tool));
    }
  }
}

HRESULT CKxSplitFeature::put_SplittingTool(IUnknown* tool) {
  KX_REQUIRE(tool, KxRefuseArgument(E_INVALIDARG, L"SplittingTool", KxArgumentFault::kNotGiven));
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Factory(), part));
  KxSplitToolArgument resolved;
  KX_TRY(KxResolveSplitTool(*part, tool, resolved, L"SplittingTool"));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Splits().SetSplitTool(*feature, resolved.tool);
}

HRESULT CKxSplitFeature::SetOnTarget(IUnknown* tool, VARIANT_BOOL targetIsBody, VARIANT target) {
  KX_REQUIRE(tool, KxRefuseArgument(E_INVALIDARG, L"tool", KxArgumentFault::kNotGiven));
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Factory(), part));
  KxSplitToolArgument resolved;
  bool solid = false;
  KX_TRY(KxResolveSplitTool(*part, tool, resolved, L"tool", &solid));
  const bool isBody = targetIsBody != VARIANT_FALSE;
  KxSplitTarget split;
  KX_TRY(KxRecode(KxResolveSplitTarget(*part, isBody, target, split), E_FAIL));
  KX_REQUIRE(split.body, KxRefuseArgument(E_FAIL, L"target", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!(solid && split.solid),
             KxFailBecause(E_INVALIDARG, L"a solid tool cannot split a solid target"));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Splits().SetSplitOnTarget(*feature, resolved.tool, split.body, isBody,
                                            split.faces);
}

HRESULT CKxSplitFeature::SetWithFlag(IUnknown* tool, VARIANT_BOOL flag) {
  return SetOnBodyWithFlag(tool, nullptr, flag);
}

template <class Edit>
HRESULT CKxSplitFeature::EditOnBody(IUnknown* tool, IUnknown* body, Edit edit) {
  KxSplitToolArgument resolved;
  RDxBody* changed = nullptr;
  KX_TRY(KxReadSplitOnBody(*Factory(), tool, body, resolved, changed));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return edit(creator->Splits(), *feature, resolved.tool, changed);
}

HRESULT CKxSplitFeature::SetOnBody(IUnknown* tool, IUnknown* body) {
  return EditOnBody(
      tool, body,
      [](IKxSplitOperations& splits, RDxFeature& split, const KxSplitTool& resolved,
         RDxBody* changed) { return splits.SetSplitOnBody(split, resolved, changed); });
}

HRESULT CKxSplitFeature::SetOnBodyWithFlag(IUnknown* tool, IUnknown* body, VARIANT_BOOL flag) {
  return EditOnBody(tool, body,
                    [&](IKxSplitOperations& splits, RDxFeature& split, const KxSplitTool& resolved,
                        RDxBody* changed) {
                      return splits.SetSplitOnBodyWithFlag(split, resolved, flag != VARIANT_FALSE,
                                                           changed);
                    });
}

// The collection.

HRESULT CKxSplitFeatures::CreatePath(IDispatch* curve, Path** path) {
  return Hub().CreatePath(curve, path);
}

HRESULT CKxSplitFeatures::AddWithFlag(IUnknown* tool, VARIANT_BOOL flag, SplitFeature** result) {
  return AddOnBodyWithFlag(tool, nullptr, flag, result);
}

template <class Add>
HRESULT CKxSplitFeatures::AddOn(IUnknown* tool, IUnknown* body, SplitFeature** result, Add add) {
  KX_CLEAR_OUT(result);
  KxSplitToolArgument resolved;
  RDxBody* changed = nullptr;
  KX_TRY(KxReadSplitOnBody(*Factory(), tool, body, resolved, changed));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(add(creator->Splits(), resolved.tool, changed, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxSplitFeatures::AddOnBody(IUnknown* tool, IUnknown* body, SplitFeature** result) {
  return AddOn(
      tool, body, result,
      [](IKxSplitOperations& splits, const KxSplitTool& resolved, RDxBody* changed,
         RDxFeature*& feature) { return splits.AddSplitOnBody(resolved, changed, feature); });
}

HRESULT CKxSplitFeatures::AddOnBodyWithFlag(IUnknown* tool, IUnknown* body, VARIANT_BOOL flag,
                                            SplitFeature** result) {
  return AddOn(tool, body, result,
               [&](IKxSplitOperations& splits, const KxSplitTool& resolved, RDxBody* changed,
                   RDxFeature*& feature) {
                 return splits.AddSplitOnBodyWithFlag(resolved, flag != VARIANT_FALSE, changed,
                                                      feature);
               });
}

HRESULT CKxSplitFeatures::AddOnTarget(IUnknown* tool, VARIANT_BOOL targetIsBody, VARIANT target,
                                      SplitFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(tool, KxRefuseArgument(E_INVALIDARG, L"tool", KxArgumentFault::kNotGiven));
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Factory(), part));
  KxSplitToolArgument resolved;
  bool solid = false;
  KX_TRY(KxResolveSplitTool(*part, tool, resolved, L"tool", &solid));
  const bool isBody = targetIsBody != VARIANT_FALSE;
  KxSplitTarget split;
  KX_TRY(KxRecode(KxResolveSplitTarget(*part, isBody, target, split), E_FAIL));
  KX_REQUIRE(split.body, KxRefuseArgument(E_FAIL, L"target", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!(solid && split.solid),
             KxFailBecause(E_INVALIDARG, L"a solid tool cannot split a solid target"));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(
      creator->Splits().AddSplitOnTarget(resolved.tool, split.body, isBody, split.faces, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}
