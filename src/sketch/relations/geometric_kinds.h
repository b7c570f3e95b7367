/*
 * Defines the wrapper classes for geometric constraints, one for each kind, all built on one
 * template that takes the interface, its proxy and the type code. Kinds that need nothing beyond
 * the template are plain aliases; the rest derive from it and inherit its constructors. The added
 * getters find their answers through the operands of the constraint, so they depend on the order
 * and number in which the model stores them. An alias has to become a class before it can get a
 * member of its own.
 */
#pragma once

#include "idl/sketch/arcs.h"
#include "idl/sketch/relations/geometric_constraints_serve.h"
#include "idl/sketch/splines.h"
#include "sketch/relations/constraint.h"

// The kinds of geometric constraint: first those that only name their entities.

using CKxCollinearConstraint =
    CKxSketchConstraint<CollinearConstraint, CollinearConstraintProxy, kCollinearConstraintObject>;
using CKxEqualLengthConstraint =
    CKxSketchConstraint<EqualLengthConstraint, EqualLengthConstraintProxy,
                        kEqualLengthConstraintObject>;
using CKxEqualRadiusConstraint =
    CKxSketchConstraint<EqualRadiusConstraint, EqualRadiusConstraintProxy,
                        kEqualRadiusConstraintObject>;
using CKxGroundConstraint =
    CKxSketchConstraint<GroundConstraint, GroundConstraintProxy, kGroundConstraintObject>;
using CKxHorizontalConstraint = CKxSketchConstraint<HorizontalConstraint, HorizontalConstraintProxy,
                                                    kHorizontalConstraintObject>;
using CKxHorizontalAlignConstraint =
    CKxSketchConstraint<HorizontalAlignConstraint, HorizontalAlignConstraintProxy,
                        kHorizontalAlignConstraintObject>;
using CKxOffsetConstraint =
    CKxSketchConstraint<OffsetConstraint, OffsetConstraintProxy, kOffsetConstraintObject>;
using CKxParallelConstraint =
    CKxSketchConstraint<ParallelConstraint, ParallelConstraintProxy, kParallelConstraintObject>;
using CKxPatternConstraint =
    CKxSketchConstraint<PatternConstraint, PatternConstraintProxy, kPatternConstraintObject>;
using CKxPerpendicularConstraint =
    CKxSketchConstraint<PerpendicularConstraint, PerpendicularConstraintProxy,
                        kPerpendicularConstraintObject>;
using CKxSmoothConstraint =
    CKxSketchConstraint<SmoothConstraint, SmoothConstraintProxy, kSmoothConstraintObject>;
using CKxSymmetryConstraint =
    CKxSketchConstraint<SymmetryConstraint, SymmetryConstraintProxy, kSymmetryConstraintObject>;
using CKxTangentSketchConstraint =
    CKxSketchConstraint<TangentSketchConstraint, TangentSketchConstraintProxy,
                        kTangentSketchConstraintObject>;
using CKxVerticalConstraint =
    CKxSketchConstraint<VerticalConstraint, VerticalConstraintProxy, kVerticalConstraintObject>;
using CKxVerticalAlignConstraint =
    CKxSketchConstraint<VerticalAlignConstraint, VerticalAlignConstraintProxy,
                        kVerticalAlignConstraintObject>;

// A point on another point or on a curve.
class CKxCoincidentConstraint final
    : public CKxSketchConstraint<CoincidentConstraint, CoincidentConstraintProxy,
                                 kCoincidentConstraintObject> {
 public:
  using CKxSketchConstraint::CKxSketchConstraint;

  // True when the point is itself the start or end point of a bounded curve. It is false for a
  // point elsewhere on the curve, for an unbounded curve and for a pair of points. Either operand
  // may be the point, but there must be exactly two.
  HRESULT get_PointAtCurveEnd(VARIANT_BOOL* value) override;
};

// Two entities with one centre.
class CKxConcentricConstraint final
    : public CKxSketchConstraint<ConcentricConstraint, ConcentricConstraintProxy,
                                 kConcentricConstraintObject> {
 public:
  using CKxSketchConstraint::CKxSketchConstraint;

  // True if at least one of the two operands is a point, as when a point is held at the centre of
  // a circle.
  HRESULT get_InvolvesPoint(VARIANT_BOOL* value) override;
};

// A point halfway along a line or an arc.
class CKxMidpointConstraint final
    : public CKxSketchConstraint<MidpointConstraint, MidpointConstraintProxy,
                                 kMidpointConstraintObject> {
 public:
  using CKxSketchConstraint::CKxSketchConstraint;

  // Succeeds with null when the midpoint belongs to an arc, so a caller has to test the pointer as
  // well as the result.
  HRESULT get_Line(SketchLine** result) override;
  // The counterpart of get_Line: for any one constraint, at most one of the two gives an object.
  HRESULT get_Arc(SketchArc** result) override;

 private:
  // S_OK and null for a curve of another kind.
  template <class Curve>
  HRESULT GetCurve(Curve** result);
};

// A point through which a spline passes.
class CKxSplineFitPointConstraint final
    : public CKxSketchConstraint<SplineFitPointConstraint, SplineFitPointConstraintProxy,
                                 kSplineFitPointConstraintObject> {
 public:
  using CKxSketchConstraint::CKxSketchConstraint;

  // The spline is operand 0, which fixes the order this getter relies on.
  HRESULT get_Spline(SketchSpline** result) override { return GetEntity(0, result); }
};

// What holds the frame of a text together.
class CKxTextBoxConstraint final
    : public CKxSketchConstraint<TextBoxConstraint, TextBoxConstraintProxy,
                                 kTextBoxConstraintObject> {
 public:
  using CKxSketchConstraint::CKxSketchConstraint;

  // Finds the text through the frame's last geometry, its anchor point. It fails if the frame does
  // not have its eight operands or if no text in the sketch uses that anchor.
  HRESULT get_TextBox(TextBox** result) override;
};
