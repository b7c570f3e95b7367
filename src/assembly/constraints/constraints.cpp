#include "assembly/constraints/constraints.h"

#include <algorithm>

#include "apikit/document_support.h"
#include "asmmodel/assembly_service.h"
#include "assembly/base/assembly_of.h"
#include "assembly/base/named_items.h"
#include "assembly/constraints/creating.h"
#include "assembly/constraints/kinds.h"
#include "assembly/layout/layout_constraint.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/type_codes.h"
#include "dsgmodel/assembly.h"
#include "paramcore/fragment.h"

namespace {

// How a constraint of one object type becomes its automation object.
struct ConstraintClass {
  LONG type;
  CComPtr<CKxAssemblyConstraintBase> (*create)(CKxAssemblyConstraints& owner,
                                               RDxAssyConstraint& constraint,
                                               IKxComponentOccurrence* context);
};

template <class Class>
CComPtr<CKxAssemblyConstraintBase> Create(CKxAssemblyConstraints& owner,
                                          RDxAssyConstraint& constraint,
                                          IKxComponentOccurrence* context) {
  return KxNew<Class>(owner, constraint, context).p;
}

template <class Class>
constexpr ConstraintClass kClass{Class::kType, Create<Class>};

constexpr ConstraintClass kConstraintClasses[] = {
    kClass<CKxAngleConstraint>,
    kClass<CKxInsertConstraint>,
    kClass<CKxTangentConstraint>,
    kClass<CKxMateConstraint>,
    kClass<CKxTransitionalConstraint>,
    kClass<CKxFlushConstraint>,
    kClass<CKxRotateRotateConstraint>,
    kClass<CKxRotateTranslateConstraint>,
    kClass<CKxTranslateTranslateConstraint>,
    kClass<CKxCustomConstraint>,
    kClass<CKxAssemblySymmetryConstraint>,
};

}  // namespace

HRESULT CKxAssemblyConstraints::GetAssembly(RDxAssembly*& assembly) {
  return KxAssemblyOf(Factory(), assembly);
}

HRESULT CKxAssemblyConstraints::GetAssemblyService(IKxAssemblyService*& service) {
  service = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, service);
}

HRESULT CKxAssemblyConstraints::ListItems(std::vector<RDxAssyConstraint*>& constraints) {
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  constraints = RDxAssyConstraintsOf(*assembly->GetFragment());
  std::erase_if(constraints, [](const RDxAssyConstraint* constraint) {
    return constraint->IsJoint() || constraint->GetConstraintTypeCode() == 11;
  });
  return S_OK;
}

HRESULT CKxAssemblyConstraints::WrapItem(RDxAssyConstraint* const& constraint,
                                         AssemblyConstraint** result) {
  return GetOrCreateConstraintObject(*constraint, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxAssemblyConstraints::GetOrCreateConstraintObject(RDxAssyConstraint& constraint,
                                                            IKxComponentOccurrence* context,
                                                            REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  const KxRefContextKey key{&constraint, context};
  CComPtr<CKxAssemblyConstraintBase> object = constraints_.Find(key);
  if (object && object->RecordedTypeCode() != constraint.GetConstraintTypeCode()) {
    constraints_.Erase(key);
    object = nullptr;
  }
  if (!object) {
    const auto kind =
        std::ranges::find(kConstraintClasses, constraint.GetTypeCode(), &ConstraintClass::type);
    KX_REQUIRE(kind != std::end(kConstraintClasses), E_UNEXPECTED);
    object = constraints_.Insert(key, kind->create(*this, constraint, context));
    KX_REQUIRE(object, E_OUTOFMEMORY);
  }
  return KxHandOut(object, iid, result);
}

HRESULT CKxAssemblyConstraints::GetOrCreateLayoutConstraintObject(
    RDxCompositeAssyConstraint& constraint, IKxComponentOccurrence* context, REFIID iid,
    void** result) {
  KX_CLEAR_OUT(result);
  const KxRefContextKey key{&constraint, context};
  CComPtr<CKxLayoutConstraint> object = layouts_.Find(key);
  if (!object) {
    KX_REQUIRE(KxIsAmong(constraint.GetTypeCode(), KxCodes::kCompositeConstraint) &&
                   constraint.IsLayoutConstraint(),
               E_UNEXPECTED);
    object = layouts_.Insert(key, KxNew<CKxLayoutConstraint>(*this, constraint, context));
    KX_REQUIRE(object, E_OUTOFMEMORY);
  }
  return KxHandOut(object, iid, result);
}

void CKxAssemblyConstraints::Detach(CKxAssemblyConstraintBase& object) {
  const KxRefContextKey key{object.NodeRef(), object.Occurrence()};
  if (constraints_.Find(key) == &object)
    constraints_.Erase(key);
}

HRESULT CKxAssemblyConstraints::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
  return KxHandOut(definition.p, result);
}

CKxAssemblyConstraints::NamedAt CKxAssemblyConstraints::NamedAt::Of(const RDxFragment& fragment) {
  return {KxListStamp::Now(), &fragment, fragment.ChangeStamp(),
          fragment.Database()->PlaybackCount()};
}

bool CKxAssemblyConstraints::NamedAt::Holds(const NamedAt& now) const {
  if (listed == now.listed)
    return true;
  return fragment == now.fragment && fragmentStamp == now.fragmentStamp &&
         playbacks == now.playbacks && listed.representation == now.listed.representation;
}

HRESULT CKxAssemblyConstraints::ListNamed(std::shared_ptr<const Named>& named) {
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  const NamedAt now = NamedAt::Of(*assembly->GetFragment());
  if (named_ && namedAt_.Holds(now)) {
    named = named_;
    return S_OK;
  }
  named_.reset();
  auto fresh = std::make_shared<Named>();
  KX_TRY(ListItems(fresh->constraints));
  fresh->names.reserve(fresh->constraints.size());
  for (const RDxAssyConstraint* constraint : fresh->constraints)
    fresh->names.push_back(constraint->GetName());
  named = fresh;
  if (NamedAt::Of(*assembly->GetFragment()).listed == now.listed) {
    named_ = std::move(fresh);
    namedAt_ = now;
  }
  return S_OK;
}

HRESULT CKxAssemblyConstraints::get_Item(VARIANT index, AssemblyConstraint** result) {
  KX_CLEAR_OUT(result);
  std::shared_ptr<const Named> named;
  KX_TRY(ListNamed(named));
  std::size_t position = 0;
  KX_TRY(KxFindNameOrPosition(index, named->names, position));
  return WrapItem(named->constraints[position], result);
}
