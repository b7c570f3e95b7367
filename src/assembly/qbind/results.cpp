/*
 * Turns two connection halves, or a half and an entity, into a constraint of the assembly, and
 * keeps the client objects for the constraints made that way. Each half is first resolved and read
 * into a HalfData, then checked against the other side, and only then put into a record from which
 * the constraint is defined. The same methods create and redefine: a constraint passed in is
 * defined again, a null one asks for a new one. Composites are built pair by pair from their
 * members.
 */
#include "assembly/qbind/results.h"

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "asmmodel/qbind/qbind.h"
#include "assembly/base/assembly_of.h"
#include "assembly/constraints/creating.h"
#include "assembly/qbind/definitions.h"
#include "assembly/qbind/kinds.h"
#include "assembly/qbind/result.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_variant.h"

namespace {

// What a half brings to the relation that it makes.
struct HalfData {
  // The half together with the occurrence path it is seen through. The path goes into the record,
  // so that the constraint knows which placed component is meant.
  FBxPathedObject pathed;
  RDxCompInterfaceDefinition* definition = nullptr;
  const KxqBindKind* kind = nullptr;
  std::wstring value;  // As written to twelve digits, in centimetres or radians.
};

// The definition must be set already. A composite has no value of its own, so its text stays empty
// and the values are read from its members.
HRESULT ReadHalfData(HalfData& half) {
  half.kind = KxFindqBindKind(half.definition->GetKind());
  KX_REQUIRE(half.kind, E_FAIL);
  if (half.definition->GetKind() == RDxInterfaceKind::kComposite)
    return S_OK;
  const RDxReal* value = half.definition->GetValue();
  KX_REQUIRE(value, E_FAIL);
  // Written without the unit, which RelationOf adds later. This text is also what the two sides
  // are compared by.
  half.value = KxqBindValueText(value->GetValue());
  KX_REQUIRE(!half.value.empty(), E_FAIL);
  return S_OK;
}

// A half of a result, which only an occurrence of the assembly shows; `argument` names it.
HRESULT ReadHalf(IUnknown* object, const RDxAssembly& assembly, std::wstring_view argument,
                 HalfData& half) {
  KX_REQUIRE(object, E_INVALIDARG);
  KX_TRY(KxqBindDefinitionOf(object, half.pathed, half.definition));
  KX_REQUIRE(KxqBind::IsShownInAssembly(half.pathed, assembly),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a half seen through an occurrence of this assembly"));
  return ReadHalfData(half);
}

// The members of a composite half, each seen as the composite is.
HRESULT ReadMembers(const HalfData& composite, std::vector<HalfData>& members) {
  for (const UTxGUID& id : composite.definition->GetMembers()) {
    // The reference is good only until the next emplace_back, which may move the elements, so each
    // member is filled completely within its turn.
    HalfData& member = members.emplace_back();
    member.definition = KxqBind::FindDefinition(*composite.definition->GetFragment(), id);
    KX_REQUIRE(member.definition, E_FAIL);
    // The member takes over the composite's path, which places it in the same occurrence.
    member.pathed = FBxPathedObject(RDxFBxObject(member.definition), composite.pathed.Path());
    KX_TRY(ReadHalfData(member));
  }
  return S_OK;
}

// The relation that a half of its kind asks for, with its value and switches. `second` is the
// other side's switch where the kind has one.
KxConstraintRecord RelationOf(const HalfData& half, bool second) {
  KxConstraintRecord record;
  record.kind = half.kind->relation;
  // A mate of 2.5 becomes "2.5 cm", while a rotate-rotate ratio of 2 stays "2", because its unit
  // is empty.
  record.value = half.value + half.kind->unit;
  // The point of the first side. Callers add that of the second side afterwards, and this order
  // has to match the order of the sides.
  record.points.push_back(half.definition->GetBiasPoint());
  const bool flag = half.definition->GetFlag();
  switch (half.definition->GetKind()) {
    case RDxInterfaceKind::kAngle:
      // Bit 0 is this half's switch, bit 1 the other side's, and bit 2 is set for every angle.
      // With the first switch on and the second off this gives 1 + 4 = 5, with both on 7, with
      // neither 4.
      record.flags = (flag ? 1u : 0u) | (second ? 0b10u : 0u) | 0b100u;
      break;
    case RDxInterfaceKind::kInsert:
      record.flags = flag ? 1u << RDxAssyConstraint::kInsertFlag : 0u;
      break;
    case RDxInterfaceKind::kTangent:
    case RDxInterfaceKind::kRotateRotate:
    case RDxInterfaceKind::kRotateTranslate:
      record.flags = flag ? 1u : 0u;
      break;
    // A mate or a flush has no switch to pass on, so the flags stay as the record starts out.
    default:
      break;
  }
  return record;
}

// An angle's second switch: false when not given.
HRESULT ReadSecondFlag(const VARIANT& value, bool& flag) {
  flag = false;
  if (KxIsMissing(value))
    return S_OK;
  // The conversion works on a copy, so the client's VARIANT keeps its type and value. A value that
  // cannot become a boolean gives the error of the conversion.
  CComVariant copy;
  KX_TRY(copy.Copy(&value));
  KX_TRY(copy.ChangeType(VT_BOOL));
  flag = copy.boolVal != VARIANT_FALSE;
  return S_OK;
}

// Kind and value are taken from the first half alone, so callers must have made sure that the
// second agrees in both. The second adds just its switch, its point and its path.
KxqBindResultRecord RecordOf(const HalfData& first, const HalfData& second) {
  KxqBindResultRecord record;
  record.constraint = RelationOf(first, second.definition->GetFlag());
  record.constraint.points.push_back(second.definition->GetBiasPoint());
  record.definitions = {first.pathed, second.pathed};
  return record;
}

}  // namespace

HRESULT CKxqBindResults::GetAssembly(RDxAssembly*& assembly) {
  return KxAssemblyOf(Factory(), assembly);
}

// Those that halves made, each composite once in place of its members, then the composites.
HRESULT CKxqBindResults::ListItems(std::vector<RDxConstraint*>& constraints) {
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  for (RDxAssyConstraint* constraint : RDxAssyConstraintsOf(*assembly->GetFragment())) {
    // A member is left out because its composite is listed below and stands for it.
    if (constraint->IsInterfaceResult() && !constraint->IsCompositeMember())
      constraints.push_back(constraint);
  }
  // Only composites that halves made: a layout constraint is none.
  for (RDxCompositeAssyConstraint* composite :
       RDxCompositeAssyConstraintsOf(*assembly->GetFragment())) {
    if (KxIsA<RDxCompositeQBindConstraint>(composite))
      constraints.push_back(composite);
  }
  return S_OK;
}

HRESULT CKxqBindResults::WrapItem(RDxConstraint* const& constraint, qBindResult** result) {
  return GetOrCreateResultObject(*constraint, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindResults::GetOrCreateResultObject(RDxConstraint& constraint,
                                                 IKxComponentOccurrence* context, REFIID iid,
                                                 void** result) {
  KX_CLEAR_OUT(result);
  const auto* single = KxMetaCast<RDxAssyConstraint>(&constraint);
  // S_FALSE with a null object means that the constraint is an ordinary one. As this counts as
  // success, callers that need an object test the pointer.
  if (!(single && single->IsInterfaceResult()) &&
      !KxMetaCast<RDxCompositeQBindConstraint>(&constraint))
    return S_FALSE;
  // The context is part of the key, so the direct view and the view through each occurrence have
  // separate objects, while a repeated request for the same view finds the object already kept.
  const KxRefContextKey key{&constraint, context};
  CComPtr<CKxqBindResult> object = results_.GetOrCreate(key, *this, constraint, context);
  KX_REQUIRE(object, E_OUTOFMEMORY);
  return KxHandOut(object, iid, result);
}

// The constraint goes both in and out. Null asks for a new relation, and another value names the
// one to define again.
HRESULT CKxqBindResults::CreateFromDefinitions(IUnknown* one, IUnknown* two,
                                               std::wstring_view firstName,
                                               std::wstring_view second,
                                               RDxConstraint*& constraint) {
  KX_REQUIRE(one && two, E_INVALIDARG);
  const auto refuseOther = [&](std::wstring_view detail) {
    return KxRefuseArgument(E_INVALIDARG, second, KxArgumentFault::kWrongKind, detail);
  };
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  HalfData first, other;
  KX_TRY(ReadHalf(one, *assembly, firstName, first));
  KX_TRY(ReadHalf(two, *assembly, second, other));
  KX_REQUIRE(first.definition->GetKind() == other.definition->GetKind(),
             refuseOther(L"a half of the kind of the first"));
  const bool composite = first.definition->GetKind() == RDxInterfaceKind::kComposite;
  // A composite can be created here but not redefined, and a single relation cannot be turned into
  // one.
  KX_REQUIRE(!constraint || (!composite && KxMetaCast<RDxAssyConstraint>(constraint)), E_FAIL);
  if (!composite) {
    // The comparison is by text, so differences beyond twelve digits do not count: 2.5 and
    // 2.5000000000001 both read "2.5" and match.
    KX_REQUIRE(first.value == other.value, refuseOther(L"a half of the value of the first"));
    auto* single = KxMetaCast<RDxAssyConstraint>(constraint);
    KX_TRY(KxqBind::DefineResult(*assembly, RecordOf(first, other), single));
    // Set only after success, so a failed definition leaves the caller's pointer as it was.
    constraint = single;
    return S_OK;
  }

  // One member relation for each pair of members, in their order.
  std::vector<HalfData> firstMembers, secondMembers;
  KX_TRY(ReadMembers(first, firstMembers));
  KX_TRY(ReadMembers(other, secondMembers));
  KX_REQUIRE(firstMembers.size() == secondMembers.size(),
             refuseOther(L"a composite of as many halves as the first"));
  std::vector<KxqBindResultRecord> records;
  // Members are paired by position and not by search. A mate and a flush against a flush and a
  // mate are refused at the first pair, although both composites hold the same kinds. All pairs
  // are checked before anything is defined, so a mismatch leaves the assembly unchanged.
  for (std::size_t index = 0; index < firstMembers.size(); ++index) {
    const HalfData& memberOne = firstMembers[index];
    const HalfData& memberTwo = secondMembers[index];
    KX_REQUIRE(memberOne.definition->GetKind() == memberTwo.definition->GetKind(),
               refuseOther(L"a composite whose halves match those of the first"));
    // Composites do not nest: a member has to carry a value and a relation of its own.
    KX_REQUIRE(memberOne.definition->GetKind() != RDxInterfaceKind::kComposite, E_INVALIDARG);
    KX_REQUIRE(memberOne.value == memberTwo.value,
               refuseOther(L"a composite whose halves match those of the first"));
    records.push_back(RecordOf(memberOne, memberTwo));
  }
  RDxCompositeQBindConstraint* made = nullptr;
  KX_TRY(KxqBind::DefineCompositeResult(
      *assembly, records, {first.definition->GetInterfaceId(), other.definition->GetInterfaceId()},
      made));
  constraint = made;
  return S_OK;
}

HRESULT CKxqBindResults::CreateFromDefinitionAndEntity(
    IUnknown* definition, IUnknown* entity, std::wstring_view entityName, const VARIANT& entityBias,
    std::wstring_view biasName, const VARIANT& flag, RDxAssyConstraint*& constraint) {
  KX_REQUIRE(definition && entity, E_INVALIDARG);
  // The entity has to be one of this program's own objects, since its pathed form is asked for
  // next.
  KX_REQUIRE(KxAnswers(entity, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_FAIL, entityName, KxArgumentFault::kWrongKind));
  KxqBindResultRecord record;
  KX_TRY(KxGetPathedObject(entity, record.entity));
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  HalfData half;
  KX_TRY(ReadHalf(definition, *assembly, L"definition", half));
  ZmGePoint3d point;
  KX_TRY(KxReadBiasPoint(entityBias, biasName, point));
  KX_REQUIRE(half.definition->GetKind() != RDxInterfaceKind::kComposite,
             KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind,
                              L"a half that is no composite"));
  // Only an angle has a second switch; other kinds never read the flag.
  bool second = false;
  if (half.definition->GetKind() == RDxInterfaceKind::kAngle)
    KX_TRY(ReadSecondFlag(flag, second));

  // The half is always the first side, so its kind, value and point lead, and the entity's point
  // follows as the second. Just one definition is recorded, and the entity stands in for the
  // other.
  record.constraint = RelationOf(half, second);
  record.constraint.points.push_back(point);
  record.definitions = {half.pathed};
  return KxqBind::DefineResult(*assembly, record, constraint);
}

HRESULT CKxqBindResults::Add(qBindDefinition* one, qBindDefinition* two, qBindResult** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(one, KxRefuseArgument(E_INVALIDARG, L"definition1", KxArgumentFault::kNotGiven));
  KX_REQUIRE(two, KxRefuseArgument(E_INVALIDARG, L"definition2", KxArgumentFault::kNotGiven));
  RDxConstraint* constraint = nullptr;
  KX_TRY(CreateFromDefinitions(one, two, L"definition1", L"definition2", constraint));
  // A definition that succeeds without yielding a constraint is still reported as an error, which
  // also guards the dereference in the next line.
  KX_REQUIRE(constraint, E_INVALIDARG);
  return GetOrCreateResultObject(*constraint, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindResults::AddWithEntity(qBindDefinition* definition, IUnknown* entity,
                                       VARIANT entityBias, VARIANT flag, qBindResult** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kNotGiven));
  RDxAssyConstraint* constraint = nullptr;
  // The names passed along are those of this method's own arguments, so that a refusal further
  // down tells the client which one was wrong.
  KX_TRY(CreateFromDefinitionAndEntity(definition, entity, L"entity", entityBias,
                                       L"entityBiasPoint", flag, constraint));
  KX_REQUIRE(constraint, E_INVALIDARG);
  return GetOrCreateResultObject(*constraint, nullptr, KX_IID_AND_OUT(result));
}
