/*
 * Lets one sketch be shown inside others: a definition is itself a planar sketch, an instance
 * places a definition in a sketch, and instance geometry stands in for a geometry seen through a
 * path of instances. Names of definitions are kept distinct within a fragment, regardless of case.
 */
#include "dsgmodel/sketch/block.h"

#include <set>

#include "idl/sketch/codes.h"
#include "platform/text.h"

RSE_DEFINE_OBJECT(RDxSketchRigidSetDef);
RSE_DEFINE_OBJECT(RDxRigidSetInstance2);
RSE_DEFINE_OBJECT(RDxRigidSetInstanceGeom2);

LONG RDxSketchRigidSetDef::GetTypeCode() const {
  return kSketchBlockDefinitionObject;
}

// The definition being renamed is left out of the comparison, so that it may change the case of
// its own name, as from Bolt to BOLT.
bool RDxSketchRigidSetDef::IsValidName(const RDxFragment& fragment, const std::wstring& name,
                                       const RDxSketchRigidSetDef* renamed) {
  constexpr std::wstring_view kRefused = L"\\/:*?\"<>|";
  if (name.empty() || name.find_first_of(kRefused) != std::wstring::npos ||
      std::iswspace(name.front()) || std::iswspace(name.back())) {
    return false;
  }
  for (const RDxSketchRigidSetDef* other : fragment.GetNodes().Items<RDxSketchRigidSetDef>()) {
    if (other != renamed && EqualsIgnoringCase(other->GetName(), name)) {
      return false;
    }
  }
  return true;
}

// Depth first, each definition once, so that even a model that holds a cycle is searched safely.
bool RDxSketchRigidSetDef::Shows(const RDxPlanarSketch& sketch) const {
  std::set<const RDxPlanarSketch*> seen;
  // The search begins with this definition, so a definition counts as showing itself.
  std::vector<const RDxPlanarSketch*> pending{this};
  while (!pending.empty()) {
    const RDxPlanarSketch* next = pending.back();
    pending.pop_back();
    if (next == &sketch) {
      return true;
    }
    if (!seen.insert(next).second) {
      continue;
    }
    for (const RDxNode* node : next->GetSketchBlockInstances()) {
      if (const auto* shown = static_cast<const RDxRigidSetInstance2*>(node)->GetDefinition()) {
        pending.push_back(shown);
      }
    }
  }
  return false;
}

bool RDxRigidSetInstance2::CanBeDeleted() const {
  return !IsGeomFlagOn(kDerivedFlag) && !GetPlanarSketch()->IsReferenceSketch();
}

std::vector<RDxRigidSetInstance2*> RDxSketchRigidSetDef::GetInstances() const {
  auto instances = Dependents().Items<RDxRigidSetInstance2>();
  // A dependent instance may show another definition, so each is asked for the one it shows.
  std::erase_if(instances, [this](const RDxRigidSetInstance2* instance) {
    return instance->GetDefinition() != this;
  });
  return instances;
}

RDxRigidSetInstanceGeom2::RDxRigidSetInstanceGeom2(RDxPlanarSketch& sketch, RDxSketchOccGeom shown)
    : RDxGeometry2(sketch), shown_(std::move(shown)) {
  SetGeomFlag(kInternalFlag, true);
  AddDependency(shown_.GetGeometry());
  for (const RSeFatTransactedRef& instance : shown_.GetSketchOccPath().Entries()) {
    AddDependency(instance.As<RDxNode>());
  }
}
