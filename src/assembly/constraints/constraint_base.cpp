/*
 * Serves the members that assembly constraints of every kind share. Most of them first get the
 * live node with GetNode; plain properties are read from it, while changes go through the assembly
 * service that the owning collection supplies. Entities and occurrences of an operand are first
 * placed in the context of this object's occurrence, and then the document at the start of the
 * combined path makes the client's object. Several getters answer S_OK with a null result where
 * there is nothing to hand out, so callers must test the pointer as well as the HRESULT.
 */
#include "assembly/constraints/constraint_base.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/database.h"
#include "apikit/document_support.h"
#include "apikit/get_value.h"
#include "apikit/occurrence.h"
#include "apikit/transient_geometry.h"
#include "asmmodel/assembly_service.h"
#include "asmmodel/relations/entities.h"
#include "assembly/base/health.h"
#include "assembly/base/service_flag.h"
#include "assembly/constraints/constraints.h"
#include "assembly/constraints/creating.h"
#include "assembly/constraints/limits.h"
#include "assembly/drive/drive_settings.h"
#include "assembly/qbind/results.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "core/stock_members.h"
#include "geomlib/plane.h"
#include "idl/components.h"
#include "idl/parameters/parameters.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_bstr.h"

namespace {

// Each state that the host judges, and the health that it gives.
constexpr KxStateHealth kStateHealth[] = {
    {1, kNotSatisfiedHealth}, {2, kRedundantHealth},  {3, kSickHealth},
    {4, kSuppressedHealth},   {5, kComatoseHealth},   {6, kNotSatisfiedHealth},
    {7, kNotJudgedHealth},    {8, kUnresolvedHealth},
};

}  // namespace

// The type code is read once, here, so it still tells the constraint's original type if the node's
// type changes later.
CKxAssemblyConstraintBase::CKxAssemblyConstraintBase(CKxAssemblyConstraints& owner,
                                                     RDxAssyConstraint& constraint,
                                                     IKxComponentOccurrence* occurrence)
    : KxNodeObject(owner, &constraint, occurrence), typeCode_(constraint.GetConstraintTypeCode()) {}

// Defaulted here and not in the header, which only forward-declares the classes of the two drive
// settings children.
CKxAssemblyConstraintBase::~CKxAssemblyConstraintBase() = default;

// The cast holds because the constructor accepts no other class of owner.
CKxAssemblyConstraints& CKxAssemblyConstraintBase::Owner() const {
  return OwnerAs<CKxAssemblyConstraints>();
}

// The service comes back as a raw pointer that the callers here use at once and do not release.
HRESULT CKxAssemblyConstraintBase::GetAssemblyService(IKxAssemblyService*& service) {
  return Owner().GetAssemblyService(service);
}

// The parent that clients see is the document's component definition, not the collection that owns
// this object.
HRESULT CKxAssemblyConstraintBase::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
  return KxHandOut(definition.p, result);
}

HRESULT CKxAssemblyConstraintBase::get_Suppressed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return KxGetFlag(constraint->IsSuppressed(), value);
}

// Any nonzero value suppresses, so a client's 1 works as well as VARIANT_TRUE, which is -1.
HRESULT CKxAssemblyConstraintBase::put_Suppressed(VARIANT_BOOL value) {
  RDxAssyConstraint* constraint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetNode(constraint));
  KX_TRY(GetAssemblyService(service));
  return service->SuppressConstraint(*constraint, value != VARIANT_FALSE);
}

HRESULT CKxAssemblyConstraintBase::Delete() {
  RDxAssyConstraint* constraint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetNode(constraint));
  // A layout constraint is refused before the service is asked, so nothing has changed when this
  // fails.
  KX_REQUIRE(!constraint->IsLayoutConstraint(), E_FAIL);
  KX_TRY(GetAssemblyService(service));
  return service->DeleteConstraint(*constraint);
}

