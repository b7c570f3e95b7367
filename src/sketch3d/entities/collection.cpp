#include "sketch3d/entities/collection.h"

#include <algorithm>
#include <span>
#include <utility>

#include "objstore/database.h"

namespace {

// Past so many stamps, or so many pieces of geometry to look at again, walking the whole sketch
// costs no more than following what changed.
constexpr std::size_t kMostFollowed = 512;

bool IsMember(const RDxSketch3d& sketch, RDxGeometry3& geometry,
              bool (*lists)(const RDxGeometry3&)) {
  return geometry.GetSketch3d() == &sketch && !geometry.IsWorkGeometry() && lists(geometry);
}

// The geometry that a change of `object` may have brought into the list or taken out: the object,
// and what links to it, whose links read whether it stands. The sketch itself is passed over: its
// geometry joins and leaves it only through changes of their own.
bool AddTouched(const RDxSketch3d& sketch, const RSeIDed& object,
                std::vector<RDxGeometry3*>& touched) {
  if (&object == &sketch) {
    return true;
  }
  const auto* node = KxMetaCast<RDxNode>(&object);
  if (!node) {
    return true;
  }
  if (const auto* geometry = KxMetaCast<RDxGeometry3>(node)) {
    touched.push_back(const_cast<RDxGeometry3*>(geometry));
  }
  if (node->Dependents().size() > kMostFollowed) {
    return false;
  }
  for (RDxNode* dependent : node->Dependents()) {
    if (auto* geometry = KxMetaCast<RDxGeometry3>(dependent)) {
      touched.push_back(geometry);
    }
  }
  return touched.size() <= kMostFollowed;
}

}  // namespace

HRESULT KxSketch3dEntityCollectionBase::ListGeometry(bool (*lists)(const RDxGeometry3&),
                                                     std::vector<RDxGeometry3*>& members,
                                                     bool listedByOwnFields) {
  std::shared_ptr<const std::vector<RDxGeometry3*>> listed;
  KX_TRY(ListGeometry(lists, listed, listedByOwnFields));
  members = *listed;
  return S_OK;
}

HRESULT KxSketch3dEntityCollectionBase::ListGeometry(
    bool (*lists)(const RDxGeometry3&), std::shared_ptr<const std::vector<RDxGeometry3*>>& members,
    bool listedByOwnFields) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  const RSeDatabase* database = RSe::DatabaseOf(sketch);
  if (!listedByOwnFields || !database) {
    auto walked = std::make_shared<std::vector<RDxGeometry3*>>();
    WalkSketch(*sketch, lists, *walked);
    members = std::move(walked);
    return S_OK;
  }
  if (!FollowChanges(*sketch, *database, lists)) {
    KeepWalk(*sketch, *database, lists);
  }
  members = kept_.members;
  return S_OK;
}

std::vector<RDxGeometry3*>& KxSketch3dEntityCollectionBase::OwnMembers() {
  if (kept_.members.use_count() > 1) {
    kept_.members = std::make_shared<std::vector<RDxGeometry3*>>(*kept_.members);
  }
  return *kept_.members;
}

void KxSketch3dEntityCollectionBase::WalkSketch(const RDxSketch3d& sketch,
                                                bool (*lists)(const RDxGeometry3&),
                                                std::vector<RDxGeometry3*>& members) {
  for (RDxGeometry3* geometry : sketch.GetGeometries()) {
    if (!geometry->IsWorkGeometry() && lists(*geometry)) {
      members.push_back(geometry);
    }
  }
}

void KxSketch3dEntityCollectionBase::KeepWalk(const RDxSketch3d& sketch,
                                              const RSeDatabase& database,
                                              bool (*lists)(const RDxGeometry3&)) {
  kept_ = {};
  kept_.members = std::make_shared<std::vector<RDxGeometry3*>>();
  WalkSketch(sketch, lists, *kept_.members);
  kept_.sketch = &sketch;
  kept_.lists = lists;
  kept_.database = database.DatabaseID();
  kept_.stamp = database.LastStamp();
  kept_.unstampedPlaybacks = database.UnstampedPlaybackCount();
  kept_.held.insert(kept_.members->begin(), kept_.members->end());
}

// Geometry joins or leaves the sketch's dependents only by a stamped change of its own (its
// dependencies, or its existence), and a kind listed by its own fields changes its answer only so
// too, or when what it links to is deleted or brought back. So only the geometry stamped since,
// and what links to what was stamped, can have come into the list or gone.
bool KxSketch3dEntityCollectionBase::FollowChanges(const RDxSketch3d& sketch,
                                                   const RSeDatabase& database,
                                                   bool (*lists)(const RDxGeometry3&)) {
  if (kept_.sketch != &sketch || kept_.lists != lists || kept_.database != database.DatabaseID() ||
      kept_.unstampedPlaybacks != database.UnstampedPlaybackCount()) {
    return false;
  }
  std::span<const RSeIDed* const> stamped;
  if (!database.StampedSince(kept_.stamp, stamped) || stamped.size() > kMostFollowed) {
    return false;
  }
  std::vector<RDxGeometry3*> touched;
  for (const RSeIDed* object : stamped) {
    if (!AddTouched(sketch, *object, touched)) {
      return false;
    }
  }
  std::ranges::sort(touched);
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());

  const RSeObjectList<RDxNode>& dependents = sketch.Dependents();
  std::vector<RDxGeometry3*>* members = nullptr;
  for (RDxGeometry3* geometry : touched) {
    if (kept_.held.erase(geometry) != 0) {
      members = &OwnMembers();
      // What changed is most often near the end, as what an undo takes back.
      const auto found = std::find(members->rbegin(), members->rend(), geometry);
      members->erase(std::next(found).base());
    }
  }
  std::vector<std::pair<std::size_t, RDxGeometry3*>> joining;
  for (RDxGeometry3* geometry : touched) {
    const std::optional<std::size_t> place = dependents.IndexOf(geometry);
    if (place && IsMember(sketch, *geometry, lists)) {
      joining.emplace_back(*place, geometry);
    }
  }
  std::ranges::sort(joining);
  for (const auto& [place, geometry] : joining) {
    bool placed = true;
    const auto before = [&](const RDxGeometry3* member) {
      const std::optional<std::size_t> at = dependents.IndexOf(member);
      placed = placed && at.has_value();
      return at && *at < place;
    };
    members = &OwnMembers();
    // What joins most often comes last, as what a redo brings back.
    const auto at = members->empty() || before(members->back())
                        ? members->end()
                        : std::partition_point(members->begin(), members->end(), before);
    if (!placed) {
      return false;
    }
    members->insert(at, geometry);
    kept_.held.insert(geometry);
  }
  kept_.stamp = database.LastStamp();
  return true;
}
