/*
 * Resolves stored chains of component instance ids into instances and back, and answers questions
 * about the whole chain, such as its net transform. Each id is looked up in the database of the
 * component that the previous instance places, so a path runs from the outermost instance inwards.
 * The helpers that give the instance or component at the end accept a path only when it has
 * entries and all of them resolved.
 */
#include "dsgmodel/occurrence_path.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "objstore/database.h"

#include "dsgmodel/assembly.h"

RSE_DEFINE_OBJECT(RDxComponentInstance);

// An empty path passes, so a caller that needs an instance must test IsEmpty as well.
bool RDxOccurrencePath::IsValid() const {
  return std::ranges::all_of(instances_, [](const RDxComponentInstance* instance) {
    return instance && instance->GetComponent();
  });
}

bool RDxOccurrencePath::IsClosed() const {
  return std::ranges::any_of(instances_, [](const RSeRef<RDxComponentInstance>& instance) {
    return instance.IsClosed() || (instance && instance->IsComponentClosed());
  });
}

FBxPath RDxOccurrencePath::ConvertTo() const {
  RSeDatabase* start = IsEmpty() ? nullptr : RSe::DatabaseOf(instances_.front());
  return start ? FBxPath(*start, GetPassivePath()) : FBxPath();
}

RDxPassiveOccPath RDxOccurrencePath::GetPassivePath() const {
  RDxPassiveOccPath::Ids ids;
  for (const RSeRefBase& instance : instances_)
    ids.push_back(RSeDatabase::NumberOf(instance.ObjID()));
  return RDxPassiveOccPath(std::move(ids));
}

ZmGeMatrix3d RDxOccurrencePath::EffectiveTransform() const {
  ZmGeMatrix3d transform;
  // The outermost instance comes first: for A and then B the result is A * B, so a point is placed
  // by B before A.
  for (const RDxComponentInstance* instance : instances_)
    transform = transform * instance->GetTransform();
  return transform;
}

bool RDxOccurrencePath::operator==(const RDxOccurrencePath& other) const {
  return std::ranges::equal(instances_, other.instances_, {}, &RSeRefBase::ObjID,
                            &RSeRefBase::ObjID);
}

RDxOccurrencePath RDxOccurrenceUtil::GetPath(const FBxPath& path) {
  RDxOccurrencePath resolved;
  RSeDatabase* database = path.Start();
  // After an id that does not resolve, the database is null and each remaining id appends a null
  // too. The result keeps the length of the path and fails IsValid.
  for (const RDxNodeId id : path.PassiveOccurrencePath().GetIds()) {
    RSeIDed* found = database ? database->FindByNumber(id) : nullptr;
    auto* instance = KxMetaCast<RDxComponentInstance>(found);
    resolved.Append(instance);
    database = instance ? RSe::DatabaseOf(instance->GetComponent()) : nullptr;
  }
  return resolved;
}

RDxComponentInstance* RDxOccurrenceUtil::GetInstance(const RDxOccurrencePath& path) {
  return !path.IsEmpty() && path.IsValid() ? path.GetInstances().back().get() : nullptr;
}

RDxComponent* RDxOccurrenceUtil::GetComponent(const RDxOccurrencePath& path) {
  const RDxComponentInstance* instance = GetInstance(path);
  return instance ? instance->GetComponent() : nullptr;
}

HRESULT RDxOccurrenceUtil::GetNetTransform(const FBxPath& path, ZmGeMatrix3d& transform) {
  const RDxOccurrencePath resolved = GetPath(path);
  // Returns before the output is written, so a failed call leaves the caller's matrix as it was.
  KX_REQUIRE(resolved.IsValid(), E_FAIL);
  transform = resolved.EffectiveTransform();
  return S_OK;
}

HRESULT KxFailOccurrenceClosed(const RDxComponentInstance& instance) {
  return KxFailBecause(E_FAIL, L"occurrence " + instance.GetName() + L" is of a closed document");
}

std::vector<RDxComponentInstance*> RDxActiveInstancesOf(const RDxComponent& component) {
  if (!KxIsA<RDxAssembly>(&component)) {
    return {};
  }
  auto instances = component.GetFragment()->GetNodes().Items<RDxComponentInstance>();
  std::erase_if(instances, [](const RDxNode* instance) { return !instance->IsUnsuppressed(); });
  return instances;
}
