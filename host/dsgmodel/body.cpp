#include "dsgmodel/body.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "browsetree/entry.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/placed/hole_cut.h"
#include "dsgmodel/part.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_surfaces.h"
#include "paramcore/attribute.h"
#include "paramcore/browser_util.h"
#include "paramcore/recompute.h"

RSE_DEFINE_OBJECT(RDxBody);

RDxBody::RDxBody(std::optional<MIxShape> shape, bool solid) : solid_(solid) {
  SetShape(std::move(shape));
}

LONG RDxBody::GetTypeCode() const {
  return solid_ ? LONG{kSurfaceBodyObject} : LONG{kWorkSurfaceObject};
}

RDxNode* RDxBody::GetBrowserOwner() const {
  return RDxFragment::GetImmediateKindOfPredecessor<RDxFeature>(*this);
}

namespace {

// The features that take the body as an input, in the order of its dependents. A body that many
// annotations are anchored on has far more dependents than its part has features, and its shape
// is read after every change, so they are looked for among the part's features then. How many
// features the part had when last listed, among how many nodes, only chooses the way: either
// gives the same list. They are listed again once the part's nodes are a sixteenth more or fewer.
std::vector<RDxFeature*> FeaturesUsing(const RDxBody& body) {
  static constexpr std::size_t kManyDependents = 64;
  static constexpr std::size_t kFewer = 16;
  static const RDxFragment* countedIn = nullptr;
  static std::size_t countedNodes = 0;
  static std::size_t counted = 0;
  const RSeObjectList<RDxNode>& dependents = body.Dependents();
  const RDxFragment* fragment = body.GetFragment();
  if (!fragment || dependents.size() < kManyDependents) {
    return RDxFragment::GetImmediateKindOfSuccessors<RDxFeature>(body);
  }
  const std::size_t nodes = fragment->GetNodes().size();
  const std::size_t moved = nodes > countedNodes ? nodes - countedNodes : countedNodes - nodes;
  const bool current = countedIn == fragment && moved * kFewer <= countedNodes;
  if (current && counted * kFewer > dependents.size()) {
    return RDxFragment::GetImmediateKindOfSuccessors<RDxFeature>(body);
  }
  const std::vector<RDxFeature*> all = fragment->GetNodesOfKind<RDxFeature>();
  countedIn = fragment;
  countedNodes = nodes;
  counted = all.size();
  // A body that many other nodes stand on, as the ids of a part's many dimensions, and far fewer
  // features use: each feature is found among its dependents, a search within one of their blocks
  // that costs about as much as a walk of this many of them.
  static constexpr std::size_t kStepsOfASearch = 256;
  if (all.size() * kStepsOfASearch <= dependents.size()) {
    std::vector<std::pair<std::size_t, RDxFeature*>> placed;
    for (RDxFeature* feature : all) {
      if (const std::optional<std::size_t> index = dependents.IndexOf(feature))
        placed.emplace_back(*index, feature);
    }
    std::ranges::sort(placed);
    std::vector<RDxFeature*> features;
    for (const auto& [index, feature] : placed)
      features.push_back(feature);
    return features;
  }
  // One walk of the dependents, in their order: a search of them for each feature would cost the
  // square of a body of many holes, at each reading of its shape.
  std::unordered_set<const RDxNode*> isFeature(all.begin(), all.end());
  std::vector<RDxFeature*> features;
  for (RDxNode* dependent : dependents) {
    if (isFeature.erase(dependent) > 0) {
      features.push_back(static_cast<RDxFeature*>(dependent));
    }
  }
  return features;
}

bool SameCoordinates(const ZmGePoint3d& one, const ZmGePoint3d& other) {
  return one.x == other.x && one.y == other.y && one.z == other.z;
}

bool SameDirection(const std::optional<ZmGeVector3d>& one,
                   const std::optional<ZmGeVector3d>& other) {
  if (!one || !other) {
    return !one && !other;
  }
  return one->x == other->x && one->y == other->y && one->z == other->z;
}

// Exactly, to the last bit: a hole moved by less than any tolerance is cut where it now stands.
bool SameHole(const MIxHole& one, const MIxHole& other) {
  return one.feature == other.feature && one.radius == other.radius && one.mouth == other.mouth &&
         one.mouthRadius == other.mouthRadius && one.mouthDepth == other.mouthDepth &&
         one.mouthAngle == other.mouthAngle && one.end == other.end && one.depth == other.depth &&
         one.pointAngle == other.pointAngle && SameDirection(one.direction, other.direction) &&
         SameCoordinates(one.toPlane.pointOnPlane(), other.toPlane.pointOnPlane()) &&
         SameDirection(one.toPlane.normal(), other.toPlane.normal()) &&
         std::ranges::equal(one.centers, other.centers, SameCoordinates);
}

bool SameHoles(std::span<const MIxHole> one, std::span<const MIxHole> other) {
  return std::ranges::equal(one, other, SameHole);
}

// Whether each of the features is there and up to date, and none changed since the stamp.
bool NoneChangedSince(std::span<const RDxFeature* const> features, std::uint64_t stamp) {
  return std::ranges::none_of(features, [&](const RDxFeature* feature) {
    return feature->IsDeleted() || RDxRecompute::IsAwaitingUpdate(*feature) ||
           feature->ChangeStamp() > stamp;
  });
}

// Marks the holes being cut until they are, or until memory runs out on the way: a body left
// marked would show its shape without holes from then on.
class DrillingScope {
 public:
  explicit DrillingScope(bool& drilling) : drilling_(drilling) { drilling_ = true; }
  DrillingScope(const DrillingScope&) = delete;
  DrillingScope& operator=(const DrillingScope&) = delete;
  ~DrillingScope() { End(); }

