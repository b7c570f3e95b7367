#pragma once

#include <span>
#include <vector>

#include "dsgmodel/features/swept/sweep.h"
#include "dsgmodel/profile/loop3.h"
#include "featsvc/feature_value.h"

// What a sweep is made of. Codes are those that clients pass.
struct KxSweepInputs {
  RSeIDed* profile = nullptr;
  RDxLoop3* path = nullptr;
  LONG operation = 0;  // A FeatureOperationEnum.
  RDxSweepTypeEnum type = RDxSweepTypeEnum::kPath;
  KxFeatureValue taper;
  KxFeatureValue twist;
  LONG orientation = kNormalToPathSweepOrientation;  // A SweepProfileOrientationEnum.
  LONG scale = kXSweepScaling;                       // A SweepProfileScalingEnum.
  RDxLoop3* guideRail = nullptr;
  // What guides a sweep by surfaces: a plane, or else faces.
  RDxPlane* guidePlane = nullptr;
  std::vector<MIxFACE> guideFaces;
  // The points of sketches at which the section of a sweep of section twists turns, and the
  // directions that it turns to, as many as the points.
  std::vector<RDxNode*> twistPoints;
  std::vector<ZmGeVector3d> twistDirections;
  // Those that it joins, cuts or intersects; when none are given, as its operation chooses.
  RDxBodies bodies;
};

// An edge or face, or else a work axis or work plane, that a solid sweep twists about or keeps its
// direction to.
struct KxSweepEntity {
  MIxENTITY brep;
  RDxNode* node = nullptr;

  explicit operator bool() const { return brep || node; }
};

// What a solid sweep is made of. Codes are those that clients pass.
struct KxSolidSweepInputs {
  RDxBody* body = nullptr;
  RDxLoop3* path = nullptr;
  LONG operation = 0;  // A FeatureOperationEnum.
  bool flag = false;
  LONG orientation = kNormalToPathSweepOrientation;  // A SweepProfileOrientationEnum.
  KxFeatureValue twist;
  KxSweepEntity twistAxis;
  // Needed by the orientation that keeps a direction, and kept by no other.
  KxSweepEntity direction;
  RDxBodies bodies;
};

// Makes and edits sweeps. A path, or a guide rail, must run over curves of one sketch, and the
// path over curves of a sketch that the profile's is not. Each operation is a transaction.
class IKxSweepOperations {
 public:
  virtual ~IKxSweepOperations() = default;

  // E_INVALIDARG for a profile that is no closed one, a path or rail that cannot be followed, an
  // unknown code, or a guide rail, guide surface or twist missing from a sweep that needs one.
  virtual HRESULT CreateSweep(RDxFragment& fragment, const KxSweepInputs& inputs,
                              RDxFeature*& sweep) = 0;
  // Makes the sweep anew from the inputs; its name and its place stay.
  virtual HRESULT RedefineSweep(RDxFeature& sweep, const KxSweepInputs& inputs) = 0;

  // A solid sweep. E_INVALIDARG for a body of another part, a path that cannot be followed, an
  // unknown code, or a direction missing from the orientation that keeps one.
  virtual HRESULT CreateSolidSweep(RDxFragment& fragment, const KxSolidSweepInputs& inputs,
                                   RDxFeature*& sweep) = 0;
  virtual HRESULT RedefineSolidSweep(RDxFeature& sweep, const KxSolidSweepInputs& inputs) = 0;
  // The edits of a solid sweep only.
  virtual HRESULT SetSolidSweepBodyFlag(RDxFeature& sweep, bool flag) = 0;
  virtual HRESULT SetSolidSweepBody(RDxFeature& sweep, RDxBody& body) = 0;
  // An empty entity clears the direction.
  virtual HRESULT SetSolidSweepOrientation(RDxFeature& sweep, LONG orientation,
                                           const KxSweepEntity& direction) = 0;
  virtual HRESULT SetSolidSweepTwistAxis(RDxFeature& sweep, const KxSweepEntity& axis) = 0;
  // An empty axis keeps the one it has.
  virtual HRESULT SetSolidSweepTwist(RDxFeature& sweep, const KxFeatureValue& twist,
                                     const KxSweepEntity& axis) = 0;
  virtual HRESULT SetSolidSweepDirectionEntity(RDxFeature& sweep,
                                               const KxSweepEntity& direction) = 0;

  virtual HRESULT SetSweepOperation(RDxFeature& sweep, LONG operation) = 0;
  virtual HRESULT SetSweepPath(RDxFeature& sweep, RDxLoop3& path) = 0;
  // The operation is the one that the sweep has, which it keeps.
  virtual HRESULT SetSweepProfile(RDxFeature& sweep, RSeIDed* profile, LONG operation) = 0;
  // The orientation, and with it a taper when one is given.
  virtual HRESULT SetSweepProfileOrientation(RDxFeature& sweep, LONG orientation,
                                             const KxFeatureValue* taper) = 0;
  // Makes it a sweep with a guide rail.
  virtual HRESULT SetSweepGuideRail(RDxFeature& sweep, RDxLoop3& rail, LONG scale) = 0;
  // Makes it a sweep guided by a plane, or else by faces.
  virtual HRESULT SetSweepGuideSurface(RDxFeature& sweep, std::span<const MIxFACE> faces,
                                       RDxPlane* plane) = 0;
  // Makes it a sweep of section twists, with the orientation and a taper.
  virtual HRESULT SetSweepSectionTwists(RDxFeature& sweep, std::span<RDxNode* const> points,
                                        std::span<const ZmGeVector3d> directions, LONG orientation,
                                        const KxFeatureValue& taper) = 0;
  // The twists of a sweep of section twists.
  virtual HRESULT SetSweepTwistPoints(RDxFeature& sweep, std::span<RDxNode* const> points,
                                      std::span<const ZmGeVector3d> directions) = 0;
  virtual HRESULT SetSweepScaleMode(RDxFeature& sweep, LONG scale) = 0;
  virtual HRESULT SetSweepOrientation(RDxFeature& sweep, LONG orientation) = 0;
  virtual HRESULT SetSweepTaperAngle(RDxFeature& sweep, const KxFeatureValue& taper) = 0;
  virtual HRESULT SetSweepTwistAngle(RDxFeature& sweep, const KxFeatureValue& twist) = 0;
};
