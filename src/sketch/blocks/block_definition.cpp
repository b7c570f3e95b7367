#include "sketch/blocks/block_definition.h"
#include "components/derived/derived_part_components.h"

#include <set>
#include <string>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/color.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/sketch/point2.h"
#include "idl/components.h"
#include "idl/sketch/points.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "sketch/blocks/block_definitions.h"
#include "sketch/images/sketch_images.h"
#include "sketch/text/text_boxes.h"
#include "sketchsvc/block_operations.h"
#include "sketchsvc/graphics_operations.h"

namespace {

// Depth first from the instances of `sketch`: the chain from one of them down to the first
// instance that `found` accepts. A definition is searched once, however often it is placed.
template <class Found>
bool FindChain(const RDxPlanarSketch& sketch, Found found,
               std::set<const RDxPlanarSketch*>& searched, RDxSketchOccPath::Instances& chain) {
  if (!searched.insert(&sketch).second) {
    return false;
  }
  for (RDxNode* node : sketch.GetSketchBlockInstances()) {
    auto* instance = static_cast<RDxRigidSetInstance2*>(node);
    chain.emplace_back(instance);
    if (found(*instance) || (instance->GetDefinition() &&
                             FindChain(*instance->GetDefinition(), found, searched, chain))) {
      return true;
    }
    chain.pop_back();
  }
  return false;
}

// The path from `definition` to the sketch that holds an item itself; false when no block of it
// shows that sketch.
bool FindHolder(const RDxSketchRigidSetDef& definition, const RDxPlanarSketch* holder,
                RDxSketchOccPath& path) {
  if (holder == &definition) {
    path = {};
    return true;
  }
  std::set<const RDxPlanarSketch*> searched;
  RDxSketchOccPath::Instances chain;
  const auto holds = [&](const RDxRigidSetInstance2& instance) {
    return instance.GetDefinition() == holder;
  };
  if (!holder || !FindChain(definition, holds, searched, chain)) {
    return false;
  }
  path = RDxSketchOccPath(std::move(chain));
  return true;
}

}  // namespace

CKxSketchBlockDefinition::CKxSketchBlockDefinition(CKxSketchBlockDefinitions& owner,
                                                   RDxSketchRigidSetDef* definition,
                                                   IKxComponentOccurrence* context)
    : CKxPlanarSketchAndBlockDefinitionTemplate(owner, definition, context) {}

HRESULT CKxSketchBlockDefinition::BeginDefinitionEdit(RDxSketchRigidSetDef*& definition,
                                                      IKxSketchService*& service) {
  KX_TRY(GetDefinition(definition));
  return GetSketchService(service);
}

template <class Result>
HRESULT CKxSketchBlockDefinition::GetPlacement(
    HRESULT (CKxPlanarSketchAndBlockDefinitionBase::*getter)(Result*), Result* result) {
  KX_CLEAR_OUT(result);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KX_REQUIRE(!definition->IsReferenceSketch(), E_FAIL);
  return (this->*getter)(result);
}

HRESULT CKxSketchBlockDefinition::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
  const CComQIPtr<IKxRepresentedDefinition> represented(definition);
  if (!represented || Representation() == kNoPartRepID) {
    return KxHandOut(definition, result);
  }
  CComPtr<ComponentDefinition> representation;
  KX_TRY(represented->GetRepresentationDefinition(&representation));
  return KxHandOut(representation, result);
}

HRESULT CKxSketchBlockDefinition::put_Visible(VARIANT_BOOL) {
  return E_FAIL;
}

HRESULT CKxSketchBlockDefinition::Delete() {
  RDxSketchRigidSetDef* definition = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginDefinitionEdit(definition, service));
  KX_REQUIRE(definition->GetInstances().empty(), E_FAIL);
  return service->Blocks().DeleteDefinition(*definition);
}

HRESULT CKxSketchBlockDefinition::get_SketchImages(SketchImages** result) {
  return KxHandOut(Child<CKxSketchImages>(), result);
}

// The insert point is no part of what the definition draws.
HRESULT CKxSketchBlockDefinition::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  RDxSketchRigidSetDef* definition = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginDefinitionEdit(definition, service));
  if (definition->GetGeometries().size() <= (definition->GetInsertPoint() ? 1u : 0u)) {
    return S_OK;
  }
  const RDxGraphicsRecord record = service->Graphics().ReadSharedGraphics(*definition);
  return record.color ? KxCreate<CKxColor>(result, *record.color) : S_OK;
}

HRESULT CKxSketchBlockDefinition::get_Shared(VARIANT_BOOL* value) {
  return KxGetFlag(false, value);
}