  void End() const { drilling_ = false; }

 private:
  bool& drilling_;
};

}  // namespace

// The features shown in the shape or not, in the order met, and where each stands among them. A
// cut of one hole more lengthens the list of the cut before it, which reads only as many as it had.
struct RDxBody::ShownFeatures {
  std::vector<const RDxFeature*> list;
  std::unordered_map<const RDxFeature*, std::size_t> places;

  void Add(const RDxFeature& feature) {
    list.push_back(&feature);
    try {
      places.emplace(&feature, list.size() - 1);
    } catch (...) {
      list.pop_back();
      throw;
    }
  }
  bool Holds(const RDxFeature& feature, std::size_t count) const {
    const auto found = places.find(&feature);
    return found != places.end() && found->second < count;
  }
  std::span<const RDxFeature* const> First(std::size_t count) const {
    return std::span(list).first(count);
  }
};

std::vector<RDxFeature*> RDxBody::GetFeatures() const {
  auto features = RDxFragment::GetImmediateKindOfPredecessors<RDxFeature>(*this);
  for (RDxFeature* user : FeaturesUsing(*this)) {
    if (user->Affects(*this)) {
      features.push_back(user);
    }
  }
  return features;
}

bool RDxBody::HasFeature(const RDxFeature& feature) const {
  if (std::ranges::count(Dependencies(), &feature) > 0) {
    return true;
  }
  return Dependents().Contains(&feature) && feature.Affects(*this);
}

bool RDxBody::IsAltered() const {
  const RDxAboveStopNode above(GetFragment());
  return std::ranges::any_of(GetFeatures(),
                             [&](const RDxFeature* feature) { return ChangesIt(*feature, above); });
}

RDxMeasuredShape RDxBody::GetMeasuredShape(const RDxFeature* before) const {
  return Measure(before, nullptr);
}

RDxMeasuredShape RDxBody::GetMeasuredShapeAfresh() const {
  return Measure(nullptr, nullptr, false);
}

std::wstring RDxBody::WhyUnmeasured() const {
  const RDxFeature* unknownAfter = nullptr;
  if (Measure(nullptr, &unknownAfter).get()) {
    return {};
  }
  if (unknownAfter) {
    return unknownAfter->IsHealthy() ? L"the shape that " + unknownAfter->GetShownName() +
                                           L" leaves is beyond this modeler"
                                     : unknownAfter->GetShownName() + L" is not healthy";
  }
  if (!IsPresent() || !IsHealthy()) {
    return GetName() + L" is not healthy";
  }
  // A hole that is not cut leaves the body without a shape: it says why.
  if (shape_->get() && !drilling_) {
    const std::vector<RDxFeature*> features = GetFeatures();
    for (const auto& [node, depth] : Drill().depths) {
      const auto hole = std::ranges::find(features, node, &RDxFeature::GetNodeId);
      if (!depth && hole != features.end()) {
        return (*hole)->IsHealthy() ? L"the shape that " + (*hole)->GetShownName() +
                                          L" leaves is beyond this modeler"
                                    : (*hole)->GetShownName() + L" is not healthy";
      }
    }
  }
  // A feature that starts the body with a shape beyond this modeler is why.
  for (const RDxNode* input : Dependencies()) {
    const auto* maker = KxMetaCast<RDxFeature>(input);
    if (maker && maker->GetStartedBody() == this && maker->IsHealthy()) {
      return L"the shape that " + maker->GetShownName() + L" makes is beyond this modeler";
    }
  }
  return GetName() + L" has no shape of its own";
}

std::wstring RDxBody::WhyAreaUnknown() const {
  std::wstring why = WhyUnmeasured();
  if (!why.empty()) {
    return why;
  }
  const RDxMeasuredShape measured = GetMeasuredShape();
  const MIxShape* shape = measured.get();
  const std::optional<MIxShape::Index> face = shape ? shape->FaceOfUnknownArea() : std::nullopt;
  if (!face) {
    return {};
  }
  // A face that a feature of this body made names it; one copied from another document names
  // the body.
  const RDxFragment* fragment = GetFragment();
  const RDxNode* maker = fragment ? fragment->GetNode((*shape)[*face].name.feature) : nullptr;
  const auto* feature = KxMetaCast<RDxFeature>(maker);
  const bool ownMaker = feature && std::ranges::count(feature->GetOutputBodies(), this) > 0;
  return L"the area of a face of " + (ownMaker ? feature->GetName() : GetName()) +
         L" is beyond this modeler";
}

// What the whole body measured, as of a stamp of the store, with all that the measure read: each
// feature of the body and all that it stands on, the body aside, whose own shape and inputs are
// compared instead. While none of that is stamped, the measure holds; a feature that begins to
// affect the body after all others, alone, takes the shape that the others left and changes it in
// place: the same shapes after the same features, in the same order, as a measure of them all.
struct RDxBody::Measured {
  const RSeDatabase* database = nullptr;
  std::uint64_t stamp = 0;
  std::uint64_t playbacks = 0;
  RDxNodes inputs;
  std::shared_ptr<const MIxShape> held;  // The body's own shape, as it was given.
  std::unordered_set<const RDxNode*> read;
  std::shared_ptr<MIxShape> made;  // Null while the body's own shape stands.
  bool known = true;
  const RDxFeature* unknownAfter = nullptr;
  // Set where what it reads reaches another body: it is not kept then, and is not looked at again
  // until the store changes.
  bool unkept = false;
};

