/*
 * Works out what a derived part or assembly takes from its source component, and the mass and
 * solids that follow from it. The stored tree is matched against the open source, and the included
 * bodies or occurrences become a list of shapes in which a null pointer stands for a shape that is
 * not known. Suppressed features are then dropped, and the motion of the tree is applied last.
 * Freezing swaps the live reading for a stored list, which the GetIncludedShapes methods use while
 * the component is frozen. Unknown shapes are carried through to the result, so a mass is never
 * silently too small because of them.
 */
#include "compmodel/derived_components.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "asmmodel/features/body_modifying.h"
#include "compmodel/design_view_util.h"
#include "compmodel/newer_release.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/part.h"

#include "idl/components/codes.h"
#include "modelquery/shape.h"
#include "paramcore/browser_util.h"

RSE_DEFINE_OBJECT(RDxDerivedPart);
RSE_DEFINE_OBJECT(RDxDerivedAssembly);
RSE_DEFINE_OBJECT(RDxSkaldCollector);
RSE_DEFINE_OBJECT(RDxDerivedOccFeature);
RSE_DEFINE_OBJECT(RDxDerivedOccDataCollector);
RSE_DEFINE_OBJECT(RDxDerivedBodyCollector);
RSE_DEFINE_OBJECT(RDxDerivedGeometryCopier);
RSE_DEFINE_OBJECT(RDxDerivedPartCopier);
RSE_DEFINE_OBJECT(RDxDerivedAssemblyCopier);

LONG RDxDerivedPart::GetTypeCode() const {
  return kDerivedPartComponentObject;
}

LONG RDxDerivedAssembly::GetTypeCode() const {
  return IsShrinkwrap() ? kShrinkwrapComponentObject : kDerivedAssemblyComponentObject;
}

RDxGeometry3* RDxDerivedGeometryCopier::GetSourceOf(const RDxNode& copy) const {
  return sources_.ValueOr(copy.GetNodeId());
}

// Keeps three records in step: the copy's node id leads GetSourceOf to the source, the copier
// becomes an input of the copy, and the flag marks the copy as derived. A copy made without this
// call would have none of them.
void RDxDerivedGeometryCopier::SetSourceOf(RDxGeometry3& copy, RDxGeometry3& source) {
  sources_.Set(copy.GetNodeId(), &source);
  copy.AddDependency(this);
  copy.SetGeomFlag(RDxGeometry::kDerivedFlag, true);
}

// A feature qualifies as a direct input of a derived part or of an occurrence collector. The owner
// is compared first, so a feature of another component is refused whatever it feeds.
bool RDxKxUtil::IsDerivativeFeature(const RDxComponent& component, const RDxFeature& feature) {
  return RDxComponentOf(&feature) == &component &&
         (RDxFragment::GetImmediateKindOfSuccessor<RDxDerivedPart>(feature) ||
          RDxFragment::GetImmediateKindOfSuccessor<RDxDerivedOccDataCollector>(feature));
}

RDxNodes RDxKxUtil::GetDerivativeFeaturesOf(const RDxComponent& component) {
  RDxNodes features;
  if (const RDxFragment* fragment = component.GetFragment()) {
    for (RDxFeature* feature : fragment->GetNodes().Items<RDxFeature>()) {
      if (IsDerivativeFeature(component, *feature)) {
        features.push_back(feature);
      }
    }
  }
  // The fragment lists its nodes in its own order, so the features are sorted before they are
  // returned; GetDerivedAssemblyFeatures keeps this order because it only filters the list.
  RDxBrowserUtil::SortInBrowserOrder(features);
  return features;
}

std::vector<std::pair<RDxNode*, RDxNode*>> RDxDerivedPart::GetBrought() const {
  std::vector<std::pair<RDxNode*, RDxNode*>> brought;
  // An entry can outlast its copy, so an id that finds no node, or a deleted one, is passed over.
  // The source pointer is handed on untested, and a caller checks it for null.
  for (const auto& [id, source] : sources_) {
    RDxNode* node = GetFragment()->GetNode(id);
    if (node && !node->IsDeleted())
      brought.emplace_back(node, source.get());
  }
  return brought;
}

