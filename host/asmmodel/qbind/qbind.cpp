/*
 * Keeps connection halves as nodes of a component's fragment and turns them into constraints of an
 * assembly. On the component side the edits check their arguments and RequireEditable first and
 * open a transaction after that. On the assembly side ResolveEntity carries a half's entity into
 * the assembly through the path by which the half is seen, and DefineResult hands the entities to
 * KxConstraintOperations::Define and stores the halves' ids on the constraint as keys.
 * DefineCompositeResult runs DefineResult for each member inside one outer transaction. Halves
 * refer to each other by id, not by pointer, so ids must be unique within a component.
 */
#include "asmmodel/qbind/qbind.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"
#include "asmmodel/constraint_operations.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/occurrence_path.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"

RSE_DEFINE_OBJECT(RDxCompInterfaceDefinition);
RSE_DEFINE_OBJECT(RDxCompositeQBindConstraint);

// The value parameter and both limit parameters of a definition take their unit from here, so the
// three can be compared. Kinds not named fall back to length.
RDxUnitKind RDxInterfaceValueUnit(RDxInterfaceKind kind) {
  switch (kind) {
    case RDxInterfaceKind::kAngle:
      return RDxUnitKind::kAngle;
    case RDxInterfaceKind::kRotateRotate:
      return RDxUnitKind::kUnitless;
    default:
      return RDxUnitKind::kLength;
  }
}

namespace {

// A brought half follows its source, which would undo an edit of its own.
HRESULT RequireEditable(const RDxCompInterfaceDefinition& definition) {
  // Tested before the derived state, so that a deleted half reports that it is gone whatever its
  // source was.
  if (definition.IsDeleted())
    return KxFailGone();
  if (definition.IsDerived())
    return KxFailBecause(E_FAIL,
                         L"the connection half is brought by a derived component, "
                         L"and follows its source");
  return S_OK;
}

// The kind may be a number cast by a caller, so it is checked against the enumeration: 0 to 8 pass
// except 7, while -1, 7 and 9 are refused.
bool IsKnownKind(RDxInterfaceKind kind) {
  const int number = static_cast<int>(kind);
  return number >= 0 && number <= 8 && number != 7;
}

// The first-level occurrence of the assembly through which the path sees, or null.
RDxComponentInstance* FirstLevelInstance(const FBxPath& path, const RDxAssembly& assembly) {
  // A null path means the object is seen in its own document, and a path that starts in another
  // database belongs to another assembly.
  if (path.IsNull() || path.Start() != assembly.Database())
    return nullptr;
  const RDxOccurrencePath instances = RDxOccurrenceUtil::GetPath(path);
  // Exactly one instance is wanted: a part inside a subassembly gives a path of two instances, and
  // so null.
  if (!instances.IsValid() || instances.GetInstances().size() != 1)
    return nullptr;
  return RDxOccurrenceUtil::GetInstance(instances);
}

}  // namespace

// The value is null for a composite. Name, limits and switches are not set here: CreateDefinition
// gives the name, SetLimitFlags the other two.
RDxCompInterfaceDefinition::RDxCompInterfaceDefinition(const UTxGUID& id,
                                                       const KxqBindDefinitionRecord& record,
                                                       RDxReal* value)
    : id_(this, id),
      kind_(this, record.kind),
      entity_(this, record.entity),
      value_(this, value),
      solution_(this, record.solution),
      flag_(this, record.flag),
      bias_(this, record.bias),
      strings_(this, record.strings),
      members_(this, record.members) {}

RDxCompositeQBindConstraint::RDxCompositeQBindConstraint(
    const std::vector<RDxAssyConstraint*>& members, std::vector<UTxGUID> keys)
    : RDxCompositeAssyConstraint(members, false), keys_(this, std::move(keys)) {}

