/*
 * Answers for one relation between connection halves by fetching its constraint anew in each call,
 * and passes changes on to services of the assembly. Most methods then part ways by the
 * constraint's type: a composite goes to the constraint edit service, a single relation to the
 * assembly service. Parent and member results come from the owning collection, while the halves
 * come from the factory of the document that each operand's component belongs to. A redefinition
 * returns to the owner's creating methods with the present constraint in hand.
 */
#include "assembly/qbind/result.h"

#include "apikit/argument_refusal.h"
#include "apikit/database.h"
#include "apikit/document_support.h"
#include "apikit/get_value.h"
#include "apikit/keys.h"
#include "apikit/occurrence.h"
#include "asmmodel/assembly_service.h"
#include "asmmodel/constraint_edit_service.h"
#include "asmmodel/qbind/qbind.h"
#include "assembly/base/constraint_edit_service.h"
#include "assembly/qbind/results.h"
#include "core/companion.h"
#include "core/enumerators/enumerator.h"
#include "core/enumerators/named_enumerator.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "dsgmodel/component.h"
#include "idl/assembly/constraints_enumerator.h"
#include "idl/components.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

using CKxConstraintsOfResult = CKxVariantEnumT<AssemblyConstraintsEnumerator, AssemblyConstraint,
                                               kAssemblyConstraintsEnumeratorObject>;

// The service comes back as a plain pointer, which the callers use at once and do not release. It
// is null after a failure.
HRESULT GetAssemblyService(CCalvoraPvtFactory* factory, IKxAssemblyService*& service) {
  service = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  return factory->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, service);
}

}  // namespace

CKxqBindResult::CKxqBindResult(CKxqBindResults& owner, RDxConstraint& constraint,
                               IKxComponentOccurrence* occurrence)
    : KxTwin(owner, &constraint, occurrence) {}

CKxqBindResults& CKxqBindResult::Owner() const {
  return OwnerAs<CKxqBindResults>();
}

// The composite itself is no RDxAssyConstraint and so counts as no member. Renaming and
// suppressing ask this before they change anything.
bool CKxqBindResult::IsMember() const {
  const auto* constraint = NodeAs<RDxAssyConstraint>();
  return constraint && constraint->IsCompositeMember();
}

// The result and its constraint share one node, so the aspect code is what tells them apart in a
// path. A composite has a code of its own.
HRESULT CKxqBindResult::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  const LONG aspect = KxIsA<RDxCompositeQBindConstraint>(constraint)
                          ? RDxCompositeQBindConstraint::kTypeCode
                          : kqBindResultObject;
  FBxPath path;
  // Seen directly, the result keeps an empty path, and the pathed object then names the constraint
  // alone.
  if (InContext())
    KX_TRY(Occurrence()->GetPath(&path));
  *result = FBxPathedObject(RDxFBxObject(constraint, aspect), std::move(path));
  return S_OK;
}

HRESULT CKxqBindResult::get_IsComposite(VARIANT_BOOL* composite) {
  KX_CLEAR_OUT(composite);
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return KxGetFlag(KxIsA<RDxCompositeQBindConstraint>(constraint), composite);
}

// By name; of members that share one, the second is listed with "2" after it, and so on.
HRESULT CKxqBindResult::get_AssemblyConstraints(IUnknown** result) {
  KX_CLEAR_OUT(result);
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<RDxAssyConstraint*> members;
  IKxComponentOccurrence* context = Occurrence();
  // An empty composite is an error here, not an empty list.
  if (auto* composite = KxMetaCast<RDxCompositeQBindConstraint>(constraint)) {
    members = composite->GetMemberConstraints();
    KX_REQUIRE(!members.empty(), E_FAIL);
    // Members are handed out as the assembly itself sees them, even when the composite is seen
    // through an occurrence. A single relation keeps its context.
    context = nullptr;
  } else {
    auto* single = KxMetaCast<RDxAssyConstraint>(constraint);
    KX_REQUIRE(single, E_FAIL);
    members.push_back(single);
  }
  KxNamedItems items;
  for (RDxAssyConstraint* member : members) {
    const RSeFatTransactedRef reference(member);
    CComPtr<AssemblyConstraint> object;
    KX_TRY(Factory()->GetAssemblyConstraintObjectInContext(&reference, context, &object));
    // Each try starts again from the plain name and goes on until a key is free. With members
    // named A, A2 and A, the third finds "A2" taken and is listed as "A3". Without this the later
    // member would replace the earlier one in the map.
    std::wstring key = member->GetName();
    for (int counter = 2; items.contains(key); ++counter)
      key = member->GetName() + std::to_wstring(counter);
    items[key] = object.p;
  }
  CComPtr<AssemblyConstraintsEnumerator> enumerator;
  KX_TRY(KxCreate<CKxConstraintsOfResult>(&enumerator, items));
  return KxHandOut(enumerator.p, result);
}