// Of an open source, its bodies as a tree made now lists them, each with the state that the stored
// tree gave it: a body that the source gained since is included, as the definition shows it. A
// file of a newer release is taken as its tree was read.
std::vector<const RDxBody*> RDxDerivedPart::IncludedSourceBodies() const {
  std::vector<const RDxBody*> included;
  const auto* source = KxMetaCast<RDxPart>(GetCompDef());
  const RDxFragment* fragment = source ? source->GetFragment() : nullptr;
  const KxDerivedNode* bodies = GetTree().Folder(KxDerivedFolder::kBodies);
  if (!bodies) {
    return included;
  }
  // Here the stored leaves decide alone. Without an open source each included leaf still adds an
  // entry, a null one, so that the count of bodies is kept; callers must test each pointer before
  // they use it.
  if (!fragment || RDxFutureDerivedSynchronizer::Of(*this)) {
    for (const KxDerivedNode& leaf : bodies->children) {
      if (leaf.GetState() == KxDerivedState::kIncluded)
        included.push_back(
            KxMetaCast<RDxBody>(fragment ? fragment->GetNode(leaf.source) : nullptr));
    }
    return included;
  }
  // With leaf 7 stored as included and leaf 9 in another state, a source that now has bodies 7, 9
  // and 12 gives 7 and 12: 9 keeps its stored state, and 12 has none and is taken. A leaf whose
  // body the source no longer lists drops out.
  std::unordered_map<RDxNodeId, int> states;
  for (const KxDerivedNode& leaf : bodies->children) {
    states.emplace(leaf.source, leaf.GetState());
  }
  for (const RDxBody* body : source->GetSolidBodies()) {
    const auto stored = states.find(body->GetNodeId());
    if (stored == states.end() || stored->second == KxDerivedState::kIncluded)
      included.push_back(body);
  }
  return included;
}

bool RDxDerivedPart::TakesUnwell() const {
  // A frozen part or one without a live link does not follow its source, so the state of the
  // source's bodies is of no concern to it. Otherwise one included body that is present but not
  // healthy is enough, as are bodies that the source derives itself.
  if (IsFrozen() || !IsLinkLive()) {
    return false;
  }
  const RDxComponent* source = GetCompDef();
  return (source && RDxKxUtil::HasDerivedBodies(*source)) ||
         std::ranges::any_of(IncludedSourceBodies(), [](const RDxBody* body) {
           return body && !body->IsDeleted() && body->IsPresent() && !body->IsHealthy();
         });
}

std::vector<RDxDerivedPart::Included> RDxDerivedPart::ReadIncluded() const {
  std::vector<Included> included;
  // Turns the record of copies round, from source body to the id of the feature that brings it.
  // When two features share a source, emplace keeps the first.
  std::map<const RDxNode*, RDxNodeId> features;
  for (const RDxFeature* feature : RDxFragment::GetImmediateKindOfPredecessors<RDxFeature>(*this)) {
    if (!feature->IsDeleted())
      features.emplace(GetSourceOf(*feature), feature->GetNodeId());
  }
  const bool sourceOpen = KxMetaCast<RDxPart>(GetCompDef()) != nullptr;
  // What the source derives itself is a part of its mass that no tree of it names.
  if (sourceOpen && RDxKxUtil::HasDerivedBodies(*GetCompDef()))
    included.push_back({std::nullopt, nullptr});
  for (const RDxBody* body : IncludedSourceBodies()) {
    // A body that an open source deleted or suppressed is not there to bring, as a new tree says;
    // of a source that is gone, nothing is known.
    if (sourceOpen && (!body || body->IsDeleted() || !body->IsPresent()))
      continue;
    // A body that is not healthy is still listed but gets no shape, which later makes the mass
    // unknown instead of leaving the body out of the sum.
    const RDxMeasuredShape measured =
        body && body->IsHealthy() ? body->GetMeasuredShape() : RDxMeasuredShape();
    const auto feature = body ? features.find(body) : features.end();
    // A body that no feature brings is stored without an id, so GetIncludedShapes cannot drop it
    // by suppression. The shape is copied, so a frozen list keeps its geometry when the source
    // body is measured anew.
    included.push_back(
        {feature == features.end() ? std::nullopt : std::optional(feature->second),
         measured.get() ? std::make_shared<const MIxShape>(*measured.get()) : nullptr});
  }
  return included;
}

RDxDerivedPart::Shapes RDxDerivedPart::GetIncludedShapes() const {
  // Suppression is read at each call, for a frozen part too. The frozen list keeps the feature ids
  // for this purpose: suppressing a feature takes its body out of the result, and unsuppressing it
  // brings the frozen shape back.
  std::vector<RDxNodeId> suppressed;
  for (const RDxFeature* feature : RDxFragment::GetImmediateKindOfPredecessors<RDxFeature>(*this)) {
    if (!feature->IsDeleted() && !feature->IsUnsuppressed())
      suppressed.push_back(feature->GetNodeId());
  }
  Shapes shapes;
  for (const Included& body : IsFrozen() ? *frozenShapes_ : ReadIncluded()) {
    if (!body.feature || std::ranges::find(suppressed, *body.feature) == suppressed.end())
      shapes.push_back(body.shape);
  }
  return shapes;
}

void RDxDerivedPart::Freeze(bool frozen) {
  // Without this return a second Freeze(true) would overwrite the stored shapes with a later
  // reading of the source. Unfreezing stores an empty list, and the next query reads the source
  // again.
  if (frozen == IsFrozen()) {
    return;
  }
  frozenShapes_.Set(frozen ? ReadIncluded() : std::vector<Included>());
  frozen_.Set(frozen);
}

