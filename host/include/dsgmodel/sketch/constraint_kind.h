#pragma once

// What a relation of a 2D sketch says. Where the order of its operands matters, it is given.
enum class RDxConstraintKind2 : unsigned {
  kDistance = 0,
  kHorizontalDistance = 1,
  kVerticalDistance = 2,
  kAngle = 5,
  kAngle3Points = 6,  // The vertex, then the two other points.
  kRadius = 7,
  kDiameter = 8,
  kMajorRadius = 9,
  kMinorRadius = 10,
  kGround = 11,
  kHorizontal = 12,
  kVertical = 13,
  kParallel = 14,
  kPerpendicular = 15,
  kCollinear = 16,
  kMidpoint = 17,  // The curve, then the point.
  kEqualLength = 18,
  kConcentric = 19,
  kTangent = 20,
  kEqualRadius = 21,
  kEqualX = 22,
  kEqualY = 23,
  kSymmetry = 24,  // The pair, then the line.
  kCoincident = 25,
  kSplineFitPoint = 26,  // The spline, then the point.
  kEqualDistance = 28,
  kPattern = 30,
  kOffsetDistance = 33,
  kRigidBox = 34,
  kCurvature = 36,
  kInternal = 40,
  kUnlisted = 42,  // Found among the constraints of its entities, but not among the sketch's.
  kArcLength = 44,
};

constexpr bool RDxIsDimensionKind(RDxConstraintKind2 kind) {
  using enum RDxConstraintKind2;
  return kind <= kMinorRadius || kind == kOffsetDistance || kind == kArcLength;
}