namespace {

// The shape that the feature leaves, taken into `made` (null while the own shape stands): joined
// in place where nothing else holds it. False where the feature leaves it unknown.
bool TakeShapeAfter(const RDxFeature& feature, const RDxBody& body, const MIxShape& own,
                    std::shared_ptr<MIxShape>& made) {
  const MIxShape& before = made ? *made : own;
  RDxShapeAfter after =
      feature.IsHealthy() ? feature.GetShapeAfter(body, before) : RDxShapeAfter::Unknown();
  if (!after.IsKnown()) {
    return false;
  }
  if (std::optional<MIxShape>& joined = after.GetJoined()) {
    if (made && made.use_count() == 1) {
      made->AddApart(*joined);
    } else {
      made = std::make_shared<MIxShape>(before.JoinedApart(*joined));
    }
  } else if (std::optional<MIxShape>& other = after.GetMade()) {
    made = std::make_shared<MIxShape>(std::move(*other));
  }
  return true;
}

// Puts in what a measure reads of the node: it and all that it stands on, the body aside. False
// where that reaches another body, whose shape the features shown in it change without a stamp
// of what it reads, or a node of another store, whose stamps are not looked at.
bool AddRead(const RDxNode& start, const RDxBody& body, std::unordered_set<const RDxNode*>& read) {
  for (std::vector<const RDxNode*> pending{&start}; !pending.empty();) {
    const RDxNode* node = pending.back();
    pending.pop_back();
    if (node == &body || !read.insert(node).second) {
      continue;
    }
    if (KxMetaCast<RDxBody>(node) || node->Database() != body.Database()) {
      return false;
    }
    pending.insert(pending.end(), node->Dependencies().begin(), node->Dependencies().end());
  }
  return true;
}

// Whether the feature comes after every other that affects the body, or every other shown in its
// shape, as the last of them among its dependents, where one just made stands. Only the last few
// dependents are looked at.
bool StandsLast(const RDxBody& body, const RDxFeature& last, bool shownOnly) {
  static constexpr std::size_t kLookedAt = 64;
  const RSeObjectList<RDxNode>& dependents = body.Dependents();
  for (std::size_t index = dependents.size(), looked = 0; index-- > 0 && looked < kLookedAt;
       ++looked) {
    const RDxNode* dependent = dependents[index];
    if (dependent == &last) {
      return true;
    }
    const auto* feature = KxMetaCast<RDxFeature>(dependent);
    if (feature && (!shownOnly || RDxBody::IsShownInShape(*feature)) && feature->Affects(body)) {
      return false;
    }
  }
  return false;
}

// The node that a stamped object's change is read as: an entry's subject, an attribute's owner.
const RDxNode* NodeOfStamped(const RSeIDed& object) {
  if (const auto* node = KxMetaCast<RDxNode>(&object)) {
    return node;
  }
  if (const auto* entry = KxMetaCast<BKxEntry>(&object)) {
    return entry->Subject();
  }
  if (const auto* attribute = KxMetaCast<RDxAttribute>(&object)) {
    return KxMetaCast<RDxNode>(attribute->OwnerNode());
  }
  return nullptr;
}

}  // namespace

RDxMeasuredShape RDxBody::Measure(const RDxFeature* before, const RDxFeature** unknownAfter,
                                  bool kept) const {
  const MIxShape* own = GetShape();
  if (!own || own->IsPlaceholder()) {
    return RDxMeasuredShape();
  }
  if (!before && kept) {
    if (const Measured* measured = MeasureKept()) {
      if (!measured->known) {
        if (unknownAfter) {
          *unknownAfter = measured->unknownAfter;
        }
        return RDxMeasuredShape();
      }
      return measured->made ? RDxMeasuredShape(std::shared_ptr<const MIxShape>(measured->made))
                            : RDxMeasuredShape(own);
    }
  }
  // The body's own shape is measured where it stands; only a feature that changes it makes another.
  std::shared_ptr<MIxShape> made;
  const RDxAboveStopNode above(GetFragment());
  for (const RDxFeature* feature : GetFeatures()) {
    // The holes are cut into the shape already.
    if (!ChangesIt(*feature, above) || RDxHoleUtil::IsHoleFeature(*feature) ||
        (before && !RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*feature, *before))) {
      continue;
    }
    if (!TakeShapeAfter(*feature, *this, *own, made)) {
      if (unknownAfter) {
        *unknownAfter = feature;
      }
      return RDxMeasuredShape();
    }
  }
  return made ? RDxMeasuredShape(std::shared_ptr<const MIxShape>(std::move(made)))
              : RDxMeasuredShape(own);
}

