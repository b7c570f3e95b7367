#pragma once

#include <string>
#include <vector>

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/point_sets.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/sketch/occ_geom.h"
#include "idl/features/sketched/rib.h"

// How far a group of a rib's settings goes: a distance, both ways, or on to what stops it.
enum class RDxRibTerminationEnum { kDistance = 1, kSymmetric = 2, kToNext = 4 };

// The open profile of a rib, one loop for each of its curves, with the reverse flag, depth and
// termination of the group of settings that it carries.
class KX_HOST_API RDxRibProfile : public RDxOpenProfile {
  RSE_OBJECT(RDxRibProfile, RDxOpenProfile);

  RDxRibProfile(RDxPlanarSketch& sketch, const RDxLoops& loops) : RDxOpenProfile(sketch, loops) {}

  bool GetReverse() const { return *reverse_; }
  RDxReal* GetDepth() const { return depth_; }
  RDxRibTerminationEnum GetTerminationType() const { return *termination_; }
  void Set(bool reverse, RDxReal* depth, RDxRibTerminationEnum termination) {
    reverse_.Set(reverse);
    depth_.Set(depth);
    termination_.Set(termination);
  }

 private:
  RSeField<bool> reverse_{this};
  RDxLink<RDxReal> depth_{this};
  RSeField<RDxRibTerminationEnum> termination_{this, RDxRibTerminationEnum::kDistance};
};

// The wires of a rib: its open profile is the one dependency.
class KX_HOST_API RDxRibWireSet : public RDxNode {
  RSE_OBJECT(RDxRibWireSet, RDxNode);

  explicit RDxRibWireSet(RDxRibProfile* profile) { AddDependency(profile); }
  RDxRibProfile* GetProfile() const {
    return RDxFragment::GetImmediateKindOfPredecessor<RDxRibProfile>(*this);
  }
};

// A thin wall along an open profile, joined to a body, maybe with bosses at sketch points. Which
// of its two groups of settings, its own or its profile's, is the thickness and which the extent
// depends on its mode. It keeps its inputs and shapes nothing.
class KX_HOST_API RDxRib : public RDxFeature {
  RSE_OBJECT(RDxRib, RDxFeature);

 public:
  static constexpr UTxGUID g_guid = KxGuid("2F9A6C14-B857-4E3D-A0C2-5D18E7F4B936");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Rib", kRibFeatureObject};

  static constexpr RDxStateSlot<RDxRibWireSet> kWireSet = {1};
  static constexpr RDxStateSlot<bool> kReverse = {2};
  static constexpr RDxStateSlot<RDxReal> kLength = {3};
  static constexpr RDxStateSlot<int> kTermination = {4};
  // True while the open profile carries the thickness.
  static constexpr RDxStateSlot<bool> kProfileCarriesThickness = {5};
  // The depth of the open profile's group.
  static constexpr RDxStateSlot<RDxReal> kProfileDepth = {6};
  static constexpr RDxStateSlot<RDxBody> kBody = {8};
  static constexpr RDxStateSlot<bool> kFlagOption = {10};
  static constexpr RDxStateSlot<RDxReal> kAngle = {11};
  static constexpr RDxStateSlot<bool> kModeOption = {12};
  static constexpr RDxStateSlot<RDxReal> kBossAngle = {13};
  static constexpr RDxStateSlot<RDxReal> kBossSecondaryLength = {14};
  static constexpr RDxStateSlot<RDxReal> kBossPrimaryLength = {15};
  static constexpr RDxStateSlot<RDxPoint2dSet> kBossPoints = {16};

  RDxRib() : RDxFeature(kTemplate) {}

  // Not once its profile has no curve left, nor for a thickness, or a finite extent, that is not
  // above zero.
  std::wstring WhyNothingIsMade() const override;
};
