/*
 * Declares two implementations of the pattern interfaces, one for making patterns and their
 * irregular spacing, the other for changing patterns that exist. Neither class has data members,
 * so what a call works on arrives in its arguments and nothing is remembered between calls.
 * Success or failure is the HRESULT, while a created object or a queried value comes back through
 * a reference parameter.
 */
#pragma once

#include "featsvc/patterns/pattern_operations.h"

// Makes the patterns of a part, and edits their irregular spacing.
class KxPatternCreator final : public IKxPatternCreations {
 public:
  // The creation calls hand the result back as an RDxFeature, so a caller that needs the pattern's
  // own kind has to cast it.
  HRESULT CreateCircularPattern(RDxFragment& fragment, const KxCircularPatternRecord& record,
                                RDxFeature*& pattern) override;
  HRESULT CreateRectangularPattern(RDxFragment& fragment, const KxRectangularPatternRecord& record,
                                   RDxFeature*& pattern) override;
  HRESULT CreateMirrorPattern(RDxFragment& fragment, const KxMirrorRecord& record,
                              RDxFeature*& pattern) override;
  HRESULT CreateSketchDrivenPattern(RDxFragment& fragment,
                                    const KxSketchDrivenPatternRecord& record,
                                    RDxFeature*& pattern) override;

  HRESULT AddPatternIrregularSpacing(RDxPattern& pattern, int direction,
                                     const std::vector<int>& elements, const VARIANT& value,
                                     RDxPatternIrregularItem*& item) override;
  HRESULT SetPatternIrregularSpacingElements(RDxPatternIrregularItem& item,
                                             const std::vector<int>& elements) override;
  HRESULT DeletePatternIrregularSpacing(RDxPatternIrregularItem& item) override;
  HRESULT ClearPatternIrregularSpacing(RDxPattern& pattern, int direction) override;
};

// Edits the patterns of a part, one member at a time.
class KxPatternEditor final : public IKxPatternEdits {
 public:
  HRESULT SetPatternFeatures(RDxPattern& pattern, ObjectCollection* features) override;
  // Null and an empty collection are both refused, so this call cannot clear the list of solids.
  HRESULT SetPatternParticipatingSolids(RDxPattern& pattern, ObjectCollection* solids) override;
  // `method` is the client's enum code, not the number that the pattern stores.
  HRESULT SetPatternCreationMethod(RDxPattern& pattern, LONG method) override;
  HRESULT SetPatternCreateNewSolids(RDxPattern& pattern, bool newSolids) override;
  HRESULT SetPatternSpread(RDxPattern& pattern, bool spread) override;
  HRESULT SetPatternSurfaceBodiesFlag(RDxPattern& pattern, bool flag) override;
  HRESULT SetPatternSurfaceFeaturesFlag(RDxPattern& pattern, bool flag) override;
  // Takes the patterned feature, not the pattern.
  HRESULT QuerySurfaceFeatureFlag(RDxFeature& feature, bool& flag) override;

  HRESULT SetPatternAxis(RDxPattern& pattern, IDispatch* axis) override;
  HRESULT SetPatternAxisDirection(RDxPattern& pattern, bool natural) override;
  // `direction` has to be 1 or 2 even for a circular pattern.
  HRESULT SetPatternMidPlane(RDxPattern& pattern, int direction, bool midPlane) override;
  HRESULT SetPatternUsePointEntity(RDxPattern& pattern, bool use) override;
  HRESULT SetPatternPointEntity(RDxPattern& pattern, IDispatch* point) override;

  // Null is accepted for direction 2 only, and takes the second direction away.
  HRESULT SetPatternDirectionEntity(RDxPattern& pattern, int direction, IDispatch* entity) override;
  HRESULT SetPatternDirectionNatural(RDxPattern& pattern, int direction, bool natural) override;
  HRESULT SetPatternSpacingType(RDxPattern& pattern, int direction,
                                RDxPatternSpacingEnum type) override;
  // Null is accepted for either direction.
  HRESULT SetPatternStartPoint(RDxPattern& pattern, int direction, IDispatch* point) override;
  HRESULT SetPatternOrientation(RDxPattern& pattern, int direction, LONG orientation) override;

  HRESULT SetMirrorPlane(RDxPattern& pattern, IDispatch* plane) override;
  HRESULT SetMirrorRemoveOriginal(RDxPattern& pattern, bool remove) override;

  // Also clears the base point, so call SetSketchDrivenPatternBasePoint afterwards.
  HRESULT SetSketchDrivenPatternSketch(RDxPattern& pattern, IDispatch* sketch) override;
  HRESULT SetSketchDrivenPatternBasePoint(RDxPattern& pattern, IDispatch* point) override;
  HRESULT SetSketchDrivenPatternFaces(RDxPattern& pattern, ObjectCollection* faces) override;

  // Replaces the plane and the common inputs in one edit; a null plane is refused.
  HRESULT RedefineMirror(RDxPattern& pattern, const KxMirrorRecord& record) override;

  HRESULT SetPatternBoundary(RDxPattern& pattern, const KxPatternBoundaryInputs& boundary) override;

  // `occurrence` counts from 1, and the first one cannot be suppressed or restored through this
  // call.
  HRESULT SetPatternElementSuppressed(RDxPattern& pattern, int occurrence,
                                      bool suppressed) override;
};