namespace KxqBind {

// Walks all nodes of the component at each call, so callers in a loop pay for the whole fragment
// each time.
std::vector<RDxCompInterfaceDefinition*> DefinitionsOf(const RDxFragment& component) {
  std::vector<RDxCompInterfaceDefinition*> definitions;
  for (RDxNode* node : component.GetNodes()) {
    if (auto* definition = KxMetaCast<RDxCompInterfaceDefinition>(node))
      definitions.push_back(definition);
  }
  return definitions;
}

// Null when no definition has the id. CreateDefinition relies on this both to refuse a duplicate
// id and to check the members of a composite.
RDxCompInterfaceDefinition* FindDefinition(const RDxFragment& component, const UTxGUID& id) {
  for (RDxCompInterfaceDefinition* definition : DefinitionsOf(component)) {
    if (definition->GetInterfaceId() == id)
      return definition;
  }
  return nullptr;
}

// On failure made stays null; it is set only once the transaction has succeeded.
HRESULT CreateDefinition(RDxFragment& component, const KxqBindDefinitionRecord& record,
                         const UTxGUID& id, RDxCompInterfaceDefinition*& made) {
  made = nullptr;
  KX_REQUIRE(IsKnownKind(record.kind) && !id.IsNull(), E_INVALIDARG);
  KX_REQUIRE(!FindDefinition(component, id), E_INVALIDARG);
  const bool composite = record.kind == RDxInterfaceKind::kComposite;
  if (composite) {
    KX_REQUIRE(!record.members.empty(),
               KxRefuseArgument(E_INVALIDARG, L"members", KxArgumentFault::kEmpty));
    // Members must exist before their composite does. The composite's own id cannot be among them,
    // as it was just found to be unused.
    for (const UTxGUID& member : record.members) {
      KX_REQUIRE(FindDefinition(component, member),
                 KxRefuseArgument(E_INVALIDARG, L"members", KxArgumentFault::kOtherDocument));
    }
  } else {
    KX_REQUIRE(!record.entity.IsNull(),
               KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kNotGiven));
    // The entity must be stored in this component and not be seen through an occurrence, because
    // ResolveEntity later puts the path of the assembly in front of it.
    KX_REQUIRE(record.entity.Path().IsNull() && record.entity.Database() == component.Database(),
               KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kOtherDocument,
                                L"an entity of this component itself"));
  }
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(component.Transact(L"qBind Definition", [&]() -> HRESULT {
    RDxReal* value = nullptr;
    // A composite has no value of its own, so GetValue gives null for it and readers must allow
    // for that.
    if (!composite) {
      KX_TRY(RDxParamUtil::MakeModelParameter(component, RDxParameterInput(record.value),
                                              RDxInterfaceValueUnit(record.kind), value));
    }
    definition = component.Create<RDxCompInterfaceDefinition>(id, record, value);
    definition->SetName(record.name);
    return S_OK;
  }));
  made = definition;
  return S_OK;
}

HRESULT RenameDefinition(RDxCompInterfaceDefinition& definition, const std::wstring& name) {
  KX_TRY(RequireEditable(definition));
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  return definition.Transact(L"Rename", [&] { definition.SetName(name); });
}

HRESULT DeleteDefinition(RDxCompInterfaceDefinition& definition) {
  KX_TRY(RequireEditable(definition));
  RDxFragment& component = *definition.GetFragment();
  const UTxGUID id = definition.GetInterfaceId();
  return component.Transact(L"Delete", [&]() -> HRESULT {
    // The id is taken out of each composite before the node goes, so that no member list keeps an
    // id that FindDefinition can't find. With members A, B and C, deleting B leaves A and C;
    // composites without the id are not written to.
    for (RDxCompInterfaceDefinition* composite : DefinitionsOf(component)) {
      std::vector<UTxGUID> members = composite->GetMembers();
      if (std::erase(members, id) != 0)
        composite->SetMembers(std::move(members));
    }
    return RDxFragment::DeleteNodes({&definition});
  });
}