namespace {

// A measure times the factor; a factor that is not known leaves the measure unknown.
void Scale(MIxMeasure& measure, bool known, double factor) {
  measure.value = measure.value && known ? std::optional(*measure.value * factor) : std::nullopt;
  // An unknown value is mirrored as 0 here, so a zero in byQuantity does not tell a measured zero
  // from an unknown one; value does.
  measure.byQuantity = measure.value.value_or(0);
}

// Unknown is absorbing: 5 plus an unknown term is unknown, and a later 3 does not bring it back.
// Volume, area and mass are summed apart, so the area can be unknown while the volume is known.
// The distribution is lost as soon as either side lacks one, and the precision is the larger of
// the two.
void AddTo(MIxMassPropState& sum, const MIxMassPropState& term) {
  const auto add = [](MIxMeasure& total, const MIxMeasure& part) {
    total.value =
        total.value && part.value ? std::optional(*total.value + *part.value) : std::nullopt;
    total.byQuantity = total.value.value_or(0);
  };
  add(sum.volume, term.volume);
  add(sum.area, term.area);
  add(sum.mass, term.mass);
  if (sum.distribution && term.distribution) {
    *sum.distribution += *term.distribution;
  } else {
    sum.distribution.reset();
  }
  sum.volumePrecision = std::max(sum.volumePrecision, term.volumePrecision);
  sum.areaPrecision = std::max(sum.areaPrecision, term.areaPrecision);
}

// An empty list counts as known, so a component that takes nothing has a known mass.
bool IsKnown(const RDxDerivedPart::Shapes& shapes) {
  return std::ranges::all_of(shapes, [](const auto& shape) { return shape != nullptr; });
}

// Every shape compared is dereferenced, so IsKnown must have passed first, as it has in both
// callers. Boxes stand in for the solids: two bodies whose boxes overlap do not lie apart here
// even if the solids themselves never meet.
bool LieApart(const RDxDerivedPart::Shapes& shapes) {
  for (std::size_t one = 0; one < shapes.size(); ++one) {
    for (std::size_t other = one + 1; other < shapes.size(); ++other) {
      if (shapes[one]->Bounds().overlaps(shapes[other]->Bounds())) {
        return false;
      }
    }
  }
  return true;
}

// What nothing is known of, and why.
MIxMassPropState Unknown(double density, std::wstring why) {
  MIxMassPropState unknown = MIxStateOfShape(nullptr, density);
  unknown.unknownBecause = std::move(why);
  return unknown;
}

// What the component `name` takes, moved by its motion, one body each or merged into one, which
// is known only while their boxes lie apart; unknown, saying why, where the host cannot compute
// it.
MIxMassPropState MassOfShapes(const RDxDerivedPart::Shapes& shapes,
                              const KxDerivedTransform& transform, bool merged, double density,
                              const std::wstring& name) {
  MIxMassPropState sum;
  ZmGeMatrix3d motion;
  const auto unknown = [&](const std::wstring& why) { return Unknown(density, why); };
  // A singular motion has determinant 0 and would turn each volume into a known 0, so it is
  // refused before the determinant serves as a factor.
  if (FAILED(transform.GetMotion(motion)) || motion.isSingular()) {
    return unknown(L"the motion of " + name + L" has no finite value that keeps its volume");
  }
  if (!IsKnown(shapes)) {
    return unknown(L"the shape of a body that " + name + L" takes is not known");
  }
  if (merged && !LieApart(shapes)) {
    return unknown(L"the bodies that " + name +
                   L" merges into one touch or overlap, and this "
                   L"modeler unites no solids");
  }
  // A uniform scale by 2 has determinant 8 and scaleSquared 4, so volume and mass grow 8 times and
  // area 4 times. The absolute value keeps the volume positive for a mirroring motion. A stretch
  // along one axis has no single factor for area, which becomes unknown while volume and mass stay
  // known.
  const double volumeFactor = std::abs(motion.determinant());
  double scaleSquared = 0;
  const bool similar = RDxKxUtil::IsSimilarity(motion, scaleSquared);
  for (const auto& shape : shapes) {
    MIxMassPropState state = MIxStateOfShape(shape.get(), density);
    Scale(state.volume, true, volumeFactor);
    Scale(state.mass, true, volumeFactor);
    Scale(state.area, similar, scaleSquared);
    if (state.distribution) {
      state.distribution = state.distribution->Moved(motion).Scaled(volumeFactor);
    }
    AddTo(sum, state);
  }
  return sum;
}

// The name of an occurrence that the derived assembly takes whose document is closed; empty for
// none.
std::wstring ClosedOccurrenceOf(const RDxDerivedAssembly& derived) {
  std::wstring closed;
  const RDxComponent* source = derived.GetCompDef();
  if (!source) {
    return closed;
  }
  derived.GetOccurrences().ForEach([&](const KxDerivedOccurrence& node) {
    // The callback cannot end the walk, so a name already found makes it skip the remaining nodes;
    // the first closed occurrence is the one reported.
    if (!closed.empty() || !node.IsIncludedLeaf())
      return;
    const RDxComponent* component = source;
    for (const std::uint32_t id : node.path.GetIds()) {
      const RDxFragment* fragment = component ? component->GetFragment() : nullptr;
      const auto* instance =
          fragment ? KxMetaCast<RDxComponentInstance>(fragment->GetNode(id)) : nullptr;
      if (!instance)
        return;
      // Tested at each step of the path and not just at its end, so a closed assembly on the way
      // is named itself, before the walk would need its fragment.
      if (instance->IsComponentClosed()) {
        closed = instance->GetName();
        return;
      }
      component = instance->GetComponent();
    }
  });
  return closed;
}

// Whether every occurrence of the path is still there, whatever it places now.
bool StillPlaces(const RDxComponent& source, const RDxPassiveOccPath& path) {
  const RDxComponent* component = &source;
  for (const std::uint32_t id : path.GetIds()) {
    const RDxFragment* fragment = component ? component->GetFragment() : nullptr;
    const auto* instance =
        fragment ? KxMetaCast<RDxComponentInstance>(fragment->GetNode(id)) : nullptr;
    if (!instance || instance->IsDeleted()) {
      return false;
    }
    // This may be null after the last id, which is how an occurrence of a closed document still
    // counts as placed. Before the last id a null leaves no fragment for the next step, and the
    // result is false.
    component = instance->GetComponent();
  }
  return true;
}

// The bodies of the part placed at the path, in the source's space as the arrangement places it.
void AddPlacedShapes(const RDxComponent& source, const RDxPassiveOccPath& path,
                     const KxArrangement& arrangement, RDxDerivedPart::Shapes& shapes) {
  ZmGeMatrix3d placement;
  // Null comes back both for an occurrence that is gone and for one whose component is not loaded;
  // StillPlaces tells the two apart below.
  const RDxComponent* placed = RDxKxUtil::PlacedAt(source, path, placement, &arrangement);
  const auto* part = KxMetaCast<RDxPart>(placed);
  if (!part) {
    // An occurrence that the source no longer has brings nothing; one of a closed document
    // brings what is not known.
    if (placed || StillPlaces(source, path)) {
      shapes.push_back(nullptr);
    }
    return;
  }
  // The extra null stands for what the part derives itself, so the sum becomes unknown instead of
  // leaving that out.
  if (RDxKxUtil::HasDerivedBodies(*part))
    shapes.push_back(nullptr);
  // The source's features cut the part as its occurrence shows it; those of an assembly that cut
  // the occurrences within the ones that it places are not measured.
  const RDxComponentInstance* instance = nullptr;
  const RDxComponent* within = &source;
  // PlacedAt has just resolved each id of this path to an instance with a component, which is why
  // the steps are not tested for null again. It also returns null for an empty path, so instance
  // is set once the loop ends.
  for (const std::uint32_t id : path.GetIds()) {
    const auto* assembly = KxMetaCast<RDxAssembly>(within);
    // At the first step instance is still null, which passes over the source itself: its features
    // are taken into account below, through the occurrence. Only assemblies nested in it stop the
    // measuring.
    if (instance && assembly && AssemblyFeatureUtils::ChangesNestedOccurrences(*assembly)) {
      shapes.push_back(nullptr);
      return;
    }
    instance = KxMetaCast<RDxComponentInstance>(within->GetFragment()->GetNode(id));
    within = instance->GetComponent();
  }
  const bool cut = AssemblyFeatureUtils::IsChangedByFeatures(*instance);
  for (const RDxBody* body : part->GetSolidBodies()) {
    const RDxMeasuredShape measured =
        body->IsPresent() && body->IsHealthy() ? body->GetMeasuredShape() : RDxMeasuredShape();
    const MIxShape* shape = measured.get();
    const std::optional<MIxShape> seen =
        shape && cut ? AssemblyFeatureUtils::ShapeInOccurrence(*instance, *shape) : std::nullopt;
    // When features cut the occurrence but its cut shape cannot be had, the shape is null. Falling
    // back on the uncut body would report too much volume.
    const MIxShape* shown = cut ? (seen ? &*seen : nullptr) : shape;
    std::optional<MIxShape> moved = shown ? shown->RigidImage(placement) : std::nullopt;
    shapes.push_back(moved ? std::make_shared<const MIxShape>(std::move(*moved)) : nullptr);
  }
}

// What the positional representation and the level of detail that the tree names make of the
// source's occurrences; false for one that the source no longer has.
bool ArrangementOf(const RDxComponent& source, const KxDerivedAssemblyTree& tree,
                   KxArrangement& arrangement) {
  arrangement = {};
  const IFxDesignViewUtil* views = KxDesignViewUtilOf(source);
  if (!views) {
    // Without view support only the plain arrangement can be given: no positional representation,
    // and a level of detail that is empty or the master one. Any other request fails, and the
    // callers then treat the source as one that cannot be arranged.
    return !tree.positionalId &&
           (tree.levelOfDetail.empty() || tree.levelOfDetail == kMasterRepresentationName);
  }
  return SUCCEEDED(
      views->GetArrangement(source, tree.positionalId, tree.levelOfDetail, arrangement));
}

// The paths of the occurrences whose collector is suppressed, by its feature.
std::vector<RDxPassiveOccPath> SuppressedOccurrences(const RDxDerivedAssembly& derived) {
  std::vector<RDxPassiveOccPath> paths;
  // The paths lie two steps away: the derived assembly depends on its collectors, and a collector
  // on the occurrence features that hold the paths. The state is read from the collector, so
  // suppressing it takes out all the occurrences it gathers.
  for (const RDxNode* input : derived.Dependencies()) {
    const auto* collector = KxMetaCast<RDxDerivedOccDataCollector>(input);
    if (!collector || collector->IsDeleted() || collector->IsUnsuppressed()) {
      continue;
    }
    for (const RDxNode* feature : collector->Dependencies()) {
      if (const auto* occurrence = KxMetaCast<RDxDerivedOccFeature>(feature))
        paths.push_back(occurrence->GetOccPath());
    }
  }
  return paths;
}

// One box is put round all the shapes, so the gaps between them count: a box of 2 by 3 by 6 gives
// 7. An empty list gives 0. Null shapes are not allowed, and callers test IsKnown first.
double DiagonalOf(const RDxDerivedPart::Shapes& shapes) {
  ZmGeBoundBlock3d box;
  for (const auto& shape : shapes) {
    box.add(shape->Bounds());
  }
  return box.isEmpty() ? 0 : (box.maxPoint - box.minPoint).length();
}

}  // namespace

