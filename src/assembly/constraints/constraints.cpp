#include "assembly/constraints/constraints.h"

#include <algorithm>
#include <cwctype>

#include "apikit/document_support.h"
#include "asmmodel/assembly_service.h"
#include "assembly/constraints/creating.h"
#include "assembly/constraints/kinds.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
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

bool SameName(std::wstring_view one, std::wstring_view two) {
  return one.size() == two.size() && std::ranges::equal(one, two, [](wchar_t a, wchar_t b) {
           return std::towlower(a) == std::towlower(b);
         });
}

// The number behind a name: blanks and a sign, then digits up to the first that is none.
long NumberIn(std::wstring_view rest) {
  std::size_t at = 0;
  while (at < rest.size() && std::iswspace(rest[at]))
    ++at;
  bool negative = false;
  if (at < rest.size() && (rest[at] == L'+' || rest[at] == L'-'))
    negative = rest[at++] == L'-';
  long number = 0;
  for (; at < rest.size() && std::iswdigit(rest[at]) && number < 1000000000; ++at)
    number = number * 10 + (rest[at] - L'0');
  return negative ? -number : number;
}

// The position of a name among constraints whose names may repeat: "Mate" is the first named
// so, "Mate3" the third.
std::optional<std::size_t> FindByName(const std::vector<RDxAssyConstraint*>& constraints,
                                      std::wstring_view name) {
  for (std::size_t position = 0; position < constraints.size(); ++position) {
    if (SameName(constraints[position]->GetName(), name))
      return position;
  }
  for (std::size_t position = 0; position < constraints.size(); ++position) {
    const std::wstring& own = constraints[position]->GetName();
    if (name.size() <= own.size() || !SameName(name.substr(0, own.size()), own))
      continue;
    const long wanted = NumberIn(name.substr(own.size()));
    if (wanted < 2)
      continue;
    long counted = 1;
    for (std::size_t later = position + 1; later < constraints.size(); ++later) {
      if (SameName(constraints[later]->GetName(), own) && ++counted == wanted)
        return later;
    }
  }
  return std::nullopt;
}

}  // namespace

HRESULT CKxAssemblyConstraints::GetAssembly(RDxAssembly*& assembly) {
  assembly = nullptr;
  RDxFragment* root = nullptr;
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetRootFragment(root)) && root, E_FAIL);
  assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  return assembly ? S_OK : E_FAIL;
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

HRESULT CKxAssemblyConstraints::get_Item(VARIANT index, AssemblyConstraint** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxAssyConstraint*> constraints;
  KX_TRY(ListItems(constraints));

  // A copy that cannot be made is the client's error, not an exception.
  CComVariant copy;
  KX_TRY(copy.CopyIndirect(&index));
  if (copy.vt == VT_BSTR) {
    const BSTR name = copy.bstrVal;
    KX_REQUIRE(name && SysStringLen(name) > 0, E_INVALIDARG);
    const std::optional<std::size_t> found =
        FindByName(constraints, std::wstring_view(name, SysStringLen(name)));
    KX_REQUIRE(found, E_INVALIDARG);
    return WrapItem(constraints[*found], result);
  }
  KX_TRY(copy.ChangeType(VT_I4));
  KX_REQUIRE(copy.lVal >= 1 && static_cast<std::size_t>(copy.lVal) <= constraints.size(),
             E_INVALIDARG);
  return WrapItem(constraints[copy.lVal - 1], result);
}
