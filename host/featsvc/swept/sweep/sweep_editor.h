/*
 * Declares the editor that implements the sweep interface, and two free functions that give other
 * feature code the same checking and writing of sweep inputs. The class holds no data of its own:
 * what it changes lives in the feature passed to each method. The free functions work as a pair,
 * the check first and then the write inside the caller's transaction.
 */
#pragma once

#include "featsvc/swept/sweep_operations.h"

// Carries out the sweep operations.
class KxSweepEditor final : public IKxSweepOperations {
 public:
  HRESULT CreateSweep(RDxFragment& fragment, const KxSweepInputs& inputs,
                      RDxFeature*& sweep) override;
  HRESULT RedefineSweep(RDxFeature& sweep, const KxSweepInputs& inputs) override;
  // Leaves the out-parameter null on failure, as CreateSweep does.
  HRESULT CreateSolidSweep(RDxFragment& fragment, const KxSolidSweepInputs& inputs,
                           RDxFeature*& sweep) override;
  HRESULT RedefineSolidSweep(RDxFeature& sweep, const KxSolidSweepInputs& inputs) override;
  HRESULT SetSolidSweepBodyFlag(RDxFeature& sweep, bool flag) override;
  HRESULT SetSolidSweepBody(RDxFeature& sweep, RDxBody& body) override;
  // The direction matters only for the orientation that follows one; for the others it is ignored
  // and the stored one cleared.
  HRESULT SetSolidSweepOrientation(RDxFeature& sweep, LONG orientation,
                                   const KxSweepEntity& direction) override;
  HRESULT SetSolidSweepTwistAxis(RDxFeature& sweep, const KxSweepEntity& axis) override;
  // Pass an empty axis to change the angle alone.
  HRESULT SetSolidSweepTwist(RDxFeature& sweep, const KxFeatureValue& twist,
                             const KxSweepEntity& axis) override;
  HRESULT SetSolidSweepDirectionEntity(RDxFeature& sweep, const KxSweepEntity& direction) override;
  HRESULT SetSweepOperation(RDxFeature& sweep, LONG operation) override;
  HRESULT SetSweepPath(RDxFeature& sweep, RDxLoop3& path) override;
  HRESULT SetSweepProfile(RDxFeature& sweep, RSeIDed* profile, LONG operation) override;
  // A null taper keeps the present angle.
  HRESULT SetSweepProfileOrientation(RDxFeature& sweep, LONG orientation,
                                     const KxFeatureValue* taper) override;
  HRESULT SetSweepGuideRail(RDxFeature& sweep, RDxLoop3& rail, LONG scale) override;
  // A plane wins over faces when both are given; with neither, the call is refused.
  HRESULT SetSweepGuideSurface(RDxFeature& sweep, std::span<const MIxFACE> faces,
                               RDxPlane* plane) override;
  // Changes the sweep to the section twist type, whereas SetSweepTwistPoints expects it to have
  // that type already.
  HRESULT SetSweepSectionTwists(RDxFeature& sweep, std::span<RDxNode* const> points,
                                std::span<const ZmGeVector3d> directions, LONG orientation,
                                const KxFeatureValue& taper) override;
  HRESULT SetSweepTwistPoints(RDxFeature& sweep, std::span<RDxNode* const> points,
                              std::span<const ZmGeVector3d> directions) override;
  HRESULT SetSweepScaleMode(RDxFeature& sweep, LONG scale) override;
  HRESULT SetSweepOrientation(RDxFeature& sweep, LONG orientation) override;
  HRESULT SetSweepTaperAngle(RDxFeature& sweep, const KxFeatureValue& taper) override;
  HRESULT SetSweepTwistAngle(RDxFeature& sweep, const KxFeatureValue& twist) override;
};

// E_INVALIDARG for inputs that a sweep of the fragment cannot take.
HRESULT KxCheckSweepInputs(const RDxFragment& fragment, const KxSweepInputs& inputs);
// Within a transaction, on a new sweep of the fragment that the inputs passed the check for: every
// state but the operation, which the caller writes.
HRESULT KxWriteSweepShape(RDxFeature& sweep, const KxSweepInputs& inputs);