HRESULT CKxSketchBlockDefinition::put_Shared(VARIANT_BOOL) {
  return E_FAIL;
}

HRESULT CKxSketchBlockDefinition::get_PlanarEntity(IDispatch** result) {
  return GetPlacement(&CKxPlanarSketchAndBlockDefinitionBase::get_PlanarEntity, result);
}

HRESULT CKxSketchBlockDefinition::get_AxisEntity(IDispatch** result) {
  return GetPlacement(&CKxPlanarSketchAndBlockDefinitionBase::get_AxisEntity, result);
}

HRESULT CKxSketchBlockDefinition::get_AxisEntityGeometry(Line** result) {
  return GetPlacement(&CKxPlanarSketchAndBlockDefinitionBase::get_AxisEntityGeometry, result);
}

HRESULT CKxSketchBlockDefinition::get_NaturalAxisDirection(VARIANT_BOOL* value) {
  return GetPlacement(&CKxPlanarSketchAndBlockDefinitionBase::get_NaturalAxisDirection, value);
}

HRESULT CKxSketchBlockDefinition::get_AxisIsX(VARIANT_BOOL* value) {
  return GetPlacement(&CKxPlanarSketchAndBlockDefinitionBase::get_AxisIsX, value);
}

HRESULT CKxSketchBlockDefinition::get_OriginPoint(IDispatch** result) {
  return GetPlacement(&CKxPlanarSketchAndBlockDefinitionBase::get_OriginPoint, result);
}

HRESULT CKxSketchBlockDefinition::get_Dependents(ObjectsEnumerator** result) {
  return KxGetValue(nullptr, result);
}

HRESULT CKxSketchBlockDefinition::get_Profiles(Profiles** result) {
  return KxGetValue(nullptr, result);
}

HRESULT CKxSketchBlockDefinition::get_ProjectedCuts(ProjectedCuts** result) {
  return KxGetValue(nullptr, result);
}