// The state table outranks the node's own health. A healthy node in state 2 is redundant, for
// example, but if it stands on something uncomputed it ends as comatose, and if it is suppressed
// it ends as suppressed. A state outside 1 to 8 leaves the node's own health as the starting
// point.
HRESULT CKxAssemblyConstraintBase::get_HealthStatus(HealthStatusEnum* status) {
  KX_CLEAR_OUT(status);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  *status = KxRelationHealth(*constraint, constraint->GetState(), constraint->IsSuppressed(),
                             kStateHealth, KxStandingOf(*constraint));
  return S_OK;
}

// The client receives a BSTR of its own and frees it, as COM asks for strings handed out.
HRESULT CKxAssemblyConstraintBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return CopyToBstr(constraint->GetName(), name);
}

HRESULT CKxAssemblyConstraintBase::put_Name(BSTR name) {
  // Null and empty names are both refused before the node or the service is touched.
  KX_REQUIRE(name && *name, KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  RDxAssyConstraint* constraint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetNode(constraint));
  KX_TRY(GetAssemblyService(service));
  return service->RenameConstraint(*constraint, std::wstring(BstrView(name)));
}

HRESULT CKxAssemblyConstraintBase::get_IsqBindResult(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return KxGetFlag(constraint->IsInterfaceResult(), value);
}