bool RDxKxUtil::IsSimilarity(const ZmGeMatrix3d& motion, double& scaleSquared) {
  return MIxIsSimilarity(motion, scaleSquared);
}

MIxMassPropState RDxKxUtil::GetDerivedPartMass(const RDxDerivedPart& derived, double density) {
  const KxDerivedPartTree& tree = derived.GetTree();
  // Work surfaces have no volume.
  if (tree.workingBody) {
    return {};
  }
  return MassOfShapes(derived.GetIncludedShapes(), tree.transform, !tree.multipleBodies, density,
                      derived.GetName());
}

// The mass reads the tree and fields of the derived part, the suppression of the features that
// bring its bodies, which are among its inputs, and the source's bodies, all in its source's
// document: whatever changes one of them stamps it or moves that document's revision.
RDxDerivedPart::MassInputs RDxDerivedPart::ReadMassInputs(double density) const {
  MassInputs read;
  read.stamp = ChangeStamp();
  read.inputs = Dependencies();
  // The largest stamp stands for the part and all its inputs. The list of inputs is kept beside it
  // because losing an input need not change that maximum.
  for (const RDxNode* input : read.inputs) {
    read.stamp = std::max(read.stamp, input->ChangeStamp());
  }
  const RSeDatabase* database = Database();
  // Part of the key, so that a playback ends the memo even where it leaves the stamps as they
  // were.
  read.playbacks = database ? database->PlaybackCount() : 0;
  const RDxComponent* source = GetCompDef();
  read.source = source ? source->Database() : nullptr;
  read.sourceRevision = read.source ? read.source->Revision() : 0;
  read.density = density;
  return read;
}

