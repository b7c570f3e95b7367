#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/occurrence_path.h"
#include "modelquery/entity.h"

class RDxBody;
class RDxBodyModifyingFeature;

// The kinds of feature that an assembly makes across the occurrences that it places, by the
// number under which clients' lists of one kind know them.
enum class RDxAssemblyFeatureKind : LONG {
  kHole = 3,
  kExtrude = 4,
  kChamfer = 5,
  kFillet = 6,
  kSweep = 7,
  kRevolve = 8,
  kMoveFace = 9,
  kAll = 14,  // Every kind that has a class, only as a question.
  kCircularPattern = 16,
  kRectangularPattern = 17,
  kMirror = 18,
  kSketchDrivenPattern = 22,
  kThread = 23,
};

// One occurrence that an assembly feature changes. It stands in for the bodies of the occurrence's
// part within the assembly; the part keeps its own as they are. It depends on its feature and on
// the instances of its path, so it goes with either.
class KX_HOST_API RDxBodyOverrider : public RDxNode {
  RSE_OBJECT(RDxBodyOverrider, RDxNode);

  RDxBodyOverrider(RDxBodyModifyingFeature* feature, RDxOccurrencePath path);

  // The occurrence as the assembly at the top sees it, outermost instance first.
  const RDxOccurrencePath& GetPassivePath() const { return *path_; }
  // The last instance of the path; null once it is gone.
  RDxComponentInstance* GetTarget() const;
  RDxBodyModifyingFeature* GetFeature() const { return feature_; }

 private:
  RDxLink<RDxBodyModifyingFeature> feature_;
  RSeField<RDxOccurrencePath> path_{this};
};

// A feature that an assembly makes across the parts that it places, changing their bodies only as
// the assembly sees them. What it does is kept as the states of its primitive, a feature of the
// kind's template that the browser does not show, which every participant shares, so that an edit
// reaches them all. Its participants are its dependents, in the order in which they joined.
class KX_HOST_API RDxBodyModifyingFeature : public RDxAssemblyFeature {
  RSE_OBJECT(RDxBodyModifyingFeature, RDxAssemblyFeature);

  // Every kind's primitive keeps what it does to the bodies here, among its own states.
  static constexpr RDxStateSlot<RDxOperationEnum> kOperation = {0};

  RDxBodyModifyingFeature(RDxAssemblyFeatureKind kind, RDxFeature* primitive);

  LONG GetTypeCode() const override;
  RDxAssemblyFeatureKind GetKind() const { return *kind_; }

  RDxFeature* GetPrimitive() const { return primitive_; }
  // One for each participant, each the primitive.
  std::vector<RDxFeature*> GetPrimitiveFeatures() const;
  // Every one, those that lead nowhere since an occurrence inside a placed assembly was deleted
  // too.
  std::vector<RDxBodyOverrider*> GetParticipants() const;
  // Those that lead to an occurrence, or to one of a closed document.
  std::vector<RDxBodyOverrider*> GetAffectedParticipants() const;
  RDxBodyOverrider* FindParticipant(const RDxOccurrencePath& path) const;

  // Set only by fixtures: a feature that a later model left with less than it had.
  bool WasTruncated() const { return *truncated_; }
  void SetTruncated(bool truncated) { truncated_.Set(truncated); }

  // Whether it changes bodies now: unsuppressed and above the end of the features.
  bool IsActive() const;

 private:
  RDxNodes GetOwnedNodes() const override { return {primitive_.Get()}; }

  RSeField<RDxAssemblyFeatureKind> kind_{this};
  RDxLink<RDxFeature> primitive_;
  RSeField<bool> truncated_{this};
};

// The assembly's features that change bodies, in the order of the browser, which shows each.
KX_HOST_API std::vector<RDxBodyModifyingFeature*> RDxBodyModifyingFeaturesOf(
    const RDxAssembly& assembly);

namespace AssemblyFeatureUtils {

// The participants of every feature of the assembly for the occurrence of the path.
KX_HOST_API std::vector<RDxBodyOverrider*> FindParticipantsForOccurrence(
    const RDxOccurrencePath& path);

// Whether an active feature of the assembly changes an occurrence within one that it places,
// which this modeler does not measure.
KX_HOST_API bool ChangesNestedOccurrences(const RDxAssembly& assembly);
// The same, saying which feature and inside which occurrence; empty where none does.
KX_HOST_API std::wstring WhyNestedOccurrencesChange(const RDxAssembly& assembly);

// Why an active feature of an assembly along the path leaves unknown what the occurrence at its
// end weighs, by changing an occurrence inside a placed one that lies within it or holds it,
// which this modeler does not measure; empty where none does.
KX_HOST_API std::wstring WhyUnknownWithin(const RDxOccurrencePath& occurrence);

// Whether an active feature of the assembly changes the occurrence that the instance places.
KX_HOST_API bool IsChangedByFeatures(const RDxComponentInstance& instance);

// The instances, in their order, where the box of what the primitive reaches meets that of the
// solids of the instance's part, as the assembly sees them. What it reaches is made once for all.
KX_HOST_API std::vector<RDxComponentInstance*> InstancesMetByTool(
    const RDxFeature& primitive, std::span<RDxComponentInstance* const> instances);

// The shape of a body of the instance's part after the active features that change it there, in
// the part's space: the same when none does, nothing when one does what this modeler cannot
// measure.
KX_HOST_API std::optional<MIxShape> ShapeInOccurrence(const RDxComponentInstance& instance,
                                                      const MIxShape& shape);

// Why the active features leave the shape of a body of the instance's part unknown in its
// occurrence: the feature whose cut this modeler cannot make there, or the surface features that
// make sheets of it; empty where every body's shape is known there or unknown of its own.
KX_HOST_API std::wstring WhyUnknownInOccurrence(const RDxComponentInstance& instance);

// The shape in which an entity of the body, seen in the occurrence that the instance places, is
// found: the one that the active features give it there, else the body's own, whose faces are all
// that this modeler can tell of one that it does not measure. It lasts until the store changes,
// and a while after.
KX_HOST_API const MIxShape* ShapeSeenIn(const RDxComponentInstance& instance, const RDxBody& body);

// All that the name matches on a body of the instance's part, as its occurrence gives it.
KX_HOST_API std::vector<MIxENTITY> MatchSeenIn(const RDxComponentInstance& instance,
                                               const RDxBody& body, MIxKind kind,
                                               const NMxName& name);

// The faces that the feature makes in the participant's part, each seen in its occurrence:
// none while the feature is not active, nothing when the participant's shape cannot be told, as
// when it is placed within another occurrence or the feature cuts a body that its part derives,
// which is no body of the part's own to name a face on.
KX_HOST_API std::optional<std::vector<MIxENTITY>> FacesInParticipant(
    const RDxBodyOverrider& participant);

// The smallest box along the axes of the assembly that holds the faces that the feature cuts in
// its participants, each seen through its occurrence. Empty when it cuts none; nothing when a
// participant's shape cannot be told.
KX_HOST_API std::optional<ZmGeBoundBlock3d> RangeOfFaces(const RDxBodyModifyingFeature& feature);

// Why the faces of the feature cannot be told: the first participant whose shape the active
// features leave unknown, as WhyUnknownInOccurrence says; empty where none is.
KX_HOST_API std::wstring WhyFacesUnknown(const RDxBodyModifyingFeature& feature);

}  // namespace AssemblyFeatureUtils