const RDxBody::Measured* RDxBody::MeasureKept() const {
  // Let go of while it is taken up, so that memory running out on the way leaves none half made.
  std::shared_ptr<Measured> kept = std::move(measured_);
  const RSeDatabase* database = Database();
  // Within a transaction what is read may change without a stamp yet; a body whose holes are cut
  // measures the shape that they leave, which is not kept here.
  if (!database || database->InTransaction() || database->HasStaleObjects() || !shape_->get() ||
      GetShape() != shape_->get()) {
    return nullptr;
  }
  if (kept && kept->unkept && kept->database == database &&
      kept->playbacks == database->PlaybackCount() && kept->stamp == database->LastStamp()) {
    measured_ = std::move(kept);
    return nullptr;
  }
  if (kept && !kept->unkept && TakeUpMeasured(*kept)) {
    measured_ = std::move(kept);
    return measured_.get();
  }
  kept.reset();
  auto measured = std::make_shared<Measured>();
  measured->database = database;
  measured->stamp = database->LastStamp();
  measured->playbacks = database->PlaybackCount();
  const auto unkept = [&] {
    measured->read.clear();
    measured->unkept = true;
    measured_ = std::move(measured);
    return nullptr;
  };
  measured->inputs = Dependencies();
  measured->held = *shape_;
  for (const RDxNode* input : measured->inputs) {
    if (!AddRead(*input, *this, measured->read)) {
      return unkept();
    }
  }
  const MIxShape& own = *measured->held;
  const RDxAboveStopNode above(GetFragment());
  for (const RDxFeature* feature : GetFeatures()) {
    if (!AddRead(*feature, *this, measured->read)) {
      return unkept();
    }
    if (!measured->known || !ChangesIt(*feature, above) || RDxHoleUtil::IsHoleFeature(*feature)) {
      continue;
    }
    if (!TakeShapeAfter(*feature, *this, own, measured->made)) {
      measured->known = false;
      measured->unknownAfter = feature;
      measured->made.reset();
    }
  }
  measured_ = std::move(measured);
  return measured_.get();
}

bool RDxBody::TakeUpMeasured(Measured& measured) const {
  const RSeDatabase* database = Database();
  std::span<const RSeIDed* const> stamped;
  if (measured.database != database || measured.playbacks != database->PlaybackCount() ||
      measured.held != *shape_ || Dependencies() != measured.inputs ||
      !database->StampedSince(measured.stamp, stamped)) {
    return false;
  }
  // Nothing read is stamped since; a feature that began to affect the body since, made or given
  // the body, is stamped for it.
  const RDxFeature* added = nullptr;
  for (const RSeIDed* object : stamped) {
    const RDxNode* node = NodeOfStamped(*object);
    if (!node || node == this) {
      continue;
    }
    if (measured.read.contains(node)) {
      return false;
    }
    const auto* feature = KxMetaCast<RDxFeature>(node);
    if (!feature || feature == added || !feature->Affects(*this)) {
      continue;
    }
    if (added || feature->IsDeleted()) {
      return false;
    }
    added = feature;
  }
  if (added) {
    // It comes after every other feature of the body, as the last of them among its dependents.
    if (!StandsLast(*this, *added, false) || std::ranges::count(Dependencies(), added) > 0 ||
        !AddRead(*added, *this, measured.read)) {
      return false;
    }
    const RDxAboveStopNode above(GetFragment());
    if (measured.known && ChangesIt(*added, above) && !RDxHoleUtil::IsHoleFeature(*added) &&
        !TakeShapeAfter(*added, *this, *measured.held, measured.made)) {
      measured.known = false;
      measured.unknownAfter = added;
      measured.made.reset();
    }
  }
  measured.stamp = database->LastStamp();
  return true;
}

bool RDxBody::ChangesIt(const RDxFeature& feature, const RDxAboveStopNode& above) const {
  // A feature that the body does not depend on cannot have started it: its dependents, which the
  // body would be the first body among, are not looked through for each of many holes.
  const bool started =
      std::ranges::count(Dependencies(), &feature) > 0 && feature.GetStartedBody() == this;
  return !started && feature.GetTemplate().altersShape && feature.IsUnsuppressed() &&
         above(feature);
}

const MIxShape* RDxBody::GetShape() const {
  // What a sick or comatose body had from its last good compute is no longer so.
  if (!IsPresent() || !IsHealthy()) {
    return nullptr;
  }
  const MIxShape* own = shape_->get();
  // While the holes are cut, what they stand on is found on the shape that they are cut into.
  if (!own || drilling_) {
    return own;
  }
  const Drilled& drilled = Drill();
  if (!drilled.any) {
    return own;
  }
  return drilled.shape ? &*drilled.shape : nullptr;
}

std::optional<double> RDxBody::GetHoleDepth(const RDxFeature& hole) const {
  if (!IsPresent() || !shape_->get()) {
    return std::nullopt;
  }
  for (const auto& [node, depth] : Drill().depths) {
    if (node == hole.GetNodeId()) {
      return depth;
    }
  }
  return std::nullopt;
}

bool RDxBody::IsCurrent(const Drilled& drilled) const {
  const RSeDatabase* database = Database();
  const std::uint64_t revision = database ? database->Revision() : 0;
  if (drilled.base != shape_->get()) {
    return false;
  }
  if (drilled.revision == revision &&
      (!drilled.awaiting || *drilled.awaiting == RDxRecompute::AwaitingRevision())) {
    return true;
  }
  // An edit not yet brought up to date may have moved what a hole is cut from, and so may one
  // that the running update has yet to reach.
  if (!database || drilled.awaiting || drilled.placed ||
      drilled.playbacks != database->PlaybackCount() || database->HasStaleObjects() ||
      ShownChangeStamp() > drilled.stamp || Dependencies() != drilled.inputs) {
    return false;
  }
  return ShownUnchangedSince(drilled);
}