HRESULT SetStrings(RDxCompInterfaceDefinition& definition, std::vector<std::wstring> strings) {
  KX_TRY(RequireEditable(definition));
  return definition.Transact(L"qBind Definition",
                             [&] { definition.SetStrings(std::move(strings)); });
}

HRESULT SetInteger(RDxCompInterfaceDefinition& definition, LONG value) {
  KX_TRY(RequireEditable(definition));
  return definition.Transact(L"qBind Definition", [&] { definition.SetInteger(value); });
}

HRESULT SetStateFlag(RDxCompInterfaceDefinition& definition, bool flag) {
  KX_TRY(RequireEditable(definition));
  return definition.Transact(L"qBind Definition", [&] { definition.SetStateFlag(flag); });
}

// Accepts only ids the composite already holds, so it cannot bring in a new member: for members A
// and B, the list B, A passes and A, C is refused.
HRESULT SetMemberOrder(RDxCompInterfaceDefinition& composite, std::vector<UTxGUID> members) {
  KX_TRY(RequireEditable(composite));
  KX_REQUIRE(composite.GetKind() == RDxInterfaceKind::kComposite,
             KxFailBecause(E_FAIL, L"only a composite definition has members"));
  for (const UTxGUID& member : members) {
    KX_REQUIRE(std::ranges::find(composite.GetMembers(), member) != composite.GetMembers().end(),
               KxFailBecause(E_INVALIDARG, L"members holds what is no member of the composite"));
  }
  return composite.Transact(L"qBind Definition", [&] { composite.SetMembers(std::move(members)); });
}

// The three flags replace the earlier switches as a whole. Limit parameters are made the first
// time lower or upper is asked for, and later calls keep them, so turning a limit off and on again
// does not lose its number.
HRESULT SetLimitFlags(RDxCompInterfaceDefinition& definition, bool extra, bool lower, bool upper) {
  KX_TRY(RequireEditable(definition));
  return definition.Transact(L"Constraint Limits", [&]() -> HRESULT {
    if ((lower || upper) && !definition.GetLimits()) {
      RDxFragment& component = *definition.GetFragment();
      const RDxReal* value = definition.GetValue();
      // Both limits start at the present value, even if one alone is turned on: a value of 5 with
      // only lower set gives low 5, high 5 and the lower switch. Without a value they start at 0.
      const double at = value ? value->GetValue() : 0;
      const RDxUnitKind unit = RDxInterfaceValueUnit(definition.GetKind());
      RDxReal* low = nullptr;
      RDxReal* high = nullptr;
      KX_TRY(RDxParamUtil::MakeModelParameter(component, at, unit, low));
      KX_TRY(RDxParamUtil::MakeModelParameter(component, at, unit, high));
      definition.SetLimits(component.CreateHelper<RDxAssyConstraintLimits>(low, high));
    }
    std::uint32_t switches = 0;
    if (extra)
      switches |= RDxAssyConstraint::kExtraLimitOn;
    if (lower)
      switches |= RDxAssyConstraint::kLowerLimitOn;
    if (upper)
      switches |= RDxAssyConstraint::kUpperLimitOn;
    definition.SetSwitches(switches);
    return S_OK;
  });
}

// Null for an object of another type as well as for a deleted definition, so callers need one
// test.
RDxCompInterfaceDefinition* DefinitionOf(const FBxPathedObject& definition) {
  auto* node = KxMetaCast<RDxCompInterfaceDefinition>(definition.StoredObject());
  return node && !node->IsDeleted() ? node : nullptr;
}

