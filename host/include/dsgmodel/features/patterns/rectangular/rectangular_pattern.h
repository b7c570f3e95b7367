#pragma once

#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/patterns/pattern_codes.h"

// How the copies along a direction are spaced: by the spacing, by the spacing over one less than
// the count, or by the length of a straight edge over one less than the count, which the spacing
// then holds. PatternSpacingTypeEnum 0x8301 to 0x8303.
enum class RDxPatternSpacingEnum { kSpacing, kFitted, kFittedToPathLength };

// Copies along one direction, or two, in steps of RDxPatternSpacingEnum.
// Direction one counts fastest. A mid-plane direction is centred on the seed, a flip reverses it.
// A copy that follows a curved direction has a motion that this modeler cannot tell.
class KX_HOST_API RDxRectangularPattern : public RDxPattern {
  RSE_OBJECT(RDxRectangularPattern, RDxPattern);

  // The states of one direction, at the first position of its block.
  struct Direction {
    // The work axis, sketch line, edge, plane, face or path that it follows.
    RDxStateSlot<RDxNode> entity;
    RDxStateSlot<RDxReal> count;
    RDxStateSlot<RDxReal> spacing;
    RDxStateSlot<RDxPatternSpacingEnum> spacingType;
    // Whether it runs against the entity's own direction.
    RDxStateSlot<bool> flip;
    RDxStateSlot<bool> midPlane;
    // Where a path direction starts; null for its own start.
    RDxStateSlot<RDxNode> startPoint;
    // PatternOrientationEnum: how copies along a path turn.
    RDxStateSlot<int> orientation;
    RDxStateSlot<RDxPatternIrregularSpacing> irregularSpacing;
  };
  static constexpr Direction kDirectionOne = {{16}, {17}, {18}, {19}, {20}, {21}, {22}, {23}, {24}};
  static constexpr Direction kDirectionTwo = {{32}, {33}, {34}, {35}, {36}, {37}, {38}, {39}, {40}};
  // Whether it has a second direction at all.
  static constexpr RDxStateSlot<bool> kHasDirectionTwo = {48};

  RDxRectangularPattern();

  static const Direction& DirectionOf(int direction) {
    return direction == 2 ? kDirectionTwo : kDirectionOne;
  }
  bool HasDirectionTwo() const { return GetValue(kHasDirectionTwo).value_or(false); }
  // The count of one direction: 1 for a second direction that it does not have.
  std::size_t GetDirectionCount(int direction) const;
  // The unit vector that a direction steps along, flip applied; nothing for a curved or
  // missing one.
  std::optional<ZmGeVector3d> GetDirectionVector(int direction) const;
  // How far one occurrence steps beyond the one before it along a direction.
  std::optional<double> GetStep(int direction) const;

  std::size_t GetOccurrenceCount() const override;
  std::optional<ZmGeMatrix3d> GetOccurrenceTransform(std::size_t occurrence) const override;
  RDxPatternIrregularSpacing* GetIrregularSpacing(int direction) const override;
  // Also nothing where a direction fits its count to the length of a path along a work axis,
  // which has none.
  std::wstring WhyNothingIsMade() const override;
};

struct RDxRectangularArray {
  static constexpr UTxGUID g_guid = KxGuid("7D2F4B91-0E6A-4F83-B5C7-A39E1D84C6F2");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Rectangular Pattern",
                                            kRectangularPatternFeatureObject};
};
