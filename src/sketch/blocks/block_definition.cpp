#include "sketch/blocks/block_definition.h"

#include <set>
#include <string>
#include <utility>

#include "apikit/color.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "core/not_yet_available.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/sketch/picture.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/text_box.h"
#include "idl/components.h"
#include "idl/sketch/points.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/occ_item_key.h"
#include "sketch/blocks/block_definitions.h"
#include "sketch/images/sketch_images.h"
#include "sketch/text/text_boxes.h"
#include "sketchsvc/block_operations.h"
#include "sketchsvc/graphics_operations.h"

namespace {

// Depth first from the instances of `sketch`: the chain from one of them down to `target`. A
// definition is searched once, however often it is placed.
bool FindChain(const RDxPlanarSketch& sketch, const RDxRigidSetInstance2& target,
               std::set<const RDxPlanarSketch*>& searched, RDxSketchOccPath::Instances& chain) {
  if (!searched.insert(&sketch).second) {
    return false;
  }
  for (RDxNode* node : sketch.GetSketchBlockInstances()) {
    auto* instance = static_cast<RDxRigidSetInstance2*>(node);
    chain.emplace_back(instance);
    if (instance == &target || (instance->GetDefinition() &&
                                FindChain(*instance->GetDefinition(), target, searched, chain))) {
      return true;
    }
    chain.pop_back();
  }
  return false;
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
  KX_CLEAR_OUT(result);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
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
  return definition->IsReferenceSketch() ? KxNotYetAvailable("components") : S_OK;
}

HRESULT CKxSketchBlockDefinition::get_ReferenceComponent(ReferenceComponent** result) {
  KX_CLEAR_OUT(result);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return definition->IsReferenceSketch() ? KxNotYetAvailable("components") : S_OK;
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

// Unlinks a definition that came from another document.
HRESULT CKxSketchBlockDefinition::FPTransCopiedSketchOperation() {
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return definition->IsReferenceSketch() ? KxNotYetAvailable("components") : S_FALSE;
}

namespace {

// Where a picture or a text of a definition's own, or of a block that it shows at any depth, is
// seen from the definition: the instances from the definition's own block down to the holder.
template <class Kind>
bool FindItemPath(const RDxSketchRigidSetDef& definition, const Kind& item,
                  KxSketchOccItemRef& found) {
  const auto list = [](const RDxPlanarSketch& shown) { return shown.Dependents().Items<Kind>(); };
  for (const KxSketchOccItemRef& each : KxListSketchOccItems(definition, list)) {
    if (each.item.template As<Kind>() == &item) {
      found = each;
      return true;
    }
  }
  return false;
}

// The object of a picture or text of the definition, seen from there; S_OK with null for one
// that the definition does not show.
template <class Kind, class Collection>
HRESULT GetItemInDefinition(CKxSketchBase& sketch, const RDxSketchRigidSetDef& definition,
                            IDispatch* object,
                            HRESULT (Collection::*wrap)(const KxSketchOccItemRef&, REFIID, void**),
                            IDispatch** result) {
  const auto* item = KxMetaCast<Kind>(KxGetInternalObject(object));
  KX_REQUIRE(item, E_FAIL);
  KxSketchOccItemRef found;
  if (!FindItemPath(definition, *item, found)) {
    return S_OK;
  }
  const CComPtr<Collection> collection = sketch.Child<Collection>();
  KX_REQUIRE(collection, E_OUTOFMEMORY);
  return (collection->*wrap)(found, KX_IID_AND_OUT(result));
}

}  // namespace

HRESULT CKxSketchBlockDefinition::GetObjectInDefinition(IDispatch* object, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object, E_INVALIDARG);
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  const bool isBlock = KxAnswers(object, kSketchBlockId);
  if (!isBlock && !KxAnswers(object, kSketchEntityId)) {
    if (KxAnswers(object, kSketchImageId)) {
      return GetItemInDefinition<RDxPicture>(*this, *definition, object,
                                             &CKxSketchImages::GetSketchImageObject, result);
    }
    KX_REQUIRE(KxAnswers(object, kTextBoxId), E_INVALIDARG);
    return GetItemInDefinition<RDxTextBox>(*this, *definition, object,
                                           &CKxTextBoxes::GetTextBoxObject, result);
  }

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
    if (!FindChain(*definition, *target, searched, chain)) {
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

HRESULT CKxSketchBlockDefinition::Copy(BSTR name, VARIANT, SketchBlockDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(name, E_INVALIDARG);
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
