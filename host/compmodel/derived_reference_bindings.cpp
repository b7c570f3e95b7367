#include "compmodel/derived_reference_bindings.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "asmmodel/constraints.h"
#include "asmmodel/qbind/qbind.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/part.h"
#include "dsgmodel/work/ucs.h"
#include "paramcore/fragment.h"

namespace {

KxDerivedNode Leaf(const RDxNode& source, int kind) {
  KxDerivedNode leaf;
  leaf.name = source.GetName();
  leaf.kind = kind;
  leaf.source = source.GetNodeId();
  leaf.shared = source.IsShared();
  return leaf;
}

// The source objects of a kind whose leaves the tree's folder includes, in the folder's order.
template <class Kind>
std::vector<Kind*> IncludedOf(const RDxPart& source, const KxDerivedPartTree& tree, int type,
                              int kind) {
  std::vector<Kind*> included;
  const KxDerivedNode* folder = tree.Folder(type);
  if (!folder)
    return included;
  for (const KxDerivedNode& leaf : folder->children) {
    auto* node = KxMetaCast<Kind>(source.GetFragment()->GetNode(leaf.source));
    if (leaf.kind == kind && leaf.IsBrought() && node && !node->IsDeleted())
      included.push_back(node);
  }
  return included;
}

// A coordinate system's frame moved by the motion: each of its planes, axes and origin lands
// where the motion takes the source's.
ZmGeMatrix3d MoveFrame(const ZmGeMatrix3d& frame, const ZmGeMatrix3d& motion) {
  return {motion * frame.origin(), (motion * frame.xAxis()).normalized(),
          (motion * frame.yAxis()).normalized(), (motion * frame.zAxis()).normalized()};
}

// The members of a coordinate system, in one order for the source and the copy.
std::vector<RDxGeometry3*> MembersOf(const RDxUCS& system) {
  return {system.GetPlaneYZ(), system.GetPlaneXZ(), system.GetPlaneXY(), system.GetAxisX(),
          system.GetAxisY(),   system.GetAxisZ(),   system.GetOrigin()};
}

RDxUCS* CreateCoordinateSystem(RDxDerivedPart& derived, RDxUCS& source) {
  RDxFragment& fragment = *derived.GetFragment();
  // Only the derived part places it, so a client's placing edit finds no placement of its own.
  auto* placement = fragment.CreateHelper<RDxUCSPlacement>();
  placement->AddDependency(&derived);
  auto* copy = fragment.Create<RDxUCS>(placement);
  copy->SetName(source.GetName());
  copy->NameMembers();
  copy->SetGeomFlag(RDxGeometry::kDerivedFlag, true);
  for (RDxGeometry3* member : MembersOf(*copy))
    member->SetGeomFlag(RDxGeometry::kDerivedFlag, true);
  copy->ShowInBrowser(&derived);
  derived.SetSourceOf(*copy, source);
  return copy;
}

// What the copies of a half stand on and hold to: the copies of the work features and of the
// halves that the derived part brought, by their sources.
struct Counterparts {
  std::map<const RDxNode*, RDxNode*> features;
  std::vector<std::pair<UTxGUID, UTxGUID>> halves;  // Source's id, copy's id.

  FBxPathedObject EntityOf(const RDxCompInterfaceDefinition& source) const {
    const FBxPathedObject& entity = source.GetEntity();
    const RDxFBxObject* object = entity.IsNull() ? nullptr : entity.Object()->RDxObj();
    const auto found =
        object ? features.find(KxMetaCast<RDxNode>(entity.StoredObject())) : features.end();
    if (found == features.end())
      return {};
    return FBxPathedObject(RDxFBxObject(found->second));
  }

