#include "asmmodel/features/body_modifying.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <unordered_set>

#include "browsetree/entry.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/feature_faces.h"
#include "dsgmodel/features/placed/hole_cut.h"
#include "dsgmodel/features/sketched/extrude.h"
#include "dsgmodel/features/surfaces/face_offset.h"
#include "dsgmodel/features/surfaces/mid_surface.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "geomlib/circ_arc.h"
#include "modelquery/hole_cut.h"
#include "objstore/database.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxBodyOverrider);
RSE_DEFINE_OBJECT(RDxBodyModifyingFeature);

namespace {

constexpr double kTolerance = 1e-9;

// A tool of revolution that an assembly feature cuts with, in the assembly's space: the hole that
// it drills at each of its centres along its axis, and how far it reaches, across and along.
struct Tool {
  std::vector<ZmGePoint3d> centers;
  ZmGeVector3d axis;
  double radius = 0;             // Of its widest part.
  std::optional<double> length;  // Through all, or to a plane, when missing.
  MIxHole hole;                  // Its centres and direction unset.

  void TransformBy(const ZmGeMatrix3d& matrix) {
    for (ZmGePoint3d& center : centers) {
      center = matrix * center;
    }
    axis = (matrix * axis).normalized();
    hole.toPlane.transformBy(matrix);
  }
};

// How far beyond the end of its full diameter a hole's drill point reaches.
double PointLength(const MIxHole& hole) {
  return hole.pointAngle && *hole.pointAngle > 0 ? hole.radius / std::tan(*hole.pointAngle / 2)
                                                 : 0.0;
}

// Where an extrusion reaches, and whether it is a cut that this modeler makes exactly: an
// untapered extrusion of one circle over a distance or through all, one way. The reach of another
// profile is the circle around the box of its loops.
std::optional<Tool> ExtrusionToolOf(const RDxExtrusion& extrusion, bool& exact) {
  using Extrusion = RDxExtrusion;
  const RDxProfile* profile = extrusion.GetState(Extrusion::kProfile);
  const std::optional<RDxTerminationEnum> termination = extrusion.GetValue(Extrusion::kTermination);
  const std::optional<std::vector<MIxRegion>> regions =
      profile ? profile->GetRegions() : std::nullopt;
  if (!termination || !regions || regions->empty()) {
    return std::nullopt;
  }
  Tool tool;
  if (*termination == RDxTerminationEnum::kDistance) {
    const RDxReal* distance = extrusion.GetState(Extrusion::kDistance);
    if (!distance) {
      return std::nullopt;
    }
    tool.length = distance->GetValue();
  }
  ZmGeBoundBlock2d box;
  for (const MIxRegion& region : *regions) {
    for (const MIxProfileLoop& loop : region) {
      box.add(loop.loop.orthoBoundBlock());
    }
  }
  const ZmGePlane plane = profile->GetPlane();
  const ZmGePoint2d middle = box.center();
  ZmGePoint3d center = plane.planeToWorld() * ZmGePoint3d(middle.x, middle.y, 0);
  tool.axis = plane.normal().normalized();
  tool.radius = (box.maxPoint - middle).length();
  if (extrusion.GetValue(Extrusion::kReversed).value_or(false)) {
    tool.axis = -tool.axis;
  }
  tool.hole.feature = extrusion.GetNodeId();
  const RDxReal* taper = extrusion.GetState(Extrusion::kTaper);
  const bool symmetric = extrusion.GetValue(Extrusion::kSymmetric).value_or(false);
  if (symmetric || extrusion.GetValue(Extrusion::kSecondTermination).has_value()) {
    // It runs both ways: its reach starts on the far side.
    tool.centers = {center - tool.axis * (tool.length ? *tool.length : 1e6)};
    tool.length = tool.length ? std::optional(2 * *tool.length) : std::nullopt;
    return tool;
  }
  tool.centers = {center};
  if (*termination != RDxTerminationEnum::kDistance &&
      *termination != RDxTerminationEnum::kThroughAll) {
    tool.length.reset();
    return tool;
  }
  const auto& loop = (*regions)[0][0].loop;
  const auto* circle = loop.curves().size() == 1
                           ? dynamic_cast<const ZmGeCircArc2d*>(loop.curves()[0].get())
                           : nullptr;
  exact = regions->size() == 1 && (*regions)[0].size() == 1 && circle &&
          std::abs(std::abs(circle->sweepAng()) - kTwoPi) <= kTolerance &&
          (!taper || taper->GetValue() == 0) &&
          extrusion.GetValue(Extrusion::kExtrusionType) != RDxExtrusionTypeEnum::kThin;
  if (exact) {
    tool.radius = circle->radius();
  }
  // A flat-bottomed hole that runs the way the extrusion runs.
  tool.hole.radius = tool.radius;
  tool.hole.end = tool.length ? MIxHoleEnd::kDistance : MIxHoleEnd::kThroughAll;
  tool.hole.depth = tool.length.value_or(0);
  return tool;
}

// The line along which a hole of an assembly is drilled: the one that its placement gives, else
// into the sketch of its centres, against its normal.
std::optional<ZmGeVector3d> HoleAxisOf(const RDxHole& hole, const MIxHole& cut) {
  if (cut.direction) {
    return cut.direction->normalized();
  }
  const RDxPoint2dSet* points = hole.GetState(RDxHole::kSketchPoints);
  if (hole.GetState(RDxHole::kPlacement) || !points || points->GetPoints().empty()) {
    return std::nullopt;
  }
  const RDxPlanarSketch* sketch = points->GetPoints().front().GetPlanarSketch();
  if (!sketch || !sketch->GetTransform()) {
    return std::nullopt;
  }
  return -sketch->GetNormal().normalized();
}

// Where a hole of an assembly reaches; exact wherever its cut is drilled one way from its centres.
std::optional<Tool> HoleToolOf(const RDxHole& hole, bool& exact) {
  std::optional<MIxHole> cut = RDxHoleCutOf(hole);
  const std::optional<ZmGeVector3d> axis = cut ? HoleAxisOf(hole, *cut) : std::nullopt;
  if (!axis) {
    return std::nullopt;
  }
  Tool tool;
  tool.centers = std::move(cut->centers);
  tool.axis = *axis;
  tool.hole = std::move(*cut);
  tool.hole.centers.clear();
  tool.hole.direction.reset();
  tool.radius = std::max(tool.hole.radius, tool.hole.mouthRadius);
  if (tool.hole.end == MIxHoleEnd::kDistance) {
    tool.length = tool.hole.depth + PointLength(tool.hole);
  }
  exact = true;
  return tool;
}

std::optional<Tool> ToolOf(const RDxFeature& primitive, bool& exact) {
  exact = false;
  if (const auto* extrusion = KxMetaCast<RDxExtrusion>(&primitive)) {
    return ExtrusionToolOf(*extrusion, exact);
  }
  const auto* hole = KxMetaCast<RDxHole>(&primitive);
  if (!hole) {
    return std::nullopt;
  }
  std::optional<Tool> tool = HoleToolOf(*hole, exact);
  if (tool && RDxHoleUtil::IsSlotFeature(*hole)) {
    // A slot reaches as far as a hole of its width, moved along its length either way; this
    // modeler does not cut it.
    exact = false;
    const RDxReal* length = hole->GetState(RDxHole::kSlotLength);
    tool->radius += length ? std::abs(length->GetValue()) : 0.0;
  }
  return tool;
}

// Whether the box of the tool at the centre, its discs at both ends and what lies between, meets
// the box with more than a touch.
bool MeetsFrom(const Tool& tool, const ZmGePoint3d& center, const ZmGeBoundBlock3d& box) {
  for (int axis = 0; axis < 3; ++axis) {
    const double step = tool.axis[axis];
    const double across = tool.radius * std::sqrt(std::max(0.0, 1 - step * step));
    double low = center[axis];
    double high = low;
    if (std::abs(step) > kTolerance) {
      const double end = tool.length ? low + step * *tool.length
                                     : std::copysign(std::numeric_limits<double>::infinity(), step);
      low = std::min(low, end);
      high = std::max(high, end);
    }
    if (!(low - across < box.maxPoint[axis] - kTolerance &&
          box.minPoint[axis] < high + across - kTolerance)) {
      return false;
    }
  }
  return true;
}

bool Meets(const Tool& tool, const ZmGeBoundBlock3d& box) {
  return std::ranges::any_of(
      tool.centers, [&](const ZmGePoint3d& center) { return MeetsFrom(tool, center, box); });
}

// What the tool drilled at one centre leaves of the solid, both in the part's space.
std::optional<MIxShape> CutAt(const MIxShape& solid, const Tool& tool, const ZmGePoint3d& center) {
  const ZmGeBoundBlock3d bounds = solid.Bounds();
  if (!MeetsFrom(tool, center, bounds)) {
    return solid;
  }
  // It enters where its axis first crosses a planar face across it, the face turned towards it.
  std::vector<double> entries;
  for (std::size_t index = 0; index < solid.Size(); ++index) {
    const MIxElement& element = solid[index];
    const auto* plane = std::get_if<ZmGePlane>(&element.geometry);
    if (element.kind != MIxKind::kFace || !plane ||
        !(-plane->normal()).isEqualTo(tool.axis, ZmGeTol(1e-9, 1e-9))) {
      continue;
    }
    const double along = -plane->heightOf(center) / plane->normal().dot(tool.axis);
    if (along > -kTolerance) {
      entries.push_back(std::max(along, 0.0));
    }
  }
  std::ranges::sort(entries);
  for (const double entry : entries) {
    // Before its entry the tool must keep clear of the body's box.
    Tool approach = tool;
    approach.length = entry;
    if (entry > kTolerance && MeetsFrom(approach, center, bounds)) {
      return std::nullopt;
    }
    MIxHole hole = tool.hole;
    hole.centers = {center + tool.axis * entry};
    hole.direction = tool.axis;
    if (hole.end == MIxHoleEnd::kDistance) {
      // What remains of it after the run to the face; a drill point alone that reaches in is
      // beyond this modeler.
      hole.depth -= entry;
      if (hole.depth <= kTolerance) {
        return hole.depth + PointLength(hole) <= kTolerance ? std::optional(solid) : std::nullopt;
      }
    }
    MIxHoleCut cut = MIxCutHoles(solid, std::span(&hole, 1));
    if (cut.shape) {
      return std::move(cut.shape);
    }
    // A flat distance that ends beyond the body goes through it.
    if (hole.end == MIxHoleEnd::kDistance && !hole.pointAngle) {
      hole.end = MIxHoleEnd::kThroughAll;
      cut = MIxCutHoles(solid, std::span(&hole, 1));
      if (cut.shape && cut.depths[0] && *cut.depths[0] <= hole.depth + kTolerance) {
        return std::move(cut.shape);
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// The shape that the tool leaves of the solid, each of its centres in turn.
std::optional<MIxShape> Cut(const MIxShape& solid, const Tool& tool) {
  std::optional<MIxShape> result = solid;
  for (const ZmGePoint3d& center : tool.centers) {
    result = CutAt(*result, tool, center);
    if (!result) {
      return std::nullopt;
    }
  }
  return result;
}

}  // namespace

RDxBodyOverrider::RDxBodyOverrider(RDxBodyModifyingFeature* feature, RDxOccurrencePath path)
    : feature_(this, feature), path_(this, std::move(path)) {
  if (!path_->IsEmpty()) {
    AddDependency(path_->GetInstances().front().get());
  }
}

RDxComponentInstance* RDxBodyOverrider::GetTarget() const {
  return RDxOccurrenceUtil::GetInstance(*path_);
}

RDxBodyModifyingFeature::RDxBodyModifyingFeature(RDxAssemblyFeatureKind kind, RDxFeature* primitive)
    : kind_(this, kind), primitive_(this, primitive) {}

LONG RDxBodyModifyingFeature::GetTypeCode() const {
  return primitive_ ? primitive_->GetTypeCode() : kGenericTypeCode;
}

std::vector<RDxBodyOverrider*> RDxBodyModifyingFeature::GetParticipants() const {
  std::vector<RDxBodyOverrider*> participants;
  for (RDxNode* dependent : Dependents()) {
    auto* participant = KxMetaCast<RDxBodyOverrider>(dependent);
    if (participant && !participant->IsDeleted() && participant->GetFeature() == this) {
      participants.push_back(participant);
    }
  }
  return participants;
}

// One whose occurrence was deleted inside a placed assembly leads nowhere, and changes nothing,
// until an undo brings the occurrence back; one of a closed document stays, for its readers to
// tell.
std::vector<RDxBodyOverrider*> RDxBodyModifyingFeature::GetAffectedParticipants() const {
  std::vector<RDxBodyOverrider*> participants = GetParticipants();
  std::erase_if(participants, [](const RDxBodyOverrider* participant) {
    const RDxOccurrencePath& path = participant->GetPassivePath();
    return !path.IsValid() && !path.IsClosed();
  });
  return participants;
}

std::vector<RDxFeature*> RDxBodyModifyingFeature::GetPrimitiveFeatures() const {
  return std::vector<RDxFeature*>(GetAffectedParticipants().size(), primitive_.Get());
}

RDxBodyOverrider* RDxBodyModifyingFeature::FindParticipant(const RDxOccurrencePath& path) const {
  for (RDxBodyOverrider* participant : GetAffectedParticipants()) {
    if (participant->GetPassivePath() == path) {
      return participant;
    }
  }
  return nullptr;
}

bool RDxBodyModifyingFeature::IsActive() const {
  return IsUnsuppressed() && RDxBrowserUtil::IsAnyNodeAboveStopNode(*this);
}

// One walk of the browser finds them all in its order: the place of an entry among its siblings
// is not kept, so sorting by places found one by one would cost the square of their number, and
// the browser holds far fewer nodes than the assembly.
std::vector<RDxBodyModifyingFeature*> RDxBodyModifyingFeaturesOf(const RDxAssembly& assembly) {
  std::vector<RDxBodyModifyingFeature*> features;
  std::unordered_set<const RDxNode*> met;
  for (RDxNode* subject : assembly.GetFragment()->RootEntry().SubjectsInOrder()) {
    auto* feature = KxMetaCast<RDxBodyModifyingFeature>(subject);
    if (feature && !feature->IsDeleted() && met.insert(feature).second) {
      features.push_back(feature);
    }
  }
  return features;
}

std::vector<RDxBodyOverrider*> AssemblyFeatureUtils::FindParticipantsForOccurrence(
    const RDxOccurrencePath& path) {
  std::vector<RDxBodyOverrider*> participants;
  RDxComponentInstance* first = path.IsEmpty() ? nullptr : path.GetInstances().front().get();
  if (!first) {
    return participants;
  }
  for (RDxNode* dependent : first->Dependents()) {
    auto* participant = KxMetaCast<RDxBodyOverrider>(dependent);
    if (participant && !participant->IsDeleted() && participant->GetPassivePath() == path) {
      participants.push_back(participant);
    }
  }
  return participants;
}

namespace {

// The active features that change the occurrence that the instance places, in browser order.
std::vector<const RDxBodyModifyingFeature*> FeaturesChanging(const RDxComponentInstance& instance) {
  RDxOccurrencePath path;
  path.Append(const_cast<RDxComponentInstance*>(&instance));
  RDxNodes nodes;
  for (const RDxBodyOverrider* participant :
       AssemblyFeatureUtils::FindParticipantsForOccurrence(path)) {
    RDxBodyModifyingFeature* feature = participant->GetFeature();
    if (feature && feature->IsActive()) {
      nodes.push_back(feature);
    }
  }
  RDxBrowserUtil::SortInBrowserOrder(nodes);
  std::vector<const RDxBodyModifyingFeature*> features;
  for (const RDxNode* node : nodes) {
    features.push_back(static_cast<const RDxBodyModifyingFeature*>(node));
  }
  return features;
}

// The paths of the occurrences whose faces or bodies the unsuppressed face offsets and
// mid-surfaces of the assembly keep. The sheets that they make are beyond what this modeler
// measures, so those occurrences are too.
std::vector<RDxOccurrencePath> PathsTouchedBySurfaceFeatures(const RDxAssembly& assembly) {
  std::vector<RDxOccurrencePath> paths;
  for (const RDxNode* node : assembly.GetFragment()->RootEntry().SubjectsInOrder()) {
    const auto* feature = KxMetaCast<RDxFeature>(node);
    if (!feature || feature->IsDeleted() || !feature->IsUnsuppressed()) {
      continue;
    }
    const UTxGUID kind = feature->GetTemplateGUID();
    const RDxFaceSet* faces = kind == RDxFaceOffsetStates::g_guid
                                  ? feature->GetState(RDxFaceOffsetStates::kFaces)
                              : kind == RDxMidSurfaceStates::g_guid
                                  ? feature->GetState(RDxMidSurfaceStates::kOccurrenceInputs)
                                  : nullptr;
    if (!faces) {
      continue;
    }
    for (RDxTopology* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(*faces)) {
      const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*member);
      // The id does not follow the instances of its path: one deleted since leaves it touching
      // nothing.
      if (id && !id->GetOccurrencePath().IsEmpty() &&
          std::ranges::none_of(id->GetOccurrencePath().GetInstances(),
                               [](const RDxComponentInstance* instance) { return !instance; })) {
        paths.push_back(id->GetOccurrencePath());
      }
    }
  }
  return paths;
}

// What the surface features of the assembly touch, by the ids of the paths' first instances,
// kept until the store changes: a mass asks it of every occurrence, and the assembly's browser
// would otherwise be walked for each.
struct TouchedOccurrences {
  std::vector<RSeObjID> first;
  // The first occurrence inside which one is touched, by its name; empty where none is.
  std::wstring nestedIn;
};

const TouchedOccurrences& TouchedBySurfaceFeatures(const RDxAssembly& assembly) {
  static RSeObjID assemblyId = 0;
  static std::uint64_t revision = 0;
  static TouchedOccurrences touched;
  const std::uint64_t now = RSeDatabase::StoreRevision();
  if (assemblyId != assembly.ObjID() || revision != now) {
    touched = {};
    for (const RDxOccurrencePath& path : PathsTouchedBySurfaceFeatures(assembly)) {
      touched.first.push_back(path.GetInstances().front()->ObjID());
      if (touched.nestedIn.empty() && path.GetInstances().size() > 1) {
        touched.nestedIn = path.GetInstances().front()->GetName();
      }
    }
    assemblyId = assembly.ObjID();
    revision = now;
  }
  return touched;
}

bool IsTouchedBySurfaceFeatures(const RDxComponentInstance& instance) {
  const auto* assembly = KxMetaCast<RDxAssembly>(instance.GetFragment()->GetContainer());
  return assembly &&
         std::ranges::find(TouchedBySurfaceFeatures(*assembly).first, instance.ObjID()) !=
             TouchedBySurfaceFeatures(*assembly).first.end();
}

std::wstring SheetsInsideAreUnknown(const std::wstring& within) {
  return L"the sheets that the assembly's surface features make inside " + within +
         L" are beyond this modeler";
}

// Why what the feature changes in the participant's occurrence, inside one that the assembly
// places, is unknown; empty where the assembly places it itself. One of a closed document changes
// nothing that is known: the mass says it is closed.
std::wstring WhyNestedChangeUnknown(const RDxBodyModifyingFeature& feature,
                                    const RDxBodyOverrider& participant) {
  const RDxOccurrencePath::Instances& path = participant.GetPassivePath().GetInstances();
  if (path.size() < 2 || participant.GetPassivePath().IsClosed()) {
    return {};
  }
  const RDxComponentInstance* outer = path.front();
  return L"what " + feature.GetName() + L" changes inside " +
         (outer ? outer->GetName() : std::wstring(L"a subassembly")) + L" is beyond this modeler";
}

// The same for the first participant, of the assembly's active features that change shapes, whose
// path `concerns` takes.
std::wstring WhyNestedChangesUnknown(
    const RDxAssembly& assembly, const std::function<bool(const RDxOccurrencePath&)>& concerns) {
  for (const RDxBodyModifyingFeature* feature : RDxBodyModifyingFeaturesOf(assembly)) {
    const RDxFeature* primitive = feature->GetPrimitive();
    if (!feature->IsActive() || (primitive && !primitive->GetTemplate().altersShape)) {
      continue;
    }
    for (const RDxBodyOverrider* participant : feature->GetAffectedParticipants()) {
      if (!concerns(participant->GetPassivePath())) {
        continue;
      }
      if (std::wstring why = WhyNestedChangeUnknown(*feature, *participant); !why.empty()) {
        return why;
      }
    }
  }
  return {};
}

// Whether the instances of one path begin with those of the other.
bool OneLeadsInto(std::span<const RSeRef<RDxComponentInstance>> first,
                  std::span<const RSeRef<RDxComponentInstance>> second) {
  const std::size_t shared = std::min(first.size(), second.size());
  return std::equal(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(shared),
                    second.begin(),
                    [](const auto& one, const auto& other) { return one.get() == other.get(); });
}

}  // namespace

std::wstring AssemblyFeatureUtils::WhyNestedOccurrencesChange(const RDxAssembly& assembly) {
  if (const std::wstring& within = TouchedBySurfaceFeatures(assembly).nestedIn; !within.empty()) {
    return SheetsInsideAreUnknown(within);
  }
  return WhyNestedChangesUnknown(assembly, [](const RDxOccurrencePath&) { return true; });
}

bool AssemblyFeatureUtils::ChangesNestedOccurrences(const RDxAssembly& assembly) {
  return !WhyNestedOccurrencesChange(assembly).empty();
}

namespace {

// Whether the assembly has a feature that could change what an occurrence shows: one that cuts
// bodies, a face offset or a mid-surface. Most have none, and then no occurrence need be looked
// at, which shapes are read for on every change of the store.
bool HasShapeChangingFeatures(const RDxAssembly& assembly) {
  const RDxFragment* fragment = assembly.GetFragment();
  if (!fragment) {
    return false;
  }
  for (const RDxBodyModifyingFeature* feature :
       fragment->GetNodesOfKind<RDxBodyModifyingFeature>()) {
    if (!feature->IsDeleted()) {
      return true;
    }
  }
  for (const RDxFeature* feature : fragment->GetNodesOfKind<RDxFeature>()) {
    const UTxGUID kind = feature->GetTemplateGUID();
    if (!feature->IsDeleted() &&
        (kind == RDxFaceOffsetStates::g_guid || kind == RDxMidSurfaceStates::g_guid)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool AssemblyFeatureUtils::IsChangedByFeatures(const RDxComponentInstance& instance) {
  const RDxFragment* fragment = instance.GetFragment();
  const auto* assembly = fragment ? KxMetaCast<RDxAssembly>(fragment->GetContainer()) : nullptr;
  if (assembly && !HasShapeChangingFeatures(*assembly)) {
    return false;
  }
  return !FeaturesChanging(instance).empty() || IsTouchedBySurfaceFeatures(instance);
}

// At each level of the path, the assembly there may change an occurrence inside another that it
// places, one that lies within the occurrence or holds it.
std::wstring AssemblyFeatureUtils::WhyUnknownWithin(const RDxOccurrencePath& occurrence) {
  const RDxOccurrencePath::Instances& instances = occurrence.GetInstances();
  for (std::size_t level = 0; level < instances.size(); ++level) {
    const RDxComponentInstance* instance = instances[level];
    const RDxFragment* fragment = instance ? instance->GetFragment() : nullptr;
    const auto* assembly = fragment ? KxMetaCast<RDxAssembly>(fragment->GetContainer()) : nullptr;
    if (!assembly || !HasShapeChangingFeatures(*assembly)) {
      continue;
    }
    const std::span<const RSeRef<RDxComponentInstance>> below(
        instances.begin() + static_cast<std::ptrdiff_t>(level), instances.end());
    const auto concerns = [&](const RDxOccurrencePath& path) {
      return path.GetInstances().size() > 1 && OneLeadsInto(path.GetInstances(), below);
    };
    for (const RDxOccurrencePath& path : PathsTouchedBySurfaceFeatures(*assembly)) {
      if (concerns(path)) {
        return SheetsInsideAreUnknown(path.GetInstances().front()->GetName());
      }
    }
    if (std::wstring why = WhyNestedChangesUnknown(*assembly, concerns); !why.empty()) {
      return why;
    }
  }
  return {};
}

namespace {

// The shape after the active features that change it in the instance's occurrence; nothing, with
// the feature whose cut this modeler cannot make in `unmade` (null for the surface features),
// where one does what is not measured.
std::optional<MIxShape> CutInOccurrence(const RDxComponentInstance& instance, const MIxShape& shape,
                                        const RDxBodyModifyingFeature*& unmade) {
  unmade = nullptr;
  if (IsTouchedBySurfaceFeatures(instance)) {
    return std::nullopt;
  }
  std::optional<MIxShape> result = shape;
  const ZmGeMatrix3d toPart = instance.GetTransform().inverse();
  for (const RDxBodyModifyingFeature* feature : FeaturesChanging(instance)) {
    const RDxFeature* primitive = feature->GetPrimitive();
    if (primitive && !primitive->GetTemplate().altersShape) {
      continue;  // A mark, as a thread is: the body stays as it was.
    }
    bool exact = false;
    std::optional<Tool> tool = primitive ? ToolOf(*primitive, exact) : std::nullopt;
    if (tool && exact) {
      tool->TransformBy(toPart);
      result = Cut(*result, *tool);
    }
    if (!tool || !exact || !result) {
      unmade = feature;
      return std::nullopt;
    }
  }
  return result;
}

}  // namespace

std::optional<MIxShape> AssemblyFeatureUtils::ShapeInOccurrence(
    const RDxComponentInstance& instance, const MIxShape& shape) {
  const RDxBodyModifyingFeature* unmade = nullptr;
  return CutInOccurrence(instance, shape, unmade);
}

std::wstring AssemblyFeatureUtils::WhyUnknownInOccurrence(const RDxComponentInstance& instance) {
  const auto* part = KxMetaCast<RDxPart>(instance.GetComponent());
  if (!part || !IsChangedByFeatures(instance)) {
    return {};
  }
  if (IsTouchedBySurfaceFeatures(instance)) {
    return L"the sheets that the assembly's surface features make of " + instance.GetName() +
           L" are beyond this modeler";
  }
  // Each shape is cut until a feature is found that cannot be.
  const RDxBodyModifyingFeature* unmade = nullptr;
  for (const RDxBody* body : part->GetSolidBodies()) {
    const RDxMeasuredShape measured =
        body->IsHealthy() ? body->GetMeasuredShape() : RDxMeasuredShape();
    if (!unmade && measured.get()) {
      CutInOccurrence(instance, *measured.get(), unmade);
    }
  }
  if (!unmade && RDxKxUtil::HasDerivedBodies(*part)) {
    for (const MIxShape& shape :
         RDxKxUtil::GetDerivedSolids(*part).value_or(std::vector<MIxShape>())) {
      if (!unmade) {
        CutInOccurrence(instance, shape, unmade);
      }
    }
  }
  if (unmade) {
    return L"the shape that " + unmade->GetName() + L" leaves of " + instance.GetName() +
           L" is beyond this modeler";
  }
  return {};
}

namespace {

// Whether the tool, or else the box of the solid that it sweeps where there is no tool, meets the
// box of the solids of the instance's part.
bool ReachMeets(const std::optional<Tool>& tool, const std::optional<MIxShape>& swept,
                const RDxComponentInstance& instance) {
  const auto* part = KxMetaCast<RDxPart>(instance.GetComponent());
  if (!part) {
    return false;
  }
  ZmGeBoundBlock3d box;
  for (const RDxBody* body : part->GetSolidBodies()) {
    if (const MIxShape* shape = body->GetShape()) {
      box.add(shape->Bounds());
    }
  }
  // The bodies that the part derives are where the occurrence shows them too.
  for (const MIxShape& shape :
       RDxKxUtil::GetDerivedSolids(*part).value_or(std::vector<MIxShape>())) {
    box.add(shape.Bounds());
  }
  if (box.isEmpty()) {
    return false;
  }
  box.transformBy(instance.GetTransform());
  if (tool) {
    return Meets(*tool, box);
  }
  const ZmGeBoundBlock3d reach = swept->Bounds();
  for (int axis = 0; axis < 3; ++axis) {
    if (!(reach.minPoint[axis] < box.maxPoint[axis] - kTolerance &&
          box.minPoint[axis] < reach.maxPoint[axis] - kTolerance)) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The tool, and the regions of its profile with it, are made once for every instance.
std::vector<RDxComponentInstance*> AssemblyFeatureUtils::InstancesMetByTool(
    const RDxFeature& primitive, std::span<RDxComponentInstance* const> instances) {
  bool exact = false;
  const std::optional<Tool> tool = ToolOf(primitive, exact);
  // A tool of another kind reaches as far as the box of the solid that it sweeps.
  const std::optional<MIxShape> swept = tool ? std::nullopt : primitive.MakeToolShape();
  std::vector<RDxComponentInstance*> met;
  if (!tool && !swept) {
    return met;
  }
  for (RDxComponentInstance* instance : instances) {
    if (ReachMeets(tool, swept, *instance)) {
      met.push_back(instance);
    }
  }
  return met;
}

namespace {

// The shape of a body as one occurrence gives it, and whether it is known. Unknown, it is the
// body's own, as a feature that the modeler cannot measure leaves it.
struct SeenShape {
  const MIxShape* shape = nullptr;
  bool known = false;
};

// What the active features leave of a body in one occurrence: nothing when the body's own shape
// serves, as where none of them changes it.
struct SeenEntry {
  std::uint64_t revision = 0;
  bool known = false;
  std::shared_ptr<const MIxShape> made;
};

// The shapes made for occurrences, one for each instance and body, made again when the store has
// changed since. A shape made again is kept a while after, since a caller may still hold what it
// pointed into while it edits.
struct SeenShapes {
  static constexpr std::size_t kRetiredKept = 32;

  std::map<std::pair<RSeObjID, RSeObjID>, SeenEntry> entries;
  std::deque<std::shared_ptr<const MIxShape>> retired;
  bool making = false;  // A shape made is found in the bodies' own shapes meanwhile.
};

SeenShapes& Seen() {
  static SeenShapes shapes;
  return shapes;
}

SeenEntry MakeSeenEntry(const RDxComponentInstance& instance, const RDxBody& body) {
  SeenEntry entry;
  entry.revision = RSeDatabase::StoreRevision();
  if (!AssemblyFeatureUtils::IsChangedByFeatures(instance)) {
    entry.known = true;
    return entry;
  }
  const RDxMeasuredShape measured = body.GetMeasuredShape();
  std::optional<MIxShape> cut =
      measured.get() ? AssemblyFeatureUtils::ShapeInOccurrence(instance, *measured.get())
                     : std::nullopt;
  if (cut) {
    entry.known = true;
    entry.made = std::make_shared<const MIxShape>(std::move(*cut));
  }
  return entry;
}

SeenShape FindSeenShape(const RDxComponentInstance& instance, const RDxBody& body) {
  SeenShapes& shapes = Seen();
  const RDxComponent* placed = instance.GetComponent();
  if (!placed || RDxComponentOf(&body) != placed) {
    return {};  // The occurrence does not place it.
  }
  if (!KxIsA<RDxPart>(placed)) {
    return {body.GetShape(), true};  // An assembly's own sheets, which features cut nowhere.
  }
  if (shapes.making) {
    return {body.GetShape(), false};
  }
  if (!body.IsSolid()) {
    return {body.GetShape(), true};  // The features cut solids only.
  }
  SeenEntry& entry = shapes.entries[{instance.ObjID(), body.ObjID()}];
  if (entry.revision != RSeDatabase::StoreRevision()) {
    if (entry.made) {
      shapes.retired.push_back(std::move(entry.made));
      if (shapes.retired.size() > SeenShapes::kRetiredKept) {
        shapes.retired.pop_front();
      }
    }
    struct Making {
      explicit Making(bool& flag) : flag_(flag) { flag_ = true; }
      ~Making() { flag_ = false; }
      bool& flag_;
    } making(shapes.making);
    entry = MakeSeenEntry(instance, body);
  }
  return {entry.made ? entry.made.get() : body.GetShape(), entry.known};
}

// Whether the feature made a face of the shape.
bool HasFacesOf(const MIxShape& shape, const RDxFeature& feature) {
  for (std::size_t index = 0; index < shape.Size(); ++index) {
    if (shape[index].kind == MIxKind::kFace && shape[index].name.feature == feature.GetNodeId()) {
      return true;
    }
  }
  return false;
}

}  // namespace

const MIxShape* AssemblyFeatureUtils::ShapeSeenIn(const RDxComponentInstance& instance,
                                                  const RDxBody& body) {
  return FindSeenShape(instance, body).shape;
}

std::vector<MIxENTITY> AssemblyFeatureUtils::MatchSeenIn(const RDxComponentInstance& instance,
                                                         const RDxBody& body, MIxKind kind,
                                                         const NMxName& name) {
  const MIxShape* shape = ShapeSeenIn(instance, body);
  const std::size_t count = shape ? shape->Match(kind, name).size() : 0;
  std::vector<MIxENTITY> matches;
  for (std::size_t rank = 0; rank < count; ++rank) {
    matches.emplace_back(body, kind, name, rank, instance);
  }
  return matches;
}

std::optional<std::vector<MIxENTITY>> AssemblyFeatureUtils::FacesInParticipant(
    const RDxBodyOverrider& participant) {
  std::vector<MIxENTITY> faces;
  const RDxBodyModifyingFeature* feature = participant.GetFeature();
  const RDxFeature* primitive = feature ? feature->GetPrimitive() : nullptr;
  if (!primitive || !feature->IsActive()) {
    return faces;
  }
  const RDxComponentInstance* instance = participant.GetTarget();
  const auto* part = instance ? KxMetaCast<RDxPart>(instance->GetComponent()) : nullptr;
  if (!part || participant.GetPassivePath().GetInstances().size() != 1) {
    return std::nullopt;
  }
  for (const RDxBody* body : part->GetSolidBodies()) {
    const SeenShape seen = FindSeenShape(*instance, *body);
    if (!seen.known || !seen.shape) {
      return std::nullopt;
    }
    const MIxShape& shape = *seen.shape;
    for (std::size_t index = 0; index < shape.Size(); ++index) {
      const MIxElement& face = shape[index];
      if (face.kind != MIxKind::kFace || face.name.feature != primitive->GetNodeId()) {
        continue;
      }
      const auto namesakes = shape.Match(MIxKind::kFace, face.name);
      const auto rank =
          static_cast<std::size_t>(std::ranges::find(namesakes, index) - namesakes.begin());
      faces.emplace_back(*body, MIxKind::kFace, face.name, rank, *instance);
    }
  }
  // The bodies that the part derives are no bodies of its own, so no face of theirs can be named
  // in the occurrence: where the feature cuts one, its faces cannot be told.
  if (RDxKxUtil::HasDerivedBodies(*part)) {
    const std::optional<std::vector<MIxShape>> derived = RDxKxUtil::GetDerivedSolids(*part);
    if (!derived) {
      return std::nullopt;
    }
    for (const MIxShape& solid : *derived) {
      const std::optional<MIxShape> cut = ShapeInOccurrence(*instance, solid);
      if (!cut || HasFacesOf(*cut, *primitive)) {
        return std::nullopt;
      }
    }
  }
  return faces;
}

std::wstring AssemblyFeatureUtils::WhyFacesUnknown(const RDxBodyModifyingFeature& feature) {
  for (const RDxBodyOverrider* participant : feature.GetAffectedParticipants()) {
    if (std::wstring why = WhyNestedChangeUnknown(feature, *participant); !why.empty()) {
      return why;
    }
    const RDxComponentInstance* instance = participant->GetTarget();
    if (instance && participant->GetPassivePath().GetInstances().size() == 1) {
      if (std::wstring why = WhyUnknownInOccurrence(*instance); !why.empty()) {
        return why;
      }
    }
  }
  return {};
}

std::optional<ZmGeBoundBlock3d> AssemblyFeatureUtils::RangeOfFaces(
    const RDxBodyModifyingFeature& feature) {
  ZmGeBoundBlock3d range;
  for (const RDxBodyOverrider* participant : feature.GetAffectedParticipants()) {
    const std::optional<std::vector<MIxENTITY>> faces = FacesInParticipant(*participant);
    if (!faces) {
      return std::nullopt;
    }
    if (!faces->empty()) {
      range.add(RDxKxUtil::GetBoundsOf(*faces, participant->GetTarget()->GetTransform()));
    }
  }
  return range;
}
