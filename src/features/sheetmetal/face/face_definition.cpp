#include "features/sheetmetal/face/face_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/clients_definition.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/base/body_inputs.h"
#include "features/sheetmetal/face/face_feature.h"
#include "idl/collections.h"
#include "idl/sketch/profiles.h"

// The transient definition.

CKxTransientFaceFeatureDefinition::CKxTransientFaceFeatureDefinition(CSheetMetalPvtFactory& owner,
                                                                     RDxProfile& profile,
                                                                     LONG operation)
    : KxAutomation(owner), profile_(&profile), operation_(operation) {}

HRESULT CKxTransientFaceFeatureDefinition::GetStyle(MBxSheetMetalRuleStyle*& style) const {
  return bodies_.GetModelStyle(style);
}

HRESULT CKxTransientFaceFeatureDefinition::MakeBendDefinition() {
  const CComPtr<CKxTransientBendDefinition> bend = bend_.GetOrCreate(this);
  KX_REQUIRE(bend, E_OUTOFMEMORY);
  return bend->GetDefaultsResult();
}

HRESULT CKxTransientFaceFeatureDefinition::GetValues(KxFaceValues& values) const {
  values = {};
  if (CKxTransientBendDefinition* bend = bend_.Get()) {
    KX_TRY(bend->GetValues(values.bend));
  }
  values.profile = profile_.get();
  KX_REQUIRE(values.profile,
             KxFailByOwnRule(*this, E_FAIL, L"the definition's profile is deleted"));
  values.offsetDirection = offsetDirection_;
  values.operation = operation_;
  return bodies_.GetBodies(values.bodies);
}

HRESULT CKxTransientFaceFeatureDefinition::get_OffsetDirection(
    PartFeatureExtentDirectionEnum* direction) {
  return KxGetValue(static_cast<PartFeatureExtentDirectionEnum>(offsetDirection_), direction);
}

HRESULT CKxTransientFaceFeatureDefinition::put_OffsetDirection(
    PartFeatureExtentDirectionEnum direction) {
  offsetDirection_ = direction;
  return S_OK;
}

HRESULT CKxTransientFaceFeatureDefinition::get_BendDefinition(BendDefinition** definition) {
  return KxHandOutOrNull(CComPtr<CKxTransientBendDefinition>(bend_.Get()), definition);
}

HRESULT CKxTransientFaceFeatureDefinition::put_BendDefinition(BendDefinition* definition) {
  if (!definition) {
    bend_.Drop();
    return S_OK;
  }
  // A bend definition that belongs to another face is refused.
  const auto refuse = [] {
    return KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                            L"a bend definition that a Create member made");
  };
  CComPtr<IDispatch> parent;
  KX_REQUIRE(SUCCEEDED(definition->get_Parent(&parent)) && !parent, refuse());
  // Only a bend definition of the client's own takes the place of the one kept, which stays.
  CKxTransientBendDefinition* bend = KxTransientBendDefinitionOf(definition);
  KX_REQUIRE(bend, refuse());
  bend_.Set(bend);
  return S_OK;
}

HRESULT CKxTransientFaceFeatureDefinition::get_Profile(Profile** profile) {
  KX_CLEAR_OUT(profile);
  RDxProfile* node = profile_.get();
  KX_REQUIRE(node && Factory(), E_FAIL);
  return Factory()->GetObjectFromRef(node, KX_IID_AND_OUT(profile));
}

HRESULT CKxTransientFaceFeatureDefinition::put_Profile(Profile* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kNotGiven));
  RDxProfile* node = nullptr;
  KX_TRY(KxProfileFromObject(Factory(), profile, node));
  profile_ = RSeRef<RDxProfile>(node);
  return S_OK;
}

HRESULT CKxTransientFaceFeatureDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return S_OK;
}

HRESULT CKxTransientFaceFeatureDefinition::get_Operation(FeatureOperationEnum* operation) {
  return KxGetValue(static_cast<FeatureOperationEnum>(operation_), operation);
}

HRESULT CKxTransientFaceFeatureDefinition::put_Operation(FeatureOperationEnum operation) {
  operation_ = operation;
  return S_OK;
}

HRESULT CKxTransientFaceFeatureDefinition::get_AffectedBodies(ObjectCollection** bodies) {
  return bodies_.HandOutBodies(Factory(), bodies);
}

HRESULT CKxTransientFaceFeatureDefinition::put_AffectedBodies(ObjectCollection* bodies) {
  return bodies_.AddBodies(Factory(), bodies);
}

HRESULT CKxTransientFaceFeatureDefinition::get_UseDefaultSheetMetalStyle(VARIANT_BOOL* value) {
  return bodies_.GetUseDefaultStyle(value);
}

HRESULT CKxTransientFaceFeatureDefinition::put_UseDefaultSheetMetalStyle(VARIANT_BOOL value) {
  return bodies_.PutUseDefaultStyle(value, operation_);
}

HRESULT CKxTransientFaceFeatureDefinition::get_SheetMetalStyle(SheetMetalStyle** style) {
  return bodies_.GetStyle(style);
}

HRESULT CKxTransientFaceFeatureDefinition::put_SheetMetalStyle(SheetMetalStyle* style) {
  return bodies_.PutStyle(style, operation_);
}

