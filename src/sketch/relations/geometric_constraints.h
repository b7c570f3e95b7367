/*
 * Offers the geometric constraints of a sketch as a collection, with one Add method for each way
 * of creating one. The filter handed to the base class decides which constraints belong, leaving
 * out dimensions and hidden kinds. Public methods describe their constraint as a kind with named
 * entities, the private helpers complete that into a request, and Create carries it out inside a
 * sketch edit.
 */
#pragma once

#include "idl/sketch/relations/codes.h"
#include "idl/sketch/relations/geometric_constraints.h"
#include "sketch/relations/collection.h"
#include "sketchsvc/constraint_operations.h"

// Being a template argument of the base class, it must remain a function with this exact
// signature.
bool KxIsListedGeometricConstraint(const RDxConstraint2& constraint);

// The constraints of a sketch, without its dimensions.
class CKxGeometricConstraints final
    : public KxConstraintCollection<GeometricConstraints, GeometricConstraint,
                                    KxIsListedGeometricConstraint> {
 public:
  using KxConstraintCollection::KxConstraintCollection;

  LONG TypeCode() const override { return kGeometricConstraintsObject; }

  HRESULT AddCoincident(IDispatch* first, IDispatch* second,
                        CoincidentConstraint** result) override;
  // A true flag picks the major axis of an entity and a false one the minor axis; each flag
  // belongs to the entity in the same position.
  HRESULT AddCollinear(IDispatch* first, IDispatch* second, VARIANT_BOOL firstMajorAxis,
                       VARIANT_BOOL secondMajorAxis, CollinearConstraint** result) override;
  HRESULT AddConcentric(IDispatch* first, IDispatch* second,
                        ConcentricConstraint** result) override;
  HRESULT AddEqualLength(IDispatch* first, IDispatch* second,
                         EqualLengthConstraint** result) override;
  HRESULT AddEqualRadius(IDispatch* first, IDispatch* second,
                         EqualRadiusConstraint** result) override;
  HRESULT AddGround(IDispatch* entity, GroundConstraint** result) override;
  HRESULT AddHorizontal(IDispatch* entity, VARIANT_BOOL majorAxis,
                        HorizontalConstraint** result) override;
  HRESULT AddHorizontalAlign(IDispatch* first, IDispatch* second,
                             HorizontalAlignConstraint** result) override;
  HRESULT AddMidpoint(IDispatch* point, IDispatch* line, MidpointConstraint** result) override;
  HRESULT AddParallel(IDispatch* first, IDispatch* second, VARIANT_BOOL firstMajorAxis,
                      VARIANT_BOOL secondMajorAxis, ParallelConstraint** result) override;
  HRESULT AddPerpendicular(IDispatch* first, IDispatch* second, VARIANT_BOOL firstMajorAxis,
                           VARIANT_BOOL secondMajorAxis, PerpendicularConstraint** result) override;
  HRESULT AddSymmetry(IDispatch* first, IDispatch* second, IDispatch* symmetryLine,
                      SymmetryConstraint** result) override;
  HRESULT AddTangent(IDispatch* first, IDispatch* second,
                     TangentSketchConstraint** result) override;
  // The near point is a VARIANT so that it can be omitted; a null object in it is an error
  // instead.
  HRESULT AddTangentWithPoint(IDispatch* first, IDispatch* second, VARIANT nearPoint,
                              TangentSketchConstraint** result) override;
  HRESULT AddVertical(IDispatch* entity, VARIANT_BOOL majorAxis,
                      VerticalConstraint** result) override;
  HRESULT AddVerticalAlign(IDispatch* first, IDispatch* second,
                           VerticalAlignConstraint** result) override;
  HRESULT AddSmooth(IDispatch* first, IDispatch* second, VARIANT nearPoint,
                    SmoothConstraint** result) override;
  // Makes the same kind of constraint as AddMidpoint, but refuses anything that is not an arc, and
  // full circles too.
  HRESULT AddMidpointOfArc(IDispatch* point, IDispatch* arc, MidpointConstraint** result) override;

 private:
  using Kind = RDxConstraintKind2;

  // Defined in the source file, so only code there can instantiate it.
  template <class Interface>
  HRESULT Add(KxConstraintRequest request, Arguments entities, Interface** result);
  // For constraints on two curves that may touch in more than one place; the near point goes into
  // the request as a choice.
  HRESULT AddNear(Kind kind, Arguments curves, const VARIANT& nearPoint, REFIID iid, void** result);
  HRESULT Create(const KxConstraintRequest& request, REFIID iid, void** result);
};