MIxMassPropState RDxDerivedPart::GetMass(double density) const {
  // The inputs are read before the mass is computed, so the result is filed under the state it
  // started from. One memo is kept and density belongs to its key, so calls that alternate between
  // two densities compute anew each time.
  MassInputs inputs = ReadMassInputs(density);
  if (mass_ && mass_->inputs == inputs) {
    return mass_->mass;
  }
  MIxMassPropState mass = RDxKxUtil::GetDerivedPartMass(*this, density);
  mass_ = std::make_shared<const MassMemo>(MassMemo{std::move(inputs), mass});
  return mass;
}

const RDxComponent* RDxKxUtil::PlacedAt(const RDxComponent& source, const RDxPassiveOccPath& path,
                                        ZmGeMatrix3d& placement, const KxArrangement* arrangement) {
  placement = ZmGeMatrix3d();
  const RDxComponent* component = &source;
  RDxPassiveOccPath::Ids walked;
  for (const std::uint32_t id : path.GetIds()) {
    const RDxFragment* fragment = component ? component->GetFragment() : nullptr;
    const auto* instance =
        fragment ? KxMetaCast<RDxComponentInstance>(fragment->GetNode(id)) : nullptr;
    // On this return placement holds only the product of the steps walked so far, so a caller must
    // not use it when the result is null.
    if (!instance || instance->IsDeleted() || !instance->GetComponent()) {
      return nullptr;
    }
    walked.push_back(id);
    // The arrangement is asked by the path walked so far and not by the instance, because an
    // assembly placed twice shows the same inner instance under two paths, each of which may be
    // moved differently.
    const ZmGeMatrix3d* moved =
        arrangement ? arrangement->PlacementOf(RDxPassiveOccPath(walked)) : nullptr;
    // The product grows on the right: the path 4, 9 gives T4 * T9, with the outermost transform
    // leftmost. Swapping the operands would apply the inner placement in the wrong space.
    placement = placement * (moved ? *moved : instance->GetTransform());
    component = instance->GetComponent();
  }
  return path.IsEmpty() ? nullptr : component;
}