bool RDxBody::ShownUnchangedSince(const Drilled& drilled) const {
  const std::span<const RDxFeature* const> shown = drilled.shown
                                                       ? drilled.shown->First(drilled.shownCount)
                                                       : std::span<const RDxFeature* const>();
  // While no change is played back, a feature changed or deleted since is among the objects that
  // the store has stamped since, and one that awaits an update is among those that the updates
  // under way have yet to reach: where these are fewer, they are looked at in place of the
  // features.
  const RSeDatabase* database = Database();
  std::span<const RSeIDed* const> stamped;
  if (!database || drilled.playbacks != database->PlaybackCount() ||
      !database->StampedSince(drilled.stamp, stamped)) {
    return NoneChangedSince(shown, drilled.stamp);
  }
  const std::vector<std::span<RDxNode* const>> awaiting = RDxRecompute::AwaitingNodes();
  std::size_t looks = stamped.size();
  for (const std::span<RDxNode* const> nodes : awaiting) {
    looks += nodes.size();
  }
  if (looks >= shown.size()) {
    return NoneChangedSince(shown, drilled.stamp);
  }
  const auto isShown = [&](const RSeIDed* object) {
    const auto* feature = KxMetaCast<RDxFeature>(object);
    return feature && drilled.shown->Holds(*feature, drilled.shownCount);
  };
  return std::ranges::none_of(stamped, isShown) &&
         std::ranges::none_of(awaiting, [&](const std::span<RDxNode* const> nodes) {
           return std::ranges::any_of(nodes, isShown);
         });
}

bool RDxBody::StaysCurrent(Drilled& drilled) const {
  const RSeDatabase* database = Database();
  if (!database) {
    return IsCurrent(drilled);
  }
  // A change advances the revision; a stamp given without one, as an update gives the node that it
  // has brought up to date, moves the last stamp; a node that begins or ends awaiting the update
  // moves its revision.
  const Drilled::Checked now{database->Revision(), database->LastStamp(),
                             RDxRecompute::AwaitingRevision()};
  if (drilled.checked == now) {
    return true;
  }
  if (!IsCurrent(drilled)) {
    return false;
  }
  drilled.checked = now;
  return true;
}

const RDxHole* RDxBody::HoleAddedAlone(const Drilled& drilled,
                                       const RDxAboveStopNode& above) const {
  // The body, its inputs and the store as they were when the holes were cut, and not one of the
  // holes changed since, by the same stamps that say whether a cut is current.
  const RSeDatabase* database = Database();
  if (!database || drilled.awaiting || drilled.placed || !drilled.any || !drilled.shape ||
      !drilled.drilling || !drilled.uncut.empty() || drilled.base != shape_->get() ||
      drilled.held != *shape_ || drilled.playbacks != database->PlaybackCount() ||
      database->HasStaleObjects() || Dependencies() != drilled.inputs) {
    return nullptr;
  }
  // The objects stamped since hold every feature that began to show here: one that is made, or
  // begins to affect the body, to depend on it or to be shown in its shape, is stamped for it. A
  // roll-back refreshes, and so stamps, every node that the stop node passes.
  std::span<const RSeIDed* const> stamped;
  if (!database->StampedSince(drilled.stamp, stamped) || !ShownUnchangedSince(drilled)) {
    return nullptr;
  }
  const RDxHole* hole = nullptr;
  for (const RSeIDed* object : stamped) {
    const auto* feature = KxMetaCast<RDxFeature>(object);
    if (!feature || feature == hole || feature->IsDeleted() || !IsShownInShape(*feature) ||
        !feature->Affects(*this)) {
      continue;
    }
    if (hole) {
      return nullptr;
    }
    hole = KxMetaCast<RDxHole>(feature);
    if (!hole) {
      return nullptr;
    }
  }
  // It comes after every feature shown in the body, as the last of them among its dependents,
  // where a hole just made stands.
  if (!hole || !StandsLast(*this, *hole, true) || std::ranges::count(Dependencies(), hole) > 0 ||
      RDxRecompute::IsAwaitingUpdate(*hole) || hole->AddsPlaceholders() ||
      !ChangesIt(*hole, above)) {
    return nullptr;
  }
  return hole;
}