// The live definition.

CKxFaceFeatureDefinition::CKxFaceFeatureDefinition(CKxFaceFeature& feature) : Served(feature) {}

CKxFaceFeature& CKxFaceFeatureDefinition::Feature() const {
  return static_cast<CKxFaceFeature&>(GetFeature());
}

HRESULT CKxFaceFeatureDefinition::GetPlate(const MBxPlate*& plate) const {
  plate = KxMetaCast<MBxPlate>(Feature().GetInternalFeature());
  return plate && Feature().FaceNode() ? S_OK : E_FAIL;
}

HRESULT CKxFaceFeatureDefinition::BeginEdit(MBxFaceFeature*& face,
                                            IKxFaceOperations*& operations) const {
  face = Feature().FaceNode();
  KX_REQUIRE(face && Feature().GetInternalFeature(), E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(Feature().GetSheetMetalService(service));
  operations = &service->Faces();
  return S_OK;
}

HRESULT CKxFaceFeatureDefinition::get_OffsetDirection(PartFeatureExtentDirectionEnum* direction) {
  KX_CLEAR_OUT(direction);
  const MBxPlate* plate = nullptr;
  KX_TRY(GetPlate(plate));
  return KxGetOffsetDirection(plate->GetValue(MBxPlate::kOffsetDirection), direction);
}

HRESULT CKxFaceFeatureDefinition::put_OffsetDirection(PartFeatureExtentDirectionEnum direction) {
  MBxFaceFeature* face = nullptr;
  IKxFaceOperations* operations = nullptr;
  KX_TRY(BeginEdit(face, operations));
  return operations->SetOffsetDirection(*face, direction);
}

HRESULT CKxFaceFeatureDefinition::get_BendDefinition(BendDefinition** definition) {
  KX_CLEAR_OUT(definition);
  const MBxFaceFeature* face = Feature().FaceNode();
  KX_REQUIRE(face, E_FAIL);
  KX_REQUIRE(face->GetBend(), S_OK);
  return KxHandOut(bend_.GetOrCreate(this), definition);
}

HRESULT CKxFaceFeatureDefinition::put_BendDefinition(BendDefinition* definition) {
  CKxTransientBendDefinition* bend = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_INVALIDARG, bend, L"BendDefinition"));
  KxBendValues values;
  KX_TRY(bend->GetValues(values));
  MBxFaceFeature* face = nullptr;
  IKxFaceOperations* operations = nullptr;
  KX_TRY(BeginEdit(face, operations));
  return operations->SetBend(*face, values);
}

HRESULT CKxFaceFeatureDefinition::get_Profile(Profile** profile) {
  KX_CLEAR_OUT(profile);
  return Feature().GetStateObject(MBxPlate::kProfile, profile);
}

HRESULT CKxFaceFeatureDefinition::put_Profile(Profile* profile) {
  KX_REQUIRE(Feature().FaceNode(), E_FAIL);
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kNotGiven));
  RDxProfile* node = nullptr;
  KX_TRY(KxReadOwnNode(Factory(), profile, node, L"Profile"));
  KX_REQUIRE(node, E_FAIL);
  MBxFaceFeature* face = nullptr;
  IKxFaceOperations* operations = nullptr;
  KX_TRY(BeginEdit(face, operations));
  return operations->SetProfile(*face, *node);
}

HRESULT CKxFaceFeatureDefinition::get_Operation(FeatureOperationEnum* operation) {
  KX_CLEAR_OUT(operation);
  const MBxPlate* plate = nullptr;
  KX_TRY(GetPlate(plate));
  return GetSheetOperation(*plate, operation);
}

HRESULT CKxFaceFeatureDefinition::put_Operation(FeatureOperationEnum operation) {
  MBxFaceFeature* face = nullptr;
  IKxFaceOperations* operations = nullptr;
  KX_TRY(BeginEdit(face, operations));
  return operations->SetOperation(*face, operation);
}

HRESULT CKxFaceFeatureDefinition::get_AffectedBodies(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  const MBxPlate* plate = nullptr;
  KX_TRY(GetPlate(plate));
  return KxMakeBodyCollection(Factory(), plate->GetAffectedBodies(), Feature().Occurrence(),
                              bodies);
}

HRESULT CKxFaceFeatureDefinition::put_AffectedBodies(ObjectCollection* bodies) {
  KX_REQUIRE(bodies, KxRefuseArgument(E_INVALIDARG, L"AffectedBodies", KxArgumentFault::kNotGiven));
  MBxFaceFeature* face = nullptr;
  IKxFaceOperations* operations = nullptr;
  KX_TRY(BeginEdit(face, operations));
  FeatureOperationEnum operation = {};
  KX_TRY(get_Operation(&operation));
  KX_REQUIRE(operation == kJoinOperation, E_FAIL);
  LONG count = 0;
  KX_TRY(bodies->get_Count(&count));
  KX_REQUIRE(count == 1, E_INVALIDARG);
  const auto* part = KxMetaCast<RDxPart>(face->GetFragment()->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  RDxBodies nodes;
  KX_TRY(KxReadBodies(bodies, *part, nodes));
  return operations->SetAffectedBodies(*face, nodes);
}