// An open assembly is listed as it stands now, with the stored tree handed in. When the source is
// closed, or a future synchronizer belongs to this component, the stored tree is the answer by
// itself.
KxDerivedOccurrence RDxDerivedAssembly::GetOccurrences() const {
  const auto* source = KxMetaCast<RDxAssembly>(GetCompDef());
  return source && !RDxFutureDerivedSynchronizer::Of(*this)
             ? KxDerivation::OccurrencesNow(*source, GetTree().bodies)
             : GetTree().bodies;
}

std::vector<RDxDerivedAssembly::Placed> RDxDerivedAssembly::PlaceOccurrences() const {
  std::vector<Placed> placed;
  const RDxComponent* source = GetCompDef();
  const KxDerivedAssemblyTree& tree = GetTree();
  KxArrangement arrangement;
  if (!source || !ArrangementOf(*source, tree, arrangement)) {
    // Without its source, or the representations that it names, what it includes has no shape.
    tree.bodies.ForEach([&](const KxDerivedOccurrence& node) {
      if (node.IsIncludedLeaf())
        placed.push_back({node.path, {nullptr}});
    });
    return placed;
  }
  GetOccurrences().ForEach([&](const KxDerivedOccurrence& node) {
    if (node.IsIncludedLeaf() && !arrangement.Suppresses(node.path)) {
      // The reference is valid only until the next emplace_back, so the shapes are filled in at
      // once. An occurrence that brings nothing keeps an entry with an empty list, unlike one that
      // the arrangement suppresses, which gets no entry.
      Placed& occurrence = placed.emplace_back(Placed{node.path, {}});
      AddPlacedShapes(*source, node.path, arrangement, occurrence.shapes);
    }
  });
  return placed;
}

bool RDxDerivedAssembly::TakesUnwell() const {
  const RDxComponent* source = GetCompDef();
  KxArrangement arrangement;
  if (IsFrozen() || !IsLinkLive() || !source || !ArrangementOf(*source, GetTree(), arrangement)) {
    return false;
  }
  bool unwell = false;
  GetOccurrences().ForEach([&](const KxDerivedOccurrence& node) {
    // The flag is assigned, not accumulated, further down. Skipping the remaining nodes once it is
    // set keeps a healthy part later in the walk from clearing it.
    if (unwell || !node.IsIncludedLeaf() || arrangement.Suppresses(node.path))
      return;
    ZmGeMatrix3d placement;
    const auto* part =
        KxMetaCast<RDxPart>(RDxKxUtil::PlacedAt(*source, node.path, placement, &arrangement));
    if (!part) {
      // A part that is closed while the occurrence still stands is not known.
      unwell = StillPlaces(*source, node.path);
      return;
    }
    unwell = RDxKxUtil::HasDerivedBodies(*part) ||
             std::ranges::any_of(part->GetSolidBodies(), [](const RDxBody* body) {
               return body->IsPresent() && !body->IsHealthy();
             });
  });
  return unwell;
}

// Three conditions hold together: a derived component below the stop node adds nothing to its
// part, even though it is neither deleted nor suppressed.
bool RDxKxUtil::AddsToItsPart(const RDxNode& derived) {
  return !derived.IsDeleted() && derived.IsUnsuppressed() &&
         RDxBrowserUtil::IsAnyNodeAboveStopNode(derived);
}

bool RDxKxUtil::HasDerivedBodies(const RDxComponent& component) {
  const RDxFragment* fragment = component.GetFragment();
  if (!fragment)
    return false;
  const auto parts = fragment->GetNodesOfKind<RDxDerivedPart>();
  const auto assemblies = fragment->GetNodesOfKind<RDxDerivedAssembly>();
  return std::ranges::any_of(parts,
                             [](const RDxDerivedPart* derived) {
                               return AddsToItsPart(*derived) && !derived->GetTree().workingBody;
                             }) ||
         std::ranges::any_of(assemblies, [](const RDxDerivedAssembly* derived) {
           return AddsToItsPart(*derived) && !derived->IsDerivedAsWorkSurface();
         });
}

