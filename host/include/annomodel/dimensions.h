#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "annomodel/annotations.h"
#include "annomodel/styles.h"
#include "geomlib/point.h"
#include "paramcore/parameters/real.h"

// How a dimension is drawn and what it measures along, in the host's own codes; clients' codes
// are mapped by the library. One record serves every kind; a kind reads the fields it has.
struct DUxDimState {
  // What a linear dimension measures along.
  enum class LinearType : int {
    kHorizontal = 0,
    kVertical = 1,
    kAligned = 2,
    kAlignedToEdge = 3,
    kProjected = 4,
    kRotated = 5,
  };
  // What an angular dimension gives.
  enum class ValueType : int { kAngle = 0, kArcLength = 3 };

  static constexpr int kHideFirstExtensionLine = 1;
  static constexpr int kHideSecondExtensionLine = 2;

  LinearType linearType = LinearType::kAligned;
  ValueType valueType = ValueType::kAngle;
  int hideFlags = 0;
  bool firstArrowheadInside = true;
  bool secondArrowheadInside = true;
  // The host's arrow types (`kFirstLeaderArrowType` and on).
  int firstArrowType = kFirstLeaderArrowType;
  int secondArrowType = kFirstLeaderArrowType;
  // Of an angle: the supplement is measured; the angle is taken in the quadrant of the text.
  bool opposite = false;
  bool quadrant = true;
  // Of an angle: whether its text hangs on a leader.
  bool useLeader = false;
  // Of a diameter or a radius.
  bool leaderFromCenter = false;
  bool jogged = false;

  bool operator==(const DUxDimState&) const = default;
};

// How far a dimension's value may depart from its nominal one. Methods are the host's numbers:
// 0 the style's, 1 basic, 2 the second plain form, 3 symmetric, 4 deviation, 5 and 6 limits
// (stacked and linear), 7 maximum, 8 minimum, 9 to 12 limits and fits.
struct DUxDimTolerance {
  static constexpr int kStyle = 0;
  static constexpr int kBasic = 1;
  static constexpr int kPlain = 2;
  static constexpr int kSymmetric = 3;
  static constexpr int kDeviation = 4;
  static constexpr int kLimitsStacked = 5;
  static constexpr int kLimitsLinear = 6;
  static constexpr int kMaximum = 7;
  static constexpr int kMinimum = 8;
  static constexpr int kFirstFit = 9;
  static constexpr int kLastFit = 12;

  int method = kStyle;
  // Signed differences from the nominal value, in database units.
  double upper = 0;
  double lower = 0;
  std::wstring holeFit;
  std::wstring shaftFit;

  bool operator==(const DUxDimTolerance&) const = default;
};

// Whether the designation is one of the host's fits of a hole (H6 to H11) or of a shaft (f7, g6,
// h6 to h11, k6) for a size, in database units, up to 50 cm.
KX_HOST_API bool DUxIsStandardFit(std::wstring_view designation, bool hole, double size);

// What a dimension's box shows: the value or its override, the precisions, the tolerance and
// whether it is one to inspect.
struct DUxDimBoxState {
  static constexpr int kPlainUsage = 0;
  static constexpr int kInspectionUsage = 4;
  static constexpr unsigned kValueOverridden = 0x20;
  static constexpr unsigned kSecondText = 0x100;

  int usage = kPlainUsage;
  unsigned changeFlags = 0;
  double overriddenValue = 0;
  // Decimal places of the value and of the tolerance.
  int precision = 2;
  int tolerancePrecision = 2;
  DUxDimTolerance tolerance;
  // The frame of an inspection dimension (the host's 0, 1, 2), its label and its rate.
  int inspectionShape = 0;
  std::wstring inspectionLabel;
  std::wstring inspectionRate;
  // Shown in place of the value when kSecondText is on.
  std::wstring secondText;

  bool operator==(const DUxDimBoxState&) const = default;
};

// The most places that a value or a tolerance is shown with, and the widest tolerance that a
// side may have, in database units.
inline constexpr int kDUxMostDimensionPlaces = 8;
inline constexpr double kDUxWidestTolerance = 1e4;

// Whether a dimension may show the box: both precisions from 0 to the most places, a finite value,
// tolerance sides no wider than the widest, and a symmetric tolerance not below zero.
KX_HOST_API bool DUxIsShownBoxState(const DUxDimBoxState& box);

// The style of the named kind among the fragment's; null when there is none.
KX_HOST_API DUxDimensionStyle* DUxDimensionStyleOf(const RDxFragment& fragment,
                                                   std::wstring_view kindName);

// A dimension of the model: its anchors say what it measures, its state how, its box what it
// shows. Its value is measured when it is read, so it follows the model.
class KX_HOST_API DUx3DDimension : public DUx3DAnnotation {
  RSE_OBJECT(DUx3DDimension, DUx3DAnnotation);

  const DUxDimState& GetState() const { return *state_; }
  void SetState(const DUxDimState& state) { state_.Set(state); }
  const DUxDimBoxState& GetBoxState() const { return *box_; }
  void SetBoxState(const DUxDimBoxState& box) { box_.Set(box); }

  // Where its text stands, in the space of its part.
  const ZmGePoint3d& GetTextPosition() const { return *textPosition_; }
  void SetTextPosition(const ZmGePoint3d& position) { textPosition_.Set(position); }
  // Where the leader of a diameter or a radius starts, in the space of its part; none for a
  // dimension without leader.
  const std::optional<ZmGePoint3d>& GetLeaderStart() const { return *leaderStart_; }
  void SetLeaderStart(const std::optional<ZmGePoint3d>& start) { leaderStart_.Set(start); }

  DUxDimensionStyle* GetStyle() const { return style_.Get(); }
  void SetStyle(DUxDimensionStyle* style) { style_.Set(style); }

  // The parameter of the sketch or feature dimension that this one was made to show; none for
  // most.
  RDxReal* GetPromotedParameter() const { return *promoted_; }
  void SetPromotedParameter(RDxReal* parameter) { promoted_.Set(RSeRef<RDxReal>(parameter)); }

 protected:
  // A note that prints a feature stands on it, and falls sick when it goes.
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;

 private:
  RSeField<DUxDimState> state_{this};
  RSeField<DUxDimBoxState> box_{this};
  RSeField<ZmGePoint3d> textPosition_{this};
  RSeField<std::optional<ZmGePoint3d>> leaderStart_{this};
  RDxLink<DUxDimensionStyle> style_{this};
  RSeField<RSeRef<RDxReal>> promoted_{this};
};

// A distance.
class KX_HOST_API DUx3daLinDim : public DUx3DDimension {
  RSE_OBJECT(DUx3daLinDim, DUx3DDimension);
  LONG GetTypeCode() const override;
};

// An angle.
class KX_HOST_API DUx3daAngDim : public DUx3DDimension {
  RSE_OBJECT(DUx3daAngDim, DUx3DDimension);
  LONG GetTypeCode() const override;
};

// A radius.
class KX_HOST_API DUx3daRadDim : public DUx3DDimension {
  RSE_OBJECT(DUx3daRadDim, DUx3DDimension);
  LONG GetTypeCode() const override;
};

// A diameter.
class KX_HOST_API DUx3daDiaDim : public DUx3DDimension {
  RSE_OBJECT(DUx3daDiaDim, DUx3DDimension);
  LONG GetTypeCode() const override;
};

// Hole and thread notes are drawn as dimensions are.
#include "annomodel/hole_notes.h"