  std::vector<UTxGUID> MembersOf(const RDxCompInterfaceDefinition& source) const {
    std::vector<UTxGUID> members;
    for (const UTxGUID& member : source.GetMembers()) {
      const auto found = std::ranges::find(halves, member, &std::pair<UTxGUID, UTxGUID>::first);
      if (found != halves.end())
        members.push_back(found->second);
    }
    return members;
  }
};

bool SameEntity(const FBxPathedObject& one, const FBxPathedObject& other) {
  return one.IsNull() == other.IsNull() && one.StoredObject() == other.StoredObject();
}

// A half's value comes as a driven parameter of the part that holds what the source's holds, so
// that clients read it and cannot set it.
HRESULT CopyValue(RDxFragment& fragment, const RDxReal* source, RDxReal*& copy) {
  copy = nullptr;
  if (!source)
    return S_OK;
  copy = fragment.CreateHelper<RDxReal>(source->GetValue(), source->GetUnitType());
  return copy->Publish(RDxParameterRole::kReference);
}

HRESULT FollowValue(const RDxReal* source, RDxReal* copy) {
  if (!source || !copy || copy->GetNominalValue() == source->GetValue())
    return S_OK;
  return copy->SetValue(source->GetValue());
}

// Gives a copy of a half the limits that its source has now, each a driven parameter.
HRESULT FollowLimits(const RDxCompInterfaceDefinition& source, RDxCompInterfaceDefinition& copy) {
  if (copy.GetSwitches() != source.GetSwitches())
    copy.SetSwitches(source.GetSwitches());
  const RDxAssyConstraintLimits* limits = source.GetLimits();
  RDxAssyConstraintLimits* copied = copy.GetLimits();
  if (!limits) {
    // What no longer holds them goes at the update.
    if (copied)
      copy.SetLimits(nullptr);
    return S_OK;
  }
  if (copied) {
    KX_TRY(FollowValue(limits->GetLower(), copied->GetLower()));
    return FollowValue(limits->GetUpper(), copied->GetUpper());
  }
  RDxFragment& fragment = *copy.GetFragment();
  RDxReal* lower = nullptr;
  RDxReal* upper = nullptr;
  KX_TRY(CopyValue(fragment, limits->GetLower(), lower));
  KX_TRY(CopyValue(fragment, limits->GetUpper(), upper));
  copy.SetLimits(fragment.CreateHelper<RDxAssyConstraintLimits>(lower, upper));
  return S_OK;
}

// Gives a copy of a half what its source has now, as the copy sees it, where that differs.
HRESULT FollowHalf(const RDxCompInterfaceDefinition& source, RDxCompInterfaceDefinition& copy,
                   const Counterparts& counterparts, const ZmGeMatrix3d& motion) {
  KX_TRY(FollowValue(source.GetValue(), copy.GetValue()));
  KX_TRY(FollowLimits(source, copy));
  if (copy.GetName() != source.GetName())
    copy.SetName(source.GetName());
  const FBxPathedObject entity = counterparts.EntityOf(source);
  if (!SameEntity(copy.GetEntity(), entity))
    copy.SetEntity(entity);
  if (copy.GetSolution() != source.GetSolution())
    copy.SetSolution(source.GetSolution());
  if (copy.GetFlag() != source.GetFlag())
    copy.SetFlag(source.GetFlag());
  const ZmGePoint3d bias = motion * source.GetBiasPoint();
  if (copy.GetBiasPoint() != bias)
    copy.SetBiasPoint(bias);
  if (copy.GetStrings() != source.GetStrings())
    copy.SetStrings(source.GetStrings());
  if (copy.GetInteger() != source.GetInteger())
    copy.SetInteger(source.GetInteger());
  if (copy.GetStateFlag() != source.GetStateFlag())
    copy.SetStateFlag(source.GetStateFlag());
  std::vector<UTxGUID> members = counterparts.MembersOf(source);
  if (copy.GetMembers() != members)
    copy.SetMembers(std::move(members));
  return S_OK;
}

HRESULT CreateHalf(RDxDerivedPart& derived, RDxCompInterfaceDefinition& source,
                   const Counterparts& counterparts, const ZmGeMatrix3d& motion,
                   RDxCompInterfaceDefinition*& copy) {
  RDxFragment& fragment = *derived.GetFragment();
  RDxReal* value = nullptr;
  KX_TRY(CopyValue(fragment, source.GetValue(), value));
  KxqBindDefinitionRecord record;
  record.kind = source.GetKind();
  record.entity = counterparts.EntityOf(source);
  record.solution = source.GetSolution();
  record.flag = source.GetFlag();
  record.bias = motion * source.GetBiasPoint();
  record.strings = source.GetStrings();
  record.members = counterparts.MembersOf(source);
  UTxGUID id;
  id.Randomize();
  copy = fragment.Create<RDxCompInterfaceDefinition>(id, record, value);
  copy->SetName(source.GetName());
  copy->SetInteger(source.GetInteger());
  copy->SetStateFlag(source.GetStateFlag());
  KX_TRY(FollowLimits(source, *copy));
  copy->SetDerived(true);
  copy->AddDependency(&derived);
  derived.SetSourceOf(*copy, source);
  return S_OK;
}

// Takes the halves that go out of the composites of the part that name them, as deleting a half
// does.
void LeaveComposites(const RDxFragment& fragment, const RDxNodes& gone) {
  for (const RDxNode* node : gone) {
    const auto* half = KxMetaCast<RDxCompInterfaceDefinition>(node);
    if (!half)
      continue;
    for (RDxCompInterfaceDefinition* composite : KxqBind::DefinitionsOf(fragment)) {
      std::vector<UTxGUID> members = composite->GetMembers();
      if (std::erase(members, half->GetInterfaceId()) != 0)
        composite->SetMembers(std::move(members));
    }
  }
}

}  // namespace