namespace {

// The shapes moved by the motion, where the mass of their derived component is known by them.
bool AddMovedShapes(const RDxDerivedPart::Shapes& shapes, const KxDerivedTransform& transform,
                    bool merged, std::vector<MIxShape>& solids) {
  ZmGeMatrix3d motion;
  double scaleSquared = 0;
  // Stricter than MassOfShapes: a stretch along one axis still has a known volume there, but
  // yields no solid here. On a later failure solids may already hold some images, so the caller
  // must discard the whole list, as GetDerivedSolids does.
  if (FAILED(transform.GetMotion(motion)) || !RDxKxUtil::IsSimilarity(motion, scaleSquared) ||
      !IsKnown(shapes) || (merged && !LieApart(shapes))) {
    return false;
  }
  for (const auto& shape : shapes) {
    std::optional<MIxShape> moved = shape->SimilarImage(motion);
    if (!moved) {
      return false;
    }
    solids.push_back(std::move(*moved));
  }
  return true;
}

}  // namespace

// An empty list means that nothing is derived, while nullopt means that at least one derived
// component cannot be given as solids. One such component voids the answer for all, since a
// partial list would pass for the whole.
std::optional<std::vector<MIxShape>> RDxKxUtil::GetDerivedSolids(const RDxComponent& component) {
  std::vector<MIxShape> solids;
  const RDxFragment* fragment = component.GetFragment();
  if (!fragment) {
    return solids;
  }
  for (const RDxDerivedPart* derived : fragment->GetNodesOfKind<RDxDerivedPart>()) {
    const KxDerivedPartTree& tree = derived->GetTree();
    if (!AddsToItsPart(*derived) || tree.workingBody) {
      continue;
    }
    if (!AddMovedShapes(derived->GetIncludedShapes(), tree.transform, !tree.multipleBodies,
                        solids)) {
      return std::nullopt;
    }
  }
  for (const RDxDerivedAssembly* derived : fragment->GetNodesOfKind<RDxDerivedAssembly>()) {
    const KxDerivedAssemblyTree& tree = derived->GetTree();
    if (!AddsToItsPart(*derived) || derived->IsDerivedAsWorkSurface()) {
      continue;
    }
    // Any style but this one counts as merged, the same test as in GetDerivedAssemblyMass. The two
    // must stay alike, or the solids and the mass would disagree on when overlapping boxes matter.
    if (tree.SimplifiesBeyondSize() || !AddMovedShapes(derived->GetIncludedShapes(), tree.transform,
                                                       tree.style != 0x13B03, solids)) {
      return std::nullopt;
    }
  }
  return solids;
}

RDxDerivedPart::Shapes RDxDerivedAssembly::GetIncludedShapes() const {
  std::vector<Placed> placed = IsFrozen() ? *frozenShapes_ : PlaceOccurrences();
  const std::vector<RDxPassiveOccPath> suppressed = SuppressedOccurrences(*this);
  std::erase_if(placed, [&](const Placed& occurrence) {
    return std::ranges::find(suppressed, occurrence.path) != suppressed.end();
  });
  // Removal by a ratio of the size of the whole leaves out the small parts.
  const KxDerivedAssemblyTree& tree = GetTree();
  // With a whole of diagonal 400 and a ratio of 0.125 the limit is 50: an occurrence of diagonal
  // 30 is left out, and one of exactly 50 stays. The whole is measured after suppressed
  // occurrences are gone, so suppressing a large one lowers the limit. If any shape is unknown the
  // limit stays 0 and nothing is removed.
  double limit = 0;
  if (tree.removeBySize && tree.smallPartRatio > 0) {
    RDxDerivedPart::Shapes all;
    for (const Placed& occurrence : placed) {
      all.insert(all.end(), occurrence.shapes.begin(), occurrence.shapes.end());
    }
    if (IsKnown(all)) {
      limit = DiagonalOf(all) * tree.smallPartRatio;
    }
  }
  RDxDerivedPart::Shapes shapes;
  for (const Placed& occurrence : placed) {
    if (limit > 0 && IsKnown(occurrence.shapes) && DiagonalOf(occurrence.shapes) < limit) {
      continue;
    }
    shapes.insert(shapes.end(), occurrence.shapes.begin(), occurrence.shapes.end());
  }
  return shapes;
}

void RDxDerivedAssembly::Freeze(bool frozen) {
  if (frozen == IsFrozen()) {
    return;
  }
  // The shapes are stored as the arrangement places them, so later moves in the source do not
  // reach a frozen assembly. Suppression and removal by size are left to GetIncludedShapes and
  // still take effect while frozen.
  frozenShapes_.Set(frozen ? PlaceOccurrences() : std::vector<Placed>());
  frozen_.Set(frozen);
}

