#pragma once

#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/patterns/pattern_codes.h"

// Copies on the points of a sketch, in their order, each moved from the base point, or without
// one from the first point of the sketch.
class KX_HOST_API RDxSketchDrivenPattern : public RDxPattern {
  RSE_OBJECT(RDxSketchDrivenPattern, RDxPattern);

  static constexpr RDxStateSlot<RDxNode> kSketch = {16};
  // A point of the sketch, or null for its first point.
  static constexpr RDxStateSlot<RDxNode> kBasePoint = {17};
  // The faces that orient the copies; stored and not applied.
  static constexpr RDxStateSlot<RDxNode> kFaces = {18};
  // SketchDrivenPatternSpacingTypeEnum and PatternOrientationEnum, stored as given.
  static constexpr RDxStateSlot<int> kSpacingType = {19};
  static constexpr RDxStateSlot<int> kOrientation = {20};

  RDxSketchDrivenPattern();

  // The points of the sketch in model space, in their order.
  std::vector<ZmGePoint3d> GetSketchPoints() const;
  std::optional<ZmGePoint3d> GetBasePoint() const;

  std::size_t GetOccurrenceCount() const override;
  std::optional<ZmGeMatrix3d> GetOccurrenceTransform(std::size_t occurrence) const override;
};

struct RDxSketchPattern {
  static constexpr UTxGUID g_guid = KxGuid("19C4A7E2-6D08-4B5F-A3E9-0F72B8D1C546");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Sketch Driven Pattern",
                                            kSketchDrivenPatternFeatureObject};
};