HRESULT ResolveEntity(const FBxPathedObject& definition, FBxPathedObject& entity) {
  entity = {};
  const RDxCompInterfaceDefinition* node = DefinitionOf(definition);
  KX_REQUIRE(node, E_FAIL);
  KX_REQUIRE(!node->GetEntity().IsNull(), E_FAIL);
  // Seen in its own component, the definition's entity needs no path added.
  if (definition.Path().IsNull()) {
    entity = node->GetEntity();
    return S_OK;
  }
  // The definition's path comes first and the entity's own path after it, which leads from the
  // assembly down to the entity.
  FBxPath combined;
  KX_TRY(KxFb::CombinePaths(definition.Path(), node->GetEntity().Path(), combined));
  entity = node->GetEntity().SeenThrough(std::move(combined));
  return S_OK;
}

bool IsShownInAssembly(const FBxPathedObject& definition, const RDxAssembly& assembly) {
  return FirstLevelInstance(definition.Path(), assembly) != nullptr;
}

// Two definitions join two halves; a single one joins its half to record.entity. The constraint
// passed in goes on to Define, and the caller's pointer changes only on success.
HRESULT DefineResult(RDxAssembly& assembly, const KxqBindResultRecord& record,
                     RDxAssyConstraint*& constraint) {
  KX_REQUIRE(record.definitions.size() == 1 || record.definitions.size() == 2, E_INVALIDARG);
  KX_REQUIRE(record.definitions.size() == 2 || !record.entity.IsNull(), E_INVALIDARG);
  KxConstraintRecord relation = record.constraint;
  // Entities that came with the record are dropped and built anew, so that entity and key at the
  // same index belong to the same half.
  relation.entities.clear();
  std::vector<UTxGUID> keys;
  for (const FBxPathedObject& definition : record.definitions) {
    const RDxCompInterfaceDefinition* node = DefinitionOf(definition);
    // A composite can't be one side of a constraint; its members are joined one by one through
    // DefineCompositeResult.
    KX_REQUIRE(node && node->GetKind() != RDxInterfaceKind::kComposite, E_INVALIDARG);
    KX_REQUIRE(IsShownInAssembly(definition, assembly), E_INVALIDARG);
    KX_TRY(ResolveEntity(definition, relation.entities.emplace_back()));
    keys.push_back(node->GetInterfaceId());
  }
  if (record.definitions.size() == 1) {
    relation.entities.push_back(record.entity);
    // A null key stands for the side that has no definition, which keeps two keys for two
    // entities.
    keys.emplace_back();
  }
  RDxAssyConstraint* made = constraint;
  KX_TRY(assembly.Transact(L"qBind Result", [&]() -> HRESULT {
    KX_TRY(KxConstraintOperations::Define(assembly, relation, made));
    made->SetInterfaceKeys(std::move(keys));
    return S_OK;
  }));
  constraint = made;
  return S_OK;
}

// The two keys are stored on the composite, while each member constraint gets its own keys from
// DefineResult.
HRESULT DefineCompositeResult(RDxAssembly& assembly,
                              const std::vector<KxqBindResultRecord>& members,
                              std::vector<UTxGUID> keys, RDxCompositeQBindConstraint*& composite) {
  composite = nullptr;
  KX_REQUIRE(!members.empty() && keys.size() == 2, E_INVALIDARG);
  RDxCompositeQBindConstraint* made = nullptr;
  KX_TRY(assembly.Transact(L"qBind Result", [&]() -> HRESULT {
    std::vector<RDxAssyConstraint*> constraints;
    for (const KxqBindResultRecord& member : members) {
      // Starts null for each member, so that no constraint of the previous round is passed to
      // Define.
      RDxAssyConstraint* constraint = nullptr;
      KX_TRY(DefineResult(assembly, member, constraint));
      constraints.push_back(constraint);
    }
    RDxFragment& fragment = *assembly.GetFragment();
    made = fragment.Create<RDxCompositeQBindConstraint>(constraints, std::move(keys));
    made->SetName(fragment.NextName(L"Composite:"));
    made->ShowInBrowser();
    return S_OK;
  }));
  composite = made;
  return S_OK;
}

}  // namespace KxqBind
