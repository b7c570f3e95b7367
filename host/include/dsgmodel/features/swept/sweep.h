#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/paths.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/profile/profile3.h"
#include "dsgmodel/topology_sets.h"
#include "geomlib/vector.h"
#include "idl/features/swept/sweep.h"

// What guides a sweep besides its path.
enum class RDxSweepTypeEnum {
  kPath,
  kPathAndGuideRail,
  kPathAndGuideSurface,
  kPathAndSectionTwists
};
// How the profile turns as it follows the path.
enum class RDxSweepOrientEnum { kNormalToPath, kParallel, kDirection };
// How the profile is scaled along a guide rail.
enum class RDxSweepScaleEnum { kX, kXY, kNone };

// The points of sketches at which a sweep's section is turned, each with the direction that it
// turns to. It depends on the points; a point that is gone is left out.
class KX_HOST_API RDxPointDirStateSet : public RDxNode {
  RSE_OBJECT(RDxPointDirStateSet, RDxNode);

  explicit RDxPointDirStateSet(std::vector<ZmGeVector3d> directions);

  static RDxPointDirStateSet* Create(RDxFragment& fragment, std::span<RDxNode* const> points,
                                     std::span<const ZmGeVector3d> directions);

  std::vector<RDxNode*> GetTwistPoints() const;
  const std::vector<ZmGeVector3d>& GetTwistDirs() const { return directions_; }

 private:
  const std::vector<ZmGeVector3d> directions_;
};

// A profile swept along a path. Along one straight line normal to the profile's plane, without
// a taper, it makes a prism, twisted or not: the solid that it starts, or that it joins to or cuts
// from a body. Else it keeps its inputs and shapes nothing.
class KX_HOST_API RDxSweep : public RDxFeature {
  RSE_OBJECT(RDxSweep, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("4E7C2B19-6A3D-4F58-8C21-9B0D5E3A7F64");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Sweep", kSweepFeatureObject};

  static constexpr RDxStateSlot<RDxProfile> kProfile = {0};
  static constexpr RDxStateSlot<RDxPath> kPath = {1};
  // A sweep along curves of a 3D sketch follows this path instead.
  static constexpr RDxStateSlot<RDxPath3> kPath3 = {2};
  static constexpr RDxStateSlot<RDxReal> kTaper = {3};
  static constexpr RDxStateSlot<RDxSweepTypeEnum> kSweepType = {8};
  static constexpr RDxStateSlot<RDxSweepOrientEnum> kOrientation = {9};
  static constexpr RDxStateSlot<RDxSweepScaleEnum> kScale = {10};
  static constexpr RDxStateSlot<RDxPath> kGuideRail = {11};
  // A guide rail over curves of a 3D sketch is kept here instead.
  static constexpr RDxStateSlot<RDxPath3> kGuideRail3 = {21};
  // A sweep guided by surfaces has a plane or faces.
  static constexpr RDxStateSlot<RDxPlane> kGuidePlane = {12};
  static constexpr RDxStateSlot<RDxFaceSet> kGuideFaces = {13};
  static constexpr RDxStateSlot<RDxPointDirStateSet> kTwistPoints = {14};
  // A solid sweep moves a body of the part, and twists about an axis or keeps a direction: each an
  // edge or face set, a work axis or a work plane.
  static constexpr RDxStateSlot<RDxBody> kSweptBody = {16};
  static constexpr RDxStateSlot<bool> kSweptBodyFlag = {17};
  static constexpr RDxStateSlot<RDxNode> kTwistAxis = {18};
  static constexpr RDxStateSlot<RDxNode> kDirection = {19};
  // The twist about the path, which every sweep of a path or of section twists has.
  static constexpr RDxStateSlot<RDxReal> kTwist = {20};

  RDxSweep() : RDxFeature(kTemplate) {}

  // The prism that it makes now; nothing when it makes none that this modeler can measure.
  std::optional<MIxShape> MakeShape() const;
  std::optional<MIxShape> MakeToolShape() const override;
  // Not once its profile or its path has lost all its curves.
  std::wstring WhyNothingIsMade() const override;

 protected:
  HRESULT Compute() override;
};