RDxNodes RDxKxUtil::GetDerivedAssemblyFeatures(const RDxDerivedAssembly& derived) {
  RDxNodes features;
  const RDxComponent* component = RDxComponentOf(&derived);
  if (!component) {
    return features;
  }
  // The first browser parent alone decides the owner of a collector; a node without browser
  // parents has none.
  const auto owns = [&](const RDxNode& node) {
    const RDxNodes parents = node.GetBrowserParents();
    return !parents.empty() && parents.front() == &derived;
  };
  for (RDxNode* node : GetDerivativeFeaturesOf(*component)) {
    const auto* collector =
        RDxFragment::GetImmediateKindOfSuccessor<RDxDerivedOccDataCollector>(*node);
    if (RDxFragment::GetImmediateKindOfSuccessor<RDxDerivedAssembly>(*node) == &derived ||
        (collector && owns(*collector))) {
      features.push_back(node);
    }
  }
  return features;
}

MIxMassPropState RDxKxUtil::GetDerivedAssemblyMass(const RDxDerivedAssembly& derived,
                                                   double density) {
  const KxDerivedAssemblyTree& tree = derived.GetTree();
  if (derived.IsDerivedAsWorkSurface()) {
    return {};
  }
  // Removal by size passes this test, because GetIncludedShapes carries it out.
  if (tree.SimplifiesBeyondSize()) {
    return Unknown(density, L"the simplification that " + derived.GetName() +
                                L" asks for is not computed here: only removing bodies by size is");
  }
  // Asked before the shapes are measured, so that the reason names the closed occurrence. Left to
  // MassOfShapes, its null shape would yield only the general message about a body that is not
  // known.
  if (const std::wstring why = WhyOccurrenceIsClosed(derived); !why.empty()) {
    return Unknown(density, why);
  }
  const bool merged = tree.style != 0x13B03;
  return MassOfShapes(derived.GetIncludedShapes(), tree.transform, merged, density,
                      derived.GetName());
}

std::wstring RDxKxUtil::WhyOccurrenceIsClosed(const RDxDerivedAssembly& derived) {
  const std::wstring closed = ClosedOccurrenceOf(derived);
  return closed.empty() ? closed
                        : L"occurrence " + closed + L", which " + derived.GetName() +
                              L" takes, is of a closed document";
}

// A frozen component is left out because its shapes no longer come from the source. Suppressed
// ones are not filtered, and a source that is derived twice appears twice, so a caller that needs
// distinct sources removes the repeats.
std::vector<const RDxComponent*> RDxKxUtil::GetDerivationSources(const RDxComponent& component) {
  std::vector<const RDxComponent*> sources;
  if (const RDxFragment* fragment = component.GetFragment()) {
    for (const RDxDerivedPart* derived : fragment->GetNodesOfKind<RDxDerivedPart>()) {
      if (const RDxComponent* source = derived->GetCompDef(); source && !derived->IsFrozen()) {
        sources.push_back(source);
      }
    }
    for (const RDxDerivedAssembly* derived : fragment->GetNodesOfKind<RDxDerivedAssembly>()) {
      if (const RDxComponent* source = derived->GetCompDef(); source && !derived->IsFrozen()) {
        sources.push_back(source);
      }
    }
  }
  return sources;
}

RDxDerivedPart* RDxKxUtil::GetDerivedPartOfCopier(const RDxNode& copier) {
  auto* derived = RDxFragment::GetImmediateKindOfPredecessor<RDxDerivedPart>(copier);
  // The link is checked from both ends: having the derived part as a predecessor is not enough
  // unless that part names this very node as its copier.
  return derived && derived->GetDerivedPartCopier() == &copier ? derived : nullptr;
}

RDxDerivedPart* RDxKxUtil::GetBringingDerivedPart(const RDxNode& node) {
  // A reference feature is an input of its derived part.
  if (auto* derived = RDxFragment::GetImmediateKindOfSuccessor<RDxDerivedPart>(node))
    return derived;
  // A work surface through the reference feature that starts it.
  if (KxIsA<RDxBody>(&node)) {
    if (const auto* feature = RDxFragment::GetImmediateKindOfPredecessor<RDxFeature>(node))
      return RDxFragment::GetImmediateKindOfSuccessor<RDxDerivedPart>(*feature);
  }
  if (auto* derived = RDxFragment::GetFirstTypePredecessor<RDxDerivedPart>(node))
    return derived;
  // The last resort, for a node that a copier made: the search stops at the first copier found,
  // and the result is null when that copier is not the one its derived part names.
  const auto* copier = RDxFragment::GetFirstTypePredecessor<RDxDerivedCopier>(node);
  return copier ? GetDerivedPartOfCopier(*copier) : nullptr;
}