HRESULT CKxSketchBlockDefinition::get_SourceSketch(PlanarSketch** result) {
  KX_CLEAR_OUT(result);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KX_REQUIRE(definition->IsReferenceSketch(), S_OK);
  return KxGetDerivedSourceOf(*definition, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlockDefinition::get_ReferenceComponent(ReferenceComponent** result) {
  KX_CLEAR_OUT(result);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KX_REQUIRE(definition->IsReferenceSketch() && Factory(), S_OK);
  return KxGetReferenceComponentOf(*Factory(), *definition, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlockDefinition::ApplyOwnerOption(VARIANT_BOOL) {
  return E_FAIL;
}

HRESULT CKxSketchBlockDefinition::get_HealthStatus(HealthStatusEnum* value) {
  KX_TRY(KxGetValue(kUnknownHealth, value));
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxGetValue(KxHealthStatusOf(*definition), value);
}

HRESULT CKxSketchBlockDefinition::SketchServiceOperation51(LONG) {
  return E_FAIL;
}

HRESULT CKxSketchBlockDefinition::SketchServiceOperation50(VARIANT_BOOL) {
  return E_FAIL;
}

HRESULT CKxSketchBlockDefinition::get_HasClientFeatureOwner(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxGetFlag(false, value);
}

HRESULT CKxSketchBlockDefinition::get_OwningClientFeature(PartFeature** result) {
  KX_CLEAR_OUT(result);
  RDxSketchRigidSetDef* definition = nullptr;
  return GetDefinition(definition);
}

HRESULT CKxSketchBlockDefinition::get_IsFPTransSourceSketch(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxPlanarSketch::IsFPTransSourceSketch, value);
}

HRESULT CKxSketchBlockDefinition::put_IsFPTransSourceSketch(VARIANT_BOOL) {
  return E_FAIL;
}

HRESULT CKxSketchBlockDefinition::get_CheckSumValue(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxGetValue(static_cast<LONG>(definition->GetCheckSumValue()), value);
}

// Unlinks a definition that came from another document: its derived part's link is broken, as
// breaking it from the component would.
HRESULT CKxSketchBlockDefinition::FPTransCopiedSketchOperation() {
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KX_REQUIRE(definition->IsReferenceSketch() && Factory(), S_FALSE);
  CComPtr<ReferenceComponent> component;
  KX_TRY(KxGetReferenceComponentOf(*Factory(), *definition, nullptr, KX_IID_AND_OUT(&component)));
  KX_REQUIRE(component, S_FALSE);
  return component->BreakLinkToFile();
}

HRESULT CKxSketchBlockDefinition::GetObjectInDefinition(IDispatch* object, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object, E_INVALIDARG);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  if (KxAnswers(object, kSketchImageId) || KxAnswers(object, kTextBoxId)) {
    return GetItemInDefinition(*definition, object, result);
  }
  const bool isBlock = KxAnswers(object, kSketchBlockId);
  KX_REQUIRE(isBlock || KxAnswers(object, kSketchEntityId), E_INVALIDARG);

  FBxPathedObject pathed;
  KX_TRY(KxRequirePathedObject(object, pathed));
  const auto* member = pathed.As<RDxFBxSketchOccPathObject>();
  auto* geometry = member ? KxMetaCast<RDxGeometry2>(member->Object()) : nullptr;
  KX_REQUIRE(geometry, E_FAIL);
  if (isBlock) {
    const RDxSketchOccPath& path = member->GetSketchOccPath();
    const auto* target = path.IsValid() && !path.empty() ? path.At(path.size() - 1) : nullptr;
    KX_REQUIRE(target, E_FAIL);
    if (definition->GetSketchBlockInstances().empty()) {
      return target->GetDefinition() == definition ? KxHandOut(this, KX_IID_AND_OUT(result)) : S_OK;
    }
    std::set<const RDxPlanarSketch*> searched;
    RDxSketchOccPath::Instances chain;
    const auto isTarget = [&](const RDxRigidSetInstance2& instance) { return &instance == target; };
    if (!FindChain(*definition, isTarget, searched, chain)) {
      return S_OK;
    }
    return GetSketchBlockObject(RDxSketchOccPath(std::move(chain)), KX_IID_AND_OUT(result));
  }
  for (const RDxSketchOccGeom& shown : definition->GetAllSketchOccGeoms()) {
    if (shown.GetGeometry() == geometry) {
      return GetEntityObject(shown, KX_IID_AND_OUT(result));
    }
  }
  return S_OK;
}

HRESULT CKxSketchBlockDefinition::GetItemInDefinition(const RDxSketchRigidSetDef& definition,
                                                      IDispatch* object, IDispatch** result) {
  FBxPathedObject pathed;
  KX_TRY(KxRequirePathedObject(object, pathed));
  const auto* member = pathed.As<RDxFBxSketchOccPathObject>();
  KX_REQUIRE(member, E_INVALIDARG);
  RDxSketchOccPath path;
  if (auto* picture = KxMetaCast<RDxPicture>(member->Object())) {
    if (!FindHolder(definition, picture->GetSketch(), path)) {
      return S_OK;
    }
    return CKxSketchImages::WrapIn(*this, {path, picture}, KX_IID_AND_OUT(result));
  }
  auto* text = KxMetaCast<RDxTextBox>(member->Object());
  KX_REQUIRE(text, E_FAIL);
  if (!FindHolder(definition, text->GetPlanarSketch(), path)) {
    return S_OK;
  }
  return CKxTextBoxes::WrapIn(*this, {path, text}, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlockDefinition::Copy(BSTR name, VARIANT, SketchBlockDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kNotGiven));
  RDxSketchRigidSetDef* definition = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginDefinitionEdit(definition, service));
  RDxSketchRigidSetDef* copy = nullptr;
  KX_TRY(service->Blocks().CopyDefinition(*definition, std::wstring(BstrView(name)), copy));
  return Factory()->GetObjectFromRef(copy, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlockDefinition::get_InsertPoint(SketchPoint** result) {
  KX_CLEAR_OUT(result);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  RDxPoint2* point = definition->GetInsertPoint();
  KX_REQUIRE(point, E_FAIL);
  return GetEntityObject(RDxSketchOccGeom(point), KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlockDefinition::get_InsertPointState(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxGetFlag(definition->GetInsertPointState(), value);
}

HRESULT CKxSketchBlockDefinition::put_InsertPointState(VARIANT_BOOL value) {
  RDxSketchRigidSetDef* definition = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginDefinitionEdit(definition, service));
  KX_REQUIRE(definition->GetInsertPoint(), E_FAIL);
  const bool state = value != VARIANT_FALSE;
  if (definition->GetInsertPointState() == state) {
    return S_OK;
  }
  return service->Blocks().SetInsertPointState(*definition, state);
}

HRESULT CKxSketchBlockDefinition::get_IsUsed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxGetFlag(!definition->GetInstances().empty(), value);
}

HRESULT CKxSketchBlockDefinition::get_Description(BSTR* value) {
  KX_CLEAR_OUT(value);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return CopyToBstr(definition->GetDescription(), value);
}

HRESULT CKxSketchBlockDefinition::put_Description(BSTR value) {
  RDxSketchRigidSetDef* definition = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginDefinitionEdit(definition, service));
  return service->Blocks().SetDescription(*definition, std::wstring(BstrView(value)));
}