HRESULT CKxqBindResult::get_ParentResult(qBindResult** result) {
  KX_CLEAR_OUT(result);
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  auto* member = KxMetaCast<RDxAssyConstraint>(constraint);
  // A composite has no parent to ask for and ends here with E_FAIL, whereas a relation outside
  // such a composite succeeds below with a null result.
  KX_REQUIRE(member, E_FAIL);
  auto* composite = KxMetaCast<RDxCompositeQBindConstraint>(member->GetComposite());
  if (!composite)
    return S_OK;
  // The parent is given as seen directly, whatever occurrence this result is seen through.
  return Owner().GetOrCreateResultObject(*composite, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindResult::get_MemberResults(IUnknown** result) {
  using Enumerator =
      CKxNewEnumT<qBindResultsEnumerator, qBindResult, kqBindResultsEnumeratorObject>;
  KX_CLEAR_OUT(result);
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  auto* composite = KxMetaCast<RDxCompositeQBindConstraint>(constraint);
  // A single relation has no members, which is no error: the call succeeds and the result stays
  // null. A composite without members does fail.
  if (!composite)
    return S_OK;
  const std::vector<RDxAssyConstraint*> members = composite->GetMemberConstraints();
  KX_REQUIRE(!members.empty(), E_FAIL);
  std::vector<CComPtr<qBindResult>> items;
  for (RDxAssyConstraint* member : members) {
    CComPtr<qBindResult> item;
    // The null context gives each member as the assembly sees it, in the composite's own order.
    KX_TRY(Owner().GetOrCreateResultObject(*member, nullptr, KX_IID_AND_OUT(&item)));
    items.push_back(item);
  }
  CComPtr<qBindResultsEnumerator> enumerator;
  KX_TRY(KxCreate<Enumerator>(&enumerator, items));
  return KxHandOut(enumerator.p, result);
}

// Each side has a key, the id of its half. A null key marks a side that was made from a plain
// entity.
HRESULT CKxqBindResult::GetSide(const RDxAssyConstraint& constraint, std::size_t side,
                                IDispatch** result) {
  KX_CLEAR_OUT(result);
  const std::vector<UTxGUID>& keys = constraint.GetInterfaceKeys();
  const RDxAssyConstraintOperand* operand = constraint.GetOperand(side);
  // The range is tested before the keys are indexed, here and in the lines that follow.
  KX_REQUIRE(side < keys.size() && operand && Factory(), E_FAIL);
  // For an entity the constraint's own client object is asked, since there is no half to look up.
  // Side 0 is its first entity, and side 1 its second.
  if (keys[side].IsNull()) {
    const RSeFatTransactedRef reference(const_cast<RDxAssyConstraint*>(&constraint));
    CComPtr<AssemblyConstraint> object;
    KX_TRY(Factory()->GetAssemblyConstraintObjectInContext(&reference, nullptr, &object));
    return side == 0 ? object->get_EntityOne(result) : object->get_EntityTwo(result);
  }
  return GetHalf(operand->GetInst(), keys[side], result);
}

// The two sources must be read for the same side: the id comes from the composite, but the
// instance comes from the first member's operand. The members are tested for emptiness before the
// first is touched.
HRESULT CKxqBindResult::GetCompositeSide(const RDxCompositeQBindConstraint& composite,
                                         std::size_t side, IDispatch** result) {
  KX_CLEAR_OUT(result);
  const std::vector<RDxAssyConstraint*> members = composite.GetMemberConstraints();
  KX_REQUIRE(!members.empty() && side < composite.GetInterfaceKeys().size(), E_FAIL);
  const RDxAssyConstraintOperand* operand = members.front()->GetOperand(side);
  KX_REQUIRE(operand, E_FAIL);
  return GetHalf(operand->GetInst(), composite.GetInterfaceKeys()[side], result);
}

// A half of the component that the occurrence places, seen through that occurrence of the
// result's own assembly, so that it can make the result anew.
HRESULT CKxqBindResult::GetHalf(RDxComponentInstance* instance, const UTxGUID& id,
                                IDispatch** result) {
  KX_REQUIRE(instance && instance->GetComponent(), E_FAIL);
  // The id is looked up in the placed component each time, so a half that is no longer found there
  // gives E_FAIL.
  RDxCompInterfaceDefinition* definition =
      KxqBind::FindDefinition(*instance->GetComponent()->GetFragment(), id);
  KX_REQUIRE(definition, E_FAIL);
  // The path holds just this one instance, and it is combined with no outer context. That makes it
  // start in the result's own assembly and not in an assembly further up.
  RDxOccurrencePath path;
  path.Append(instance);
  FBxPath combined;
  KX_TRY(KxCombineObjectPath(nullptr, path, combined));
  KX_REQUIRE(!combined.IsNull() && combined.Start(), E_FAIL);
  // Two documents take part. The one where the combined path starts supplies the occurrence.
  const auto assembly = KxQueryDocument<_IKxTarvelonDocumentSupport>(combined.Start());
  IKxOccurrenceFactory* occurrences = nullptr;
  KX_REQUIRE(assembly && SUCCEEDED(assembly->GetOccurrenceFactory(&occurrences)), E_FAIL);
  CComPtr<IKxComponentOccurrence> occurrence;
  KX_TRY(occurrences->GetOccurrence(RDxOccurrenceUtil::GetPath(combined).GetPassivePath(),
                                    KX_IID_AND_OUT(&occurrence)));
  // The half's own document supplies the half object, because its factory keeps the collection in
  // which that half belongs. The occurrence is passed along as the context.
  const auto part = KxQueryDocument<_IKxTarvelonDocumentSupport>(definition->Database());
  CComPtr<_IKxCalvoraPvtFactory> factory;
  KX_REQUIRE(part && SUCCEEDED(part->GetPrivateFactory(&factory)) && factory, E_FAIL);
  return factory->GetqBindDefinitionObject(definition, occurrence, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindResult::GetDefinitions(IDispatch** first, IDispatch** second) {
  KX_CLEAR_OUT(first);
  KX_CLEAR_OUT(second);
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  // Both sides are handed out together, or neither, so that a failure leaves the client nothing
  // to release.
  CComPtr<IDispatch> one, two;
  // A composite keeps the ids of its two halves itself, so its sides are read in another way than
  // those of a single relation, which may also have an entity on one side.
  if (auto* composite = KxMetaCast<RDxCompositeQBindConstraint>(constraint)) {
    KX_TRY(GetCompositeSide(*composite, 0, &one));
    KX_TRY(GetCompositeSide(*composite, 1, &two));
  } else {
    auto* single = KxMetaCast<RDxAssyConstraint>(constraint);
    KX_REQUIRE(single, E_FAIL);
    KX_TRY(GetSide(*single, 0, &one));
    KX_TRY(GetSide(*single, 1, &two));
  }
  *first = one.Detach();
  *second = two.Detach();
  return S_OK;
}

HRESULT CKxqBindResult::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return CopyToBstr(constraint->GetName(), name);
}

HRESULT CKxqBindResult::put_Name(BSTR name) {
  // A null string and an empty one are both refused, before the constraint is looked up.
  KX_REQUIRE(name && *name, KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  RDxConstraint* node = nullptr;
  KX_TRY(GetNode(node));
  // A member is not renamed on its own, so that it stays in the care of its composite.
  KX_REQUIRE(!IsMember(), E_FAIL);
  if (auto* composite = KxMetaCast<RDxCompositeQBindConstraint>(node)) {
    IKxConstraintEditService* edit = nullptr;
    KX_TRY(KxGetConstraintEditService(Factory(), edit));
    // The length is taken from the BSTR and not from a terminating zero, so a zero character
    // inside the name does not cut it short.
    return edit->RenameComposite(*composite, std::wstring(name, SysStringLen(name)));
  }
  auto* constraint = KxMetaCast<RDxAssyConstraint>(node);
  KX_REQUIRE(constraint, E_FAIL);
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetAssemblyService(Factory(), service));
  return service->RenameConstraint(*constraint, std::wstring(name, SysStringLen(name)));
}

// A composite is deleted as a whole through the edit service, a single relation through the
// assembly service. No node is touched here directly.
HRESULT CKxqBindResult::Delete() {
  RDxConstraint* node = nullptr;
  KX_TRY(GetNode(node));
  if (auto* composite = KxMetaCast<RDxCompositeQBindConstraint>(node)) {
    IKxConstraintEditService* edit = nullptr;
    KX_TRY(KxGetConstraintEditService(Factory(), edit));
    return edit->DeleteComposite(*composite);
  }
  auto* constraint = KxMetaCast<RDxAssyConstraint>(node);
  KX_REQUIRE(constraint, E_FAIL);
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetAssemblyService(Factory(), service));
  return service->DeleteConstraint(*constraint);
}

HRESULT CKxqBindResult::get_Suppressed(VARIANT_BOOL* suppressed) {
  KX_CLEAR_OUT(suppressed);
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return KxGetFlag(constraint->IsDirectlySuppressed(), suppressed);
}

// Any value but VARIANT_FALSE suppresses, so a client that passes 1 instead of VARIANT_TRUE (-1)
// gets the same effect. A member is refused, as it is when renamed.
HRESULT CKxqBindResult::put_Suppressed(VARIANT_BOOL suppressed) {
  RDxConstraint* node = nullptr;
  KX_TRY(GetNode(node));
  KX_REQUIRE(!IsMember(), E_FAIL);
  if (auto* composite = KxMetaCast<RDxCompositeQBindConstraint>(node)) {
    IKxConstraintEditService* edit = nullptr;
    KX_TRY(KxGetConstraintEditService(Factory(), edit));
    return edit->SuppressComposite(*composite, suppressed != VARIANT_FALSE);
  }
  auto* constraint = KxMetaCast<RDxAssyConstraint>(node);
  KX_REQUIRE(constraint, E_FAIL);
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetAssemblyService(Factory(), service));
  return service->SuppressConstraint(*constraint, suppressed != VARIANT_FALSE);
}

// Both ways pass the code of the direct result. TypeCode() would give the proxy's code for a
// result seen through an occurrence, and the path already carries that difference.
HRESULT CKxqBindResult::get_CompanionObject(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<Companion> companion;
  if (InContext()) {
    KX_TRY(KxGetCompanionObjectByPath(Identity(), Occurrence(), kqBindResultObject, &companion));
  } else {
    KX_TRY(KxGetCompanionObject(Identity(), Factory(), kqBindResultObject, &companion));
  }
  return KxHandOut(companion.p, result);
}

// Changes the existing constraint instead of making a new one: it is handed to the owner's
// creating methods, which define it again. This works for single relations only, since both routes
// refuse a composite with E_FAIL.
HRESULT CKxqBindResult::Redefine(qBindDefinition* definition, IUnknown* other, VARIANT otherBias,
                                 LONG option) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(other, KxRefuseArgument(E_INVALIDARG, L"other", KxArgumentFault::kNotGiven));
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint, E_INVALIDARG));
  // What the second argument is decides the route. If it is a half, the bias point and the option
  // are not read at all; anything else is taken as an entity.
  if (KxAnswers(other, IidOf<qBindDefinition>()))
    return Owner().CreateFromDefinitions(definition, other, L"definition", L"other", constraint);
  auto* single = KxMetaCast<RDxAssyConstraint>(constraint);
  KX_REQUIRE(single, E_FAIL);
  // The option turns into the second switch: 0x13301 gives false and every other number true. It
  // has an effect only when the half is an angle.
  const CComVariant second(option != 0x13301);
  return Owner().CreateFromDefinitionAndEntity(definition, other, L"other", otherBias,
                                               L"otherBiasPoint", second, single);
}

HRESULT CKxqBindResult::get_ContainingOccurrence(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ComponentOccurrence> occurrence;
  KX_TRY(ContainingOccurrenceForClient(&occurrence));
  return KxHandOut(occurrence.p, result);
}

// Asks the owner for the same constraint without a context, which is the key of the direct object.
HRESULT CKxqBindResult::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  CComPtr<IKxReferenceKey> native;
  // The owner can answer S_FALSE with a null object, and SUCCEEDED lets that through, so the
  // pointer has to be tested as well.
  KX_REQUIRE(
      SUCCEEDED(Owner().GetOrCreateResultObject(*constraint, nullptr, KX_IID_AND_OUT(&native))) &&
          native,
      E_FAIL);
  *result = native.Detach();
  return S_OK;
}

// The key is made from the constraint's node, and the kind given here is what keeps it apart from
// the key of the constraint itself. The key context plays no part in it.
HRESULT CKxqBindResult::KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) {
  RSeIDed* node = nullptr;
  KX_TRY(BeginKey(size, bytes, node));
  (void)keyContext;
  return KxRSe::MakeKey(*node, size, bytes, KxRSe::KeyKind::kqBindResult);
}