void RDxKxUtil::AddBindingLeaves(const RDxFragment& source, KxDerivedPartTree& tree) {
  KxDerivedNode& others = *tree.Folder(KxDerivedFolder::kOthers);
  for (const RDxUCS* system : source.GetNodes().Items<RDxUCS>()) {
    others.children.push_back(Leaf(*system, KxDerivedKind::kCoordinateSystem));
  }
  KxDerivedNode& halves = *tree.Folder(KxDerivedFolder::kInterfaces);
  for (const RDxCompInterfaceDefinition* half : KxqBind::DefinitionsOf(source)) {
    halves.children.push_back(Leaf(*half, KxDerivedKind::kInterfaceDefinition));
  }
}

bool RDxKxUtil::IsBroughtBinding(const RDxNode& node) {
  return KxIsA<RDxCompInterfaceDefinition>(&node) || KxIsA<RDxUCS>(&node);
}

HRESULT RDxKxUtil::BringReferenceBindings(RDxDerivedPart& derived, const RDxPart& source,
                                          const ZmGeMatrix3d& motion) {
  const KxDerivedPartTree& tree = derived.GetTree();
  std::map<const RDxNode*, RDxNode*> copies;
  Counterparts counterparts;
  RDxNodes gone;
  for (const auto& [node, original] : derived.GetBrought()) {
    if (!IsBroughtBinding(*node)) {
      if (original && KxIsA<RDxGeometry3>(node))
        counterparts.features.emplace(original, node);
    } else if (original) {
      copies.emplace(original, node);
    } else {
      gone.push_back(node);
    }
  }
  const auto take = [&](const RDxNode& original) -> RDxNode* {
    const auto found = copies.find(&original);
    if (found == copies.end())
      return nullptr;
    RDxNode* copy = found->second;
    copies.erase(found);
    return copy;
  };

  for (RDxUCS* system : IncludedOf<RDxUCS>(source, tree, KxDerivedFolder::kOthers,
                                           KxDerivedKind::kCoordinateSystem)) {
    auto* copy = static_cast<RDxUCS*>(take(*system));
    if (!copy)
      copy = CreateCoordinateSystem(derived, *system);
    const ZmGeMatrix3d frame = MoveFrame(system->GetTransform(), motion);
    if (!(copy->GetTransform() == frame))
      copy->SetTransform(frame);
    // A half may stand on a plane, axis or origin of the system.
    const std::vector<RDxGeometry3*> originals = MembersOf(*system);
    const std::vector<RDxGeometry3*> members = MembersOf(*copy);
    for (std::size_t index = 0; index < originals.size(); ++index)
      counterparts.features.emplace(originals[index], members[index]);
  }
  // A composite comes after its members, as the source made them.
  for (RDxCompInterfaceDefinition* half : IncludedOf<RDxCompInterfaceDefinition>(
           source, tree, KxDerivedFolder::kInterfaces, KxDerivedKind::kInterfaceDefinition)) {
    auto* copy = static_cast<RDxCompInterfaceDefinition*>(take(*half));
    if (copy) {
      KX_TRY(FollowHalf(*half, *copy, counterparts, motion));
    } else {
      KX_TRY(CreateHalf(derived, *half, counterparts, motion, copy));
    }
    counterparts.halves.emplace_back(half->GetInterfaceId(), copy->GetInterfaceId());
  }

  // What the tree no longer includes, or the source no longer has, goes.
  for (const auto& [original, copy] : copies) {
    gone.push_back(copy);
  }
  if (gone.empty())
    return S_OK;
  for (const RDxNode* node : gone) {
    derived.ForgetBrought(*node);
  }
  LeaveComposites(*derived.GetFragment(), gone);
  return RDxFragment::DeleteNodes(gone);
}
