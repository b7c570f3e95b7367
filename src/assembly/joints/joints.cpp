/*
 * Serves the joints of an assembly as automation objects, finding the existing ones and making new
 * ones. Count, Item and the enumeration each read the list afresh from the root fragment, so a
 * position holds only until the model changes. Making a joint takes two calls:
 * CreateAssemblyJointDefinition hands out a transient definition, and Add reads that into a record
 * for the assembly service to apply. The object of a model joint comes from GetOrCreateJointObject
 * and its cache.
 */
#include "assembly/joints/joints.h"

#include "apikit/argument_refusal.h"
#include "asmmodel/assembly_service.h"
#include "assembly/base/named_items.h"
#include "assembly/joints/definition_reading.h"
#include "assembly/joints/joint_origins.h"
#include "assembly/joints/transient_definition.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "idl/geometry_intent.h"
#include "paramcore/fragment.h"

HRESULT CKxAsmJoints::ListJoints(std::vector<RDxAssyJoint*>& joints) {
  joints.clear();
  RDxFragment* root = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetRootFragment(root));
  KX_REQUIRE(root, E_FAIL);
  joints = RDxJointUtil::GetJoints(*root);
  return S_OK;
}

HRESULT CKxAsmJoints::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::vector<RDxAssyJoint*> joints;
  KX_TRY(ListJoints(joints));
  *count = static_cast<LONG>(joints.size());
  return S_OK;
}

HRESULT CKxAsmJoints::get_Item(VARIANT index, AssemblyJoint** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxAssyJoint*> joints;
  KX_TRY(ListJoints(joints));
  std::vector<std::wstring> names;
  names.reserve(joints.size());
  for (const RDxAssyJoint* joint : joints)
    names.push_back(joint->GetName());
  // The names were gathered in the order of the joints, so a position found among them indexes the
  // joints as well.
  std::size_t position = 0;
  KX_TRY(KxFindNameOrPosition(index, names, position));
  return GetOrCreateJointObject(joints[position], nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxAsmJoints::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxAssyJoint*> joints;
  KX_TRY(ListJoints(joints));
  std::vector<CComPtr<IUnknown>> items;
  for (RDxAssyJoint* joint : joints) {
    // One joint whose object can't be made fails the whole enumeration, rather than leaving a gap
    // in it.
    CComPtr<AssemblyJoint> item;
    KX_TRY(GetOrCreateJointObject(joint, nullptr, KX_IID_AND_OUT(&item)));
    items.emplace_back(item.p);
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxAsmJoints::Add(AssemblyJointDefinition* definition, AssemblyJoint** result) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  // Only a transient definition is taken. The live definition of an existing joint is another
  // class and is refused with E_FAIL; its Copy gives one that passes.
  KX_REQUIRE(KxOwnObject<CKxTransientAssmJointDefinition>(definition),
             KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kNotClients));
  IKxAssemblyService* service = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, service));
  KxJointRecord record;
  KX_TRY(KxReadJointDefinition(Factory(), definition, record));
  KX_TRY(service->ApplyJointRecord(record));
  // A record that comes back without a joint still gives S_OK, with the result left null, so
  // callers have to check the pointer.
  if (RSeIDed* joint = record.joint.GetTarget()) {
    KX_TRY(GetOrCreateJointObject(joint, nullptr, KX_IID_AND_OUT(result)));
  }
  return S_OK;
}

HRESULT CKxAsmJoints::CreateAssemblyJointDefinition(AssemblyJointTypeEnum type,
                                                    IDispatch* originOne, IDispatch* originTwo,
                                                    AssemblyJointDefinition** result) {
  KX_REQUIRE(originOne, KxRefuseArgument(E_INVALIDARG, L"originOne", KxArgumentFault::kNotGiven));
  KX_REQUIRE(originTwo, KxRefuseArgument(E_INVALIDARG, L"originTwo", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  KX_REQUIRE(KxIsValidJointOrigin(originOne, nullptr), KxRefuseJointOrigin(L"originOne"));
  // The second origin is checked against the first, as the two must not lie on one occurrence.
  KX_REQUIRE(KxIsValidJointOrigin(originTwo, originOne), KxRefuseJointOrigin(L"originTwo"));
  KX_REQUIRE(Factory(), E_FAIL);
  const CComQIPtr<GeometryIntent> one(originOne);
  const CComQIPtr<GeometryIntent> two(originTwo);
  const CComPtr<CKxTransientAssmJointDefinition> made =
      KxNew<CKxTransientAssmJointDefinition>(*Factory(), type, one.p, two.p);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->CheckMade());
  return made.QueryInterface(result);
}

HRESULT CKxAsmJoints::GetOrCreateJointObject(RSeIDed* joint, IKxComponentOccurrence* context,
                                             REFIID iid, void** result) {
  KX_REQUIRE(joint && result, E_INVALIDARG);
  *result = nullptr;
  // The key pairs the joint with the context: a joint seen through two occurrences has two
  // objects, and asking again for the same pair gives the same object.
  if (const CComPtr<CKxAssmJoint> cached = joints_.Find({joint, context}))
    return cached->QueryInterface(iid, result);
  auto* node = KxMetaCast<RDxAssyJoint>(joint);
  KX_REQUIRE(node, E_UNEXPECTED);
  return KxHandOutMade(joints_.GetOrCreate({joint, context}, *this, *node, context), iid, result);
}