const RDxBody::Drilled& RDxBody::Drill() const {
  if (drilled_ && StaysCurrent(*drilled_)) {
    return *drilled_;
  }
  const RSeDatabase* database = Database();
  const MIxShape* own = shape_->get();
  std::vector<MIxHole> holes;
  auto drilled = std::make_shared<Drilled>();
  drilled->revision = database ? database->Revision() : 0;
  drilled->stamp = database ? database->LastStamp() : 0;
  drilled->playbacks = database ? database->PlaybackCount() : 0;
  drilled->inputs = Dependencies();
  drilled->shown = std::make_shared<ShownFeatures>();
  drilled->base = own;
  drilled->held = *shape_;
  std::vector<std::uint32_t> nodes;
  bool whole = true;
  const RDxAboveStopNode above(GetFragment());
  std::vector<const RDxFeature*> placing;
  bool awaited = false;
  const DrillingScope drilling(drilling_);
  // A hole that has not changed since the holes were cut, by the stamps that say whether a cut is
  // current, is cut as it was then, without reading its inputs again. Those that lead the holes
  // are taken, not copied, where nothing else holds them.
  const bool unchanged = drilled_ && database && !drilled_->awaiting && drilled_->base == own &&
                         drilled_->playbacks == database->PlaybackCount() &&
                         !database->HasStaleObjects();
  std::vector<MIxHole> taken;
  if (unchanged && drilled_.use_count() == 1) {
    taken = std::move(drilled_->holes);
  }
  const std::vector<MIxHole>& cutBefore = drilled_ && taken.empty() ? drilled_->holes : taken;
  // Their count, which tells that they were cut before once those taken are moved on whole.
  const std::size_t cutCount = cutBefore.size();
  std::size_t reused = 0;  // The holes at the head, taken as they were cut.
  const auto cutOf = [&](const RDxHole& hole) -> std::optional<MIxHole> {
    const std::size_t number = holes.size();
    if (unchanged && number == reused && number < cutBefore.size() &&
        drilled_->nodes[number] == hole.GetNodeId() && hole.ChangeStamp() <= drilled_->stamp) {
      ++reused;
      // Apart, since one expression of the two would copy the one taken as well.
      if (taken.empty()) {
        return cutBefore[number];
      }
      return std::move(taken[number]);
    }
    return RDxHoleCutOf(hole);
  };
  // Whether the holes after those taken are as they were cut.
  const auto sameHolesAfterReused = [&](std::size_t count) {
    return cutCount == count && holes.size() >= count &&
           (reused == count || SameHoles(std::span(cutBefore).subspan(reused),
                                         std::span(holes).first(count).subspan(reused)));
  };
  // A hole that changes the body is cut, or, where it cannot be, leaves the body without its shape.
  const auto takeHole = [&](const RDxHole& hole) {
    if (std::optional<MIxHole> cut = hole.IsHealthy() ? cutOf(hole) : std::nullopt) {
      holes.push_back(std::move(*cut));
      nodes.push_back(hole.GetNodeId());
    } else {
      whole = false;
      drilled->depths.emplace_back(hole.GetNodeId(), std::nullopt);
      drilled->uncut.push_back(hole.GetNodeId());
    }
  };
  // A hole added alone since is taken in after the holes that it follows, whose cuts are all
  // taken as they were, without a walk over the body's features.
  // Only while the holes cut before are all there: a drill that ran out of memory after it took
  // them leaves their nodes without them, and the walk cuts them again.
  const RDxHole* added = unchanged && cutBefore.size() == drilled_->nodes.size()
                             ? HoleAddedAlone(*drilled_, above)
                             : nullptr;
  const std::vector<RDxFeature*> features = added ? std::vector<RDxFeature*>{} : GetFeatures();
  if (added) {
    // The list of the cut before is lengthened where no other cut has lengthened it already.
    if (drilled_->shown && drilled_->shown->list.size() == drilled_->shownCount) {
      drilled->shown = drilled_->shown;
    } else if (drilled_->shown) {
      for (const RDxFeature* feature : drilled_->shown->First(drilled_->shownCount)) {
        drilled->shown->Add(*feature);
      }
    }
    drilled->shown->Add(*added);
    drilled->shownCount = drilled->shown->list.size();
    drilled->any = true;
    nodes = drilled_->nodes;
    // Those taken are moved on whole, into the room that they had grown in for the holes added.
    if (taken.empty()) {
      holes = cutBefore;
    } else {
      holes = std::move(taken);
    }
    reused = holes.size();
    takeHole(*added);
  }
  for (const RDxFeature* feature : features) {
    const auto* hole = KxMetaCast<RDxHole>(feature);
    if (!IsShownInShape(*feature)) {
      continue;
    }
    drilled->shown->Add(*feature);
    drilled->shownCount = drilled->shown->list.size();
    if (!ChangesIt(*feature, above)) {
      continue;
    }
    // What the update reads of the body before it brings such a feature up to date is what the
    // feature may stand on, as a sketch on the face that a hole from it cuts: it is read without
    // the feature, whose inputs are not yet those of the edit.
    if (RDxRecompute::IsAwaitingUpdate(*feature)) {
      awaited = true;
      continue;
    }
    if (feature->AddsPlaceholders()) {
      placing.push_back(feature);
      // What an unwell feature stands for is not known now, nor the shape that it changes.
      if (!feature->IsHealthy()) {
        drilled->any = true;
        whole = false;
      }
      continue;
    }
    drilled->any = true;
    takeHole(*hole);
  }
  drilling.End();
  // An edit that leaves the body and every hole as they were, as a thread added on one of its
  // faces does, leaves the holes cut as they were: it costs what it touches, not the holes.
  if (drilled_ && placing.empty() && drilled_->placed == false && drilled_->base == own &&
      drilled_->held == drilled->held && drilled_->any == drilled->any &&
      drilled_->nodes == nodes && drilled_->uncut == drilled->uncut &&
      sameHolesAfterReused(holes.size())) {
    drilled_->holes = std::move(holes);
    drilled_->revision = drilled->revision;
    drilled_->stamp = drilled->stamp;
    drilled_->playbacks = drilled->playbacks;
    drilled_->inputs = std::move(drilled->inputs);
    drilled_->shown = std::move(drilled->shown);
    drilled_->shownCount = drilled->shownCount;
    drilled_->awaiting = awaited ? std::optional(RDxRecompute::AwaitingRevision()) : std::nullopt;
    drilled_->checked.reset();
    return *drilled_;
  }
  // A hole added after holes that are as they were cut is cut into the shape that they made.
  MIxHoleCut earlier;
  const std::size_t before = drilled_ ? drilled_->nodes.size() : 0;
  const bool oneMore = drilled_ && whole && placing.empty() && !drilled_->placed &&
                       drilled_->base == own && drilled_->held == drilled->held && drilled_->any &&
                       drilled_->shape && drilled_->drilling && drilled_->uncut.empty() &&
                       drilled->uncut.empty() && nodes.size() == before + 1 &&
                       std::ranges::equal(drilled_->nodes, std::span(nodes).first(before)) &&
                       sameHolesAfterReused(before);
  if (oneMore) {
    earlier.depths.reserve(drilled_->depths.size() + 1);
    for (const auto& [node, depth] : drilled_->depths) {
      earlier.depths.push_back(depth);
    }
    const bool held = drilled_.use_count() > 1;
    earlier.shape = held ? drilled_->shape : std::move(drilled_->shape);
    earlier.drilling = held ? drilled_->drilling : std::move(drilled_->drilling);
    drilled_.reset();
  }
  // The shape drilled before is done with, unless a caller still holds it; its memory is reused.
  MIxShape room;
  if (drilled_ && drilled_.use_count() == 1) {
    if (drilled_->shape) {
      room = std::move(*drilled_->shape);
    }
    drilled_.reset();
  }
  drilled->nodes = std::move(nodes);
  drilled->placed = !placing.empty();
  if (drilled->any && own) {
    MIxHoleCut cut = oneMore ? MIxCutOneHoleMore(*own, holes, std::move(earlier))
                             : MIxCutHoles(*own, holes, std::move(room));
    drilled->depths.reserve(drilled->depths.size() + drilled->nodes.size());
    for (std::size_t number = 0; number < drilled->nodes.size(); ++number) {
      drilled->depths.emplace_back(drilled->nodes[number], cut.depths[number]);
    }
    if (whole) {
      drilled->shape = std::move(cut.shape);
      drilled->drilling = std::move(cut.drilling);
    }
  }
  drilled->holes = std::move(holes);
  // A shape without a feature that the update has yet to reach is kept only while it still has.
  if (awaited) {
    drilled->awaiting = RDxRecompute::AwaitingRevision();
  }
  // What a feature beyond this modeler stands for is added to the shape with the holes cut.
  if (!placing.empty() && own && (!drilled->any || drilled->shape)) {
    MIxShape placed = drilled->shape ? std::move(*drilled->shape) : *own;
    for (const RDxFeature* feature : placing) {
      feature->AddPlaceholders(placed);
    }
    drilled->any = true;
    drilled->shape = std::move(placed);
  }
  drilled_ = std::move(drilled);
  return *drilled_;
}