HRESULT CKxAssemblyConstraintBase::get_qBindResult(qBindResult** result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  // A constraint that did not come from a qBind is no error: the result stays null with S_OK.
  if (!constraint->IsInterfaceResult())
    return S_OK;
  // The assembly's definition answers with its document's results.
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
  CComPtr<IDispatch> results;
  KX_TRY(definition->get_qBindResults(&results));
  // `collection` is a bare pointer into the object that `results` keeps alive, so `results` must
  // stay in scope until the call below is done. The cast is needed because GetOrCreateResultObject
  // is called on the implementing class; any other object gives E_FAIL.
  auto* collection = dynamic_cast<CKxqBindResults*>(KxObject::From(results));
  KX_REQUIRE(collection, E_FAIL);
  return collection->GetOrCreateResultObject(*constraint, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxAssemblyConstraintBase::get_IsLayoutConstraint(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return KxGetFlag(constraint->IsLayoutConstraint(), value);
}

HRESULT CKxAssemblyConstraintBase::get_ParentLayoutConstraint(LayoutConstraint** result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  // A member of a composite qBind result has no layout parent.
  RDxCompositeAssyConstraint* composite = constraint->GetComposite();
  // Both cases answer S_OK with null: a constraint outside any composite, and one whose composite
  // is not a layout constraint.
  if (!composite || !composite->IsLayoutConstraint())
    return S_OK;
  return Owner().GetOrCreateLayoutConstraintObject(*composite, Occurrence(),
                                                   KX_IID_AND_OUT(result));
}

// The settings object is made on first request and shared while in use. The node is not looked up
// here, so this getter itself does not test that the constraint still exists.
HRESULT CKxAssemblyConstraintBase::get_DriveConstraintSettings(
    DriveConstraintSettingsObject** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(driveConstraintSettings_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

// Kept in a child slot of its own, so this object and the one from get_DriveConstraintSettings are
// separate.
HRESULT CKxAssemblyConstraintBase::get_DriveSettings(DriveSettingsObject** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(driveSettings_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxAssemblyConstraintBase::get_IsDefaultNamed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return KxGetFlag(constraint->IsDefaultNamed(), value);
}

// Needs the service as well as the node, since the flag is read from the service and not from the
// constraint.
HRESULT CKxAssemblyConstraintBase::get_ServiceFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAssyConstraint* constraint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetNode(constraint));
  KX_TRY(GetAssemblyService(service));
  return KxGetServiceFlag(*service, *constraint, value);
}

HRESULT CKxAssemblyConstraintBase::put_ServiceFlag(VARIANT_BOOL value) {
  RDxAssyConstraint* constraint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetNode(constraint));
  KX_TRY(GetAssemblyService(service));
  return service->SetConstraintServiceFlag(*constraint, value != VARIANT_FALSE);
}

// Works from the factory alone, without the constraint's node, so the caller must supply a
// parameter that is still alive.
HRESULT CKxAssemblyConstraintBase::GetParameterObject(const RDxReal& parameter,
                                                      Parameter** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  return KxGetNamedParameterObject(*Factory(), parameter, result);
}

HRESULT CKxAssemblyConstraintBase::GetValueParameter(RDxModifierType type, Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  const std::vector<RDxAssyConstraintModifier> modifiers = constraint->GetModifiers(type, 0);
  // Two values of the type, none, or one that holds no real all give E_FAIL, so the dereference
  // below has a parameter to work on.
  KX_REQUIRE(modifiers.size() == 1 && modifiers.front().GetReal(), E_FAIL);
  return GetParameterObject(*modifiers.front().GetReal(), result);
}

HRESULT CKxAssemblyConstraintBase::GetFlag(int number, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return KxGetFlag(constraint->GetConstraintFlag(number), value);
}

// Serves a property whose sense is opposite to the stored flag: a stored true reads as
// VARIANT_FALSE.
HRESULT CKxAssemblyConstraintBase::GetInverseFlag(int number, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return KxGetFlag(!constraint->GetConstraintFlag(number), value);
}

// `kind` gets its default before anything can fail, so after a failure it holds kPlaneOrOther and
// not an undefined value. The HRESULT alone tells that apart from a real answer.
HRESULT CKxAssemblyConstraintBase::GetEntityKind(std::size_t operand, LONG* kind) {
  KX_REQUIRE(kind, E_INVALIDARG);
  *kind = static_cast<LONG>(KxConstraintEntityKind::kPlaneOrOther);
  RDxAssyConstraint* constraint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetNode(constraint));
  const RDxAssyConstraintOperand* side = constraint->GetOperand(operand);
  KX_REQUIRE(side && !side->entity.IsNull(), E_FAIL);
  KX_REQUIRE(SUCCEEDED(GetAssemblyService(service)), E_FAIL);
  KxConstraintEntityKind found = KxConstraintEntityKind::kPlaneOrOther;
  KX_TRY(service->GetEntityKind(side->entity, found));
  *kind = static_cast<LONG>(found);
  return S_OK;
}

// A new limits object is made on each call, unlike the drive settings, so two calls give two
// objects.
HRESULT CKxAssemblyConstraintBase::GetLimits(ConstraintLimits** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(KxNew<CKxConstraintLimits>(*this), IidOf<ConstraintLimits>(),
                       reinterpret_cast<void**>(result));
}

// Puts the path of this object's occurrence together with the entity's own, and returns the entity
// as seen through the result. An entity without a path counts as lying directly in the
// constraint's document, with an empty inner path.
HRESULT CKxAssemblyConstraintBase::GetEntityPath(const FBxPathedObject& entity,
                                                 FBxPathedObject& seen) {
  FBxPath path;
  const RDxOccurrencePath inner =
      entity.Path().IsNull() ? RDxOccurrencePath() : RDxOccurrenceUtil::GetPath(entity.Path());
  KX_TRY(KxCombineObjectPath(Occurrence(), inner, path));
  seen = entity.SeenThrough(path);
  return S_OK;
}

HRESULT CKxAssemblyConstraintBase::GetEntity(std::size_t operand, bool layoutTest,
                                             IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetNode(constraint));
  // The test precedes the service call, so a layout constraint answers null with S_OK even when no
  // service can be had.
  if (layoutTest && constraint->IsLayoutConstraint())
    return S_OK;
  KX_TRY(GetAssemblyService(service));
  FBxPathedObject entity;
  FBxPathedObject seen;
  KX_TRY(service->GetOperandPathedObject(*constraint, static_cast<int>(operand), entity));
  KX_TRY(GetEntityPath(entity, seen));
  // With no path the entity belongs to this object's own document, whose factory answers;
  // otherwise the document at the start of the path must, since the entity is seen from there.
  if (seen.Path().IsNull())
    return Factory()->GetObjectFromPathedObject(seen, KX_IID_AND_OUT(result));
  const auto document = KxQueryDocument<_IKxTarvelonDocumentSupport>(seen.Path().Start());
  KX_REQUIRE(document, E_FAIL);
  return document->GetAutomationObject(seen, KX_IID_AND_OUT(result));
}

