/*
 * Answers the properties that need more than one lookup, by fetching the constraint's node afresh
 * in each call and deriving the answer from its numbered flags, operands and entity kinds. The one
 * writer, for the insert's extra flag, gathers the whole present definition into a record and has
 * the assembly service define the constraint again from it.
 */
#include "assembly/constraints/kinds.h"

#include "apikit/get_value.h"
#include "asmmodel/assembly_service.h"
#include "assembly/constraints/constraints.h"
#include "assembly/constraints/creating.h"
#include "dsgmodel/assembly.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_bstr.h"

// The reference is the third operand, index 2, and counts only while flag 3 is set. Without the
// flag the call succeeds with a cleared result, so clients must expect null.
HRESULT CKxAngleConstraint::get_ReferenceEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return constraint->GetConstraintFlag(3) ? GetEntity(2, false, result) : S_OK;
}

// Flag 3 is tested before flag 2, so an angle with both set reads as referenced and one with
// neither as undirected.
HRESULT CKxAngleConstraint::get_SolutionType(LONG* result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  const LONG type = constraint->GetConstraintFlag(3)   ? kReferencedAngleSolution
                    : constraint->GetConstraintFlag(2) ? kDirectedAngleSolution
                                                       : kUndirectedAngleSolution;
  return KxGetValue(type, result);
}

// The inferred type is written first and stands unless both entities are known to be linear; an
// entity kind that cannot be read is no failure here.
HRESULT CKxMateConstraint::get_SolutionType(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = kInferredMateSolution;
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  LONG kindOne = 0;
  LONG kindTwo = 0;
  // For two linear entities flag 0 decides first: clear, it gives undirected whatever flag 1 says.
  // With flag 0 set, flag 1 set gives opposed and flag 1 clear gives aligned.
  if (SUCCEEDED(GetEntityKind(0, &kindOne)) && SUCCEEDED(GetEntityKind(1, &kindTwo)) &&
      kindOne == kLinearEntity && kindTwo == kLinearEntity) {
    *result = !constraint->GetConstraintFlag(0)  ? kUndirectedMateSolution
              : constraint->GetConstraintFlag(1) ? kOpposedMateSolution
                                                 : kAlignedMateSolution;
  }
  return S_OK;
}

HRESULT CKxInsertConstraint::get_ExtraFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return KxGetFlag(constraint->IsConstrFlagOn(RDxAssyConstraint::kInsertExtra), value);
}

// Redefines the insert with both of its entities as they are; a side that cannot be read
// stops it before anything changes.
HRESULT CKxInsertConstraint::put_ExtraFlag(VARIANT_BOOL value) {
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  const bool on = value != VARIANT_FALSE;
  // An unchanged flag returns before the costly redefinition.
  if (constraint->IsConstrFlagOn(RDxAssyConstraint::kInsertExtra) == on)
    return S_OK;
  IKxAssemblyService* service = nullptr;
  RDxAssembly* assembly = nullptr;
  KX_TRY(Owner().GetAssembly(assembly));
  KX_TRY(GetAssemblyService(service));

  // The distance travels as its expression text and not as a number, so a formula in it is kept.
  CComPtr<Parameter> distance;
  CComBSTR text;
  KX_TRY(get_Distance(&distance));
  KX_TRY(distance->get_Expression(&text));

  KxConstraintRecord record;
  record.kind = RDxAssyConstraintKind::kInsert;
  record.entities.resize(2);
  KX_TRY(service->GetOperandPathedObject(*constraint, 0, record.entities[0]));
  KX_TRY(service->GetOperandPathedObject(*constraint, 1, record.entities[1]));
  KX_REQUIRE(!record.entities[0].IsNull() && !record.entities[1].IsNull(), E_FAIL);
  // One point is pushed for each operand, a default one where there is no bias, so that the points
  // keep the operands' order.
  for (const RDxAssyConstraintOperand& operand : constraint->GetOperands()) {
    record.points.push_back(operand.hasBias ? operand.bias : ZmGePoint3d());
  }
  record.value = text.View();
  record.flags = constraint->GetFlags();
  record.switches = on ? std::uint32_t{RDxAssyConstraint::kInsertExtra} : 0u;
  return service->DefineConstraint(*assembly, record, constraint);
}

HRESULT CKxCustomConstraint::get_ClientId(BSTR* result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  return CopyToBstr(constraint->GetClientID(), result);
}
