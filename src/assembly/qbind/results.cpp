#include "assembly/qbind/results.h"

#include <cstdio>

#include "apikit/document_support.h"
#include "asmmodel/qbind/qbind.h"
#include "assembly/constraints/creating.h"
#include "assembly/qbind/definitions.h"
#include "assembly/qbind/kinds.h"
#include "assembly/qbind/result.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_variant.h"

namespace {

// What a half brings to the relation that it makes.
struct HalfData {
  FBxPathedObject pathed;
  RDxCompInterfaceDefinition* definition = nullptr;
  const KxqBindKind* kind = nullptr;
  std::wstring value;  // As written to twelve digits, in centimetres or radians.
};

HRESULT ReadHalf(IUnknown* object, HalfData& half) {
  KX_REQUIRE(object, E_INVALIDARG);
  KX_TRY(KxqBindDefinitionOf(object, half.pathed, half.definition));
  half.kind = KxFindqBindKind(half.definition->GetKind());
  KX_REQUIRE(half.kind, E_FAIL);
  if (half.definition->GetKind() == RDxInterfaceKind::kComposite)
    return S_OK;
  const RDxReal* value = half.definition->GetValue();
  KX_REQUIRE(value, E_FAIL);
  wchar_t printed[64] = {};
  std::swprintf(printed, std::size(printed), L"%.12g", value->GetValue());
  half.value = printed;
  KX_REQUIRE(!half.value.empty(), E_FAIL);
  return S_OK;
}

// The relation that a half of its kind asks for, with its value and switches. `second` is the
// other side's switch where the kind has one.
KxConstraintRecord RelationOf(const HalfData& half, bool second) {
  KxConstraintRecord record;
  record.kind = half.kind->relation;
  record.value = half.value + half.kind->unit;
  record.points.push_back(half.definition->GetBiasPoint());
  const bool flag = half.definition->GetFlag();
  switch (half.definition->GetKind()) {
    case RDxInterfaceKind::kAngle:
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
  CComVariant copy;
  KX_TRY(copy.Copy(&value));
  KX_TRY(copy.ChangeType(VT_BOOL));
  flag = copy.boolVal != VARIANT_FALSE;
  return S_OK;
}

}  // namespace

HRESULT CKxqBindResults::GetAssembly(RDxAssembly*& assembly) {
  assembly = nullptr;
  RDxFragment* root = nullptr;
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetRootFragment(root)) && root, E_FAIL);
  assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  return assembly ? S_OK : E_FAIL;
}

HRESULT CKxqBindResults::ListItems(std::vector<RDxAssyConstraint*>& constraints) {
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  constraints = RDxAssyConstraintsOf(*assembly->GetFragment());
  std::erase_if(constraints, [](const RDxAssyConstraint* constraint) {
    return !constraint->IsInterfaceResult() || constraint->IsCompositeMember();
  });
  return S_OK;
}

HRESULT CKxqBindResults::WrapItem(RDxAssyConstraint* const& constraint, qBindResult** result) {
  return GetOrCreateResultObject(*constraint, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindResults::GetOrCreateResultObject(RDxAssyConstraint& constraint,
                                                 IKxComponentOccurrence* context, REFIID iid,
                                                 void** result) {
  KX_CLEAR_OUT(result);
  if (!constraint.IsInterfaceResult())
    return S_FALSE;
  const KxRefContextKey key{&constraint, context};
  CComPtr<CKxqBindResult> object = results_.GetOrCreate(key, *this, constraint, context);
  KX_REQUIRE(object, E_OUTOFMEMORY);
  return KxHandOut(object, iid, result);
}

HRESULT CKxqBindResults::CreateFromDefinitions(IUnknown* one, IUnknown* two,
                                               RDxAssyConstraint*& constraint) {
  KX_REQUIRE(one && two, E_INVALIDARG);
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  HalfData first, second;
  KX_TRY(ReadHalf(one, first));
  KX_TRY(ReadHalf(two, second));
  KX_REQUIRE(first.definition->GetKind() == second.definition->GetKind(), E_INVALIDARG);
  // A composite result needs a constraint for each pair of members, which is not built yet.
  KX_REQUIRE(first.definition->GetKind() != RDxInterfaceKind::kComposite, E_NOTIMPL);
  KX_REQUIRE(first.value == second.value, E_INVALIDARG);

  KxqBindResultRecord record;
  record.constraint = RelationOf(first, second.definition->GetFlag());
  record.constraint.points.push_back(second.definition->GetBiasPoint());
  record.definitions = {first.pathed, second.pathed};
  return KxqBind::DefineResult(*assembly, record, constraint);
}

HRESULT CKxqBindResults::CreateFromDefinitionAndEntity(IUnknown* definition, IUnknown* entity,
                                                       const VARIANT& entityBias,
                                                       const VARIANT& flag,
                                                       RDxAssyConstraint*& constraint) {
  KX_REQUIRE(definition && entity, E_INVALIDARG);
  KX_REQUIRE(KxAnswers(entity, IidOf<_IKxObjectSupport>()), E_FAIL);
  KxqBindResultRecord record;
  KX_TRY(KxGetPathedObject(entity, record.entity));
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  HalfData half;
  KX_TRY(ReadHalf(definition, half));
  ZmGePoint3d point;
  KX_TRY(KxReadBiasPoint(entityBias, point));
  KX_REQUIRE(half.definition->GetKind() != RDxInterfaceKind::kComposite, E_INVALIDARG);
  bool second = false;
  KX_TRY(ReadSecondFlag(flag, second));

  record.constraint = RelationOf(half, second);
  record.constraint.points.push_back(point);
  record.definitions = {half.pathed};
  return KxqBind::DefineResult(*assembly, record, constraint);
}

HRESULT CKxqBindResults::Add(qBindDefinition* one, qBindDefinition* two, qBindResult** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(one && two, E_INVALIDARG);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(CreateFromDefinitions(one, two, constraint));
  KX_REQUIRE(constraint, E_INVALIDARG);
  return GetOrCreateResultObject(*constraint, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindResults::AddWithEntity(qBindDefinition* definition, IUnknown* entity,
                                       VARIANT entityBias, VARIANT flag, qBindResult** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition && entity, E_INVALIDARG);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(CreateFromDefinitionAndEntity(definition, entity, entityBias, flag, constraint));
  KX_REQUIRE(constraint, E_INVALIDARG);
  return GetOrCreateResultObject(*constraint, nullptr, KX_IID_AND_OUT(result));
}