HRESULT CKxAssemblyConstraintBase::GetOccurrence(std::size_t operand, bool participating,
                                                 ComponentOccurrence** result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  const RDxAssyConstraintOperand* side = constraint->GetOperand(operand);
  KX_REQUIRE(side, E_FAIL);
  RDxOccurrencePath path;
  // The two forms report absence differently: an empty participating path gives S_OK, a missing
  // instance S_FALSE, both with a null result. The plain form uses a path of just the one
  // instance, the participating form the operand's whole path.
  if (participating) {
    path = side->GetParticipatingOcc();
    if (path.IsEmpty())
      return S_OK;
  } else {
    RDxComponentInstance* instance = side->GetInst();
    if (!instance)
      return S_FALSE;
    path.Append(instance);
  }
  FBxPath combined;
  KX_TRY(KxCombineObjectPath(Occurrence(), path, combined));
  // Unlike GetEntity, a null path cannot be answered here, as the starting document supplies the
  // occurrence factory.
  KX_REQUIRE(!combined.IsNull() && combined.Start(), E_FAIL);
  const auto document = KxQueryDocument<_IKxTarvelonDocumentSupport>(combined.Start());
  IKxOccurrenceFactory* occurrences = nullptr;
  KX_REQUIRE(document && SUCCEEDED(document->GetOccurrenceFactory(&occurrences)), E_FAIL);
  return occurrences->GetOccurrence(RDxOccurrenceUtil::GetPath(combined).GetPassivePath(),
                                    KX_IID_AND_OUT(result));
}

HRESULT CKxAssemblyConstraintBase::GetGeometry(std::size_t operand, IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  const RDxAssyConstraintOperand* side = constraint->GetOperand(operand);
  KX_REQUIRE(side && !side->entity.IsNull(), E_FAIL);
  CComPtr<_IKxTransientGeometry> transients;
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetTransientObjects(&transients)) && transients,
             E_FAIL);
  FBxPathedObject seen;
  KX_TRY(GetEntityPath(side->entity, seen));
  // What is gone or not computed has no geometry but its last, which is not answered.
  switch (KxStandingOf(side->entity)) {
    case KxStanding::kGone:
      return KxFailBecause(E_FAIL, L"the entity is gone");
    case KxStanding::kUnwell:
      return KxFailBecause(E_FAIL, L"the entity is not computed in its document");
    case KxStanding::kWell:
      break;
  }
  // Geometry is read from `seen`, not from the operand's entity, so that it is placed as this
  // object's context shows it. An entity without usable geometry answers null with S_OK.
  const std::optional<KxRelationEntity> geometry = KxRelationEntityOf(seen);
  if (!geometry)
    return S_OK;
  if (const auto* plane = std::get_if<KxRelationPlane>(&*geometry))
    return transients->Create(ZmGePlane(plane->anchor, plane->normal), KX_IID_AND_OUT(result));
  if (const auto* line = std::get_if<KxRelationLine>(&*geometry)) {
    // A cylinder would need a transient kind of its own.
    KX_REQUIRE(!line->isCylinder, KxNotImplemented());
    return transients->Create(ZmGeLine3d(line->anchor, line->direction), KX_IID_AND_OUT(result));
  }
  // Whatever is neither plane nor line must be a point: std::get throws for any other alternative,
  // so a new one needs its own branch above.
  return transients->Create(std::get<KxRelationPoint>(*geometry).anchor, KX_IID_AND_OUT(result));
}