bool RDxBody::IsPresent() const {
  return IsUnsuppressed() && RDxBrowserUtil::IsAnyNodeAboveStopNode(*this);
}

void RDxBody::SetShape(std::optional<MIxShape> shape) {
  shape_.Set(shape ? Shared(std::move(*shape)) : nullptr);
}

// Those no longer held are let go whenever the list has doubled since, so that it stays as long
// as what is held, at a cost that does not grow with it.
std::shared_ptr<const MIxShape> RDxBody::Shared(MIxShape shape) {
  const std::size_t digest = shape.Digest();
  const auto [first, last] = given_.equal_range(digest);
  for (auto given = first; given != last; ++given) {
    std::shared_ptr<const MIxShape> held = given->second.lock();
    if (held && held->IsSameAs(shape)) {
      return held;
    }
  }
  if (given_.size() >= sweepGivenAt_) {
    std::erase_if(given_, [](const auto& given) { return given.second.expired(); });
    sweepGivenAt_ = std::max(kLeastGivenSweep, 2 * given_.size());
  }
  auto made = std::make_shared<const MIxShape>(std::move(shape));
  given_.emplace(digest, made);
  return made;
}

bool RDxBody::IsShownInShape(const RDxFeature& feature) {
  const auto* hole = KxMetaCast<RDxHole>(&feature);
  return (hole && RDxHoleUtil::IsHoleFeature(*hole)) || feature.AddsPlaceholders();
}

bool RDxBody::IsShapeLeftUnknown() const {
  return IsPresent() && IsHealthy() && shape_->get() && !GetShape();
}

RDxNodes RDxBody::GetPossibleReaders() const {
  RDxNodes possible;
  for (RDxNode* dependent : Dependents()) {
    if (KxIsA<RDxBrepId>(dependent)) {
      possible.push_back(dependent);
    }
  }
  return possible;
}

bool RDxBody::Reads(const RDxNode& possible) const {
  const auto shownHere = [&](const RDxNode& node) {
    const auto* feature = KxMetaCast<RDxFeature>(&node);
    return feature && IsShownInShape(*feature) && feature->Affects(*this);
  };
  return !RDxFragment::FindSuccessor(possible, shownHere);
}

RDxNodeId RDxBody::GetMakerRead(const RDxNode& reader) const {
  const auto* id = KxMetaCast<RDxBrepId>(&reader);
  const RDxFragment* fragment = GetFragment();
  const RDxNode* maker = id && fragment ? fragment->GetNode(id->GetStoredName().feature) : nullptr;
  const auto* feature = KxMetaCast<RDxFeature>(maker);
  return feature && ChangeKeepsOthers(*feature) && feature->Affects(*this) ? feature->GetNodeId()
                                                                           : 0;
}

struct RDxBody::ReadersByMaker {
  std::uint64_t stamp = 0;
  std::uint64_t playbacks = 0;
  std::unordered_map<const RDxNode*, RDxNodeId> makers;
  std::unordered_map<RDxNodeId, std::unordered_set<RDxNode*>> byMaker;
  std::unordered_map<std::uint32_t, std::unordered_set<RDxNode*>> byName;
};

// The maker of an id is worked out from the id's health and stored name, from whether it is a
// dependent of the body, and from the node that the name names: whether it is a hole of the
// body's fragment and affects the body. Each change of one of these stamps the id or that node,
// but for a deletion of the body, after which none is kept, and changes played back, after which
// they are worked out anew. So an id is looked at again only when it or the node that it names
// has been stamped since.
const RDxBody::ReadersByMaker* RDxBody::GetReadersByMaker() const {
  const RSeDatabase* database = Database();
  if (!database || IsDeleted()) {
    readersByMaker_.reset();
    return nullptr;
  }
  std::span<const RSeIDed* const> stamped;
  const bool follows = readersByMaker_ && readersByMaker_->playbacks == database->PlaybackCount() &&
                       database->StampedSince(readersByMaker_->stamp, stamped);
  try {
    if (!follows) {
      readersByMaker_ = std::make_shared<ReadersByMaker>();
      readersByMaker_->playbacks = database->PlaybackCount();
    }
    ReadersByMaker& readers = *readersByMaker_;
    const auto leave = [&](RDxNode* reader) {
      const auto found = readers.makers.find(reader);
      if (found == readers.makers.end()) {
        return;
      }
      const auto byMaker = readers.byMaker.find(found->second);
      byMaker->second.erase(reader);
      if (byMaker->second.empty()) {
        readers.byMaker.erase(byMaker);
      }
      const auto byName =
          readers.byName.find(static_cast<RDxBrepId*>(reader)->GetStoredName().feature);
      byName->second.erase(reader);
      if (byName->second.empty()) {
        readers.byName.erase(byName);
      }
      readers.makers.erase(found);
    };
    const auto take = [&](RDxNode* reader) {
      const RDxNodeId maker = reader->IsHealthy() ? GetMakerRead(*reader) : 0;
      readers.byMaker[maker].insert(reader);
      readers.byName[static_cast<RDxBrepId*>(reader)->GetStoredName().feature].insert(reader);
      readers.makers.emplace(reader, maker);
    };
    const auto follow = [&](RDxNode* reader) {
      leave(reader);
      if (Dependents().Contains(reader)) {
        take(reader);
      }
    };
    if (!follows) {
      for (RDxNode* dependent : Dependents()) {
        if (KxIsA<RDxBrepId>(dependent)) {
          take(dependent);
        }
      }
    }
    for (const RSeIDed* object : stamped) {
      auto* node = const_cast<RDxNode*>(KxMetaCast<RDxNode>(object));
      if (KxIsA<RDxBrepId>(node)) {
        follow(node);
      } else if (const auto named =
                     node ? readers.byName.find(node->GetNodeId()) : readers.byName.end();
                 named != readers.byName.end()) {
        const RDxNodes ids(named->second.begin(), named->second.end());
        std::ranges::for_each(ids, follow);
      }
    }
    readers.stamp = database->LastStamp();
  } catch (...) {
    readersByMaker_.reset();
    throw;
  }
  return readersByMaker_.get();
}

RDxNodes RDxBody::GetPossibleReadersOfMaker(const RDxNode& shown) const {
  const ReadersByMaker* readers = GetReadersByMaker();
  if (!readers) {
    return RDxNode::GetPossibleReadersOfMaker(shown);
  }
  RDxNodes found;
  for (const RDxNodeId maker : {RDxNodeId{0}, shown.GetNodeId()}) {
    if (const auto made = readers->byMaker.find(maker); made != readers->byMaker.end()) {
      found.insert(found.end(), made->second.begin(), made->second.end());
    }
  }
  return found;
}

bool RDxBody::ChangeKeepsOthers(const RDxNode& shown) const {
  const auto* feature = KxMetaCast<RDxFeature>(&shown);
  return feature && RDxHoleUtil::IsHoleFeature(*feature);
}

bool RDxBody::ShowsEachWhole() const {
  return IsPresent() && IsHealthy() && GetShape();
}

MIxBODY RDxBody::GetEntity() const {
  return MIxBODY(MIxENTITY(*this, MIxKind::kBody, {}));
}

std::vector<MIxENTITY> RDxBody::Match(MIxKind kind, const NMxName& name) const {
  const MIxShape* shape = GetShape();
  const std::size_t count = shape ? shape->Match(kind, name).size() : 0;
  std::vector<MIxENTITY> matches;
  for (std::size_t rank = 0; rank < count; ++rank) {
    matches.emplace_back(*this, kind, name, rank);
  }
  return matches;
}

void RDxBody::OnCreated() {
  SetName(GetFragment()->NextName(solid_ ? L"Solid" : L"Surface"));
  if (auto* part = KxMetaCast<RDxPart>(RDxComponentOf(this))) {
    part->bodies_.Append(this);
  }
}

void RDxBody::OnDeleting() {
  if (auto* part = KxMetaCast<RDxPart>(RDxComponentOf(this))) {
    part->bodies_.Remove(this);
  }
}
