/*
 * Creates geometric constraints from automation arguments. The public methods differ in the kind
 * they request, the names they attach to their arguments and the axis choices they set; nearly all
 * go through Add or AddNear, which turn the arguments into model entities. Both end in Create, the
 * one place that opens a sketch edit and calls the constraint service. Arguments are therefore
 * read and refused before an edit begins, and that order should be kept when a method is added.
 */
#include "sketch/relations/geometric_constraints.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/variants.h"
#include "core/transient.h"

namespace {

// Builds the axis flags for entities that have a major and a minor axis. The major axis is the
// zero state, so two true values give 0, and a false second value alone gives kSecondMinorAxis.
// Methods with one entity rely on the default, which leaves the second flag unset.
RDxConstraintChoices ChooseAxes(VARIANT_BOOL firstMajor, VARIANT_BOOL secondMajor = VARIANT_TRUE) {
  return {(firstMajor ? 0 : RDxConstraintChoices::kFirstMinorAxis) |
          (secondMajor ? 0 : RDxConstraintChoices::kSecondMinorAxis)};
}

}  // namespace

// Dimensions are left to their own collection, and internal and unlisted kinds are hidden, so a
// constraint can exist in the sketch without showing up here.
bool KxIsListedGeometricConstraint(const RDxConstraint2& constraint) {
  const RDxConstraintKind2 kind = constraint.GetKind();
  return !constraint.IsDimension() && kind != RDxConstraintKind2::kInternal &&
         kind != RDxConstraintKind2::kUnlisted;
}

// The interface type is deduced from the out pointer, which ties the requested interface id to the
// pointer that receives the object. The request comes by value because its entities are filled in
// here.
template <class Interface>
HRESULT CKxGeometricConstraints::Add(KxConstraintRequest request, Arguments entities,
                                     Interface** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(ReadEntities(entities, request.entities));
  return Create(request, KX_IID_AND_OUT(result));
}

// Not a template, unlike Add: the caller passes the interface id and an untyped pointer, so
// tangent and smooth constraints share this body.
HRESULT CKxGeometricConstraints::AddNear(Kind kind, Arguments curves, const VARIANT& nearPoint,
                                         REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KxConstraintRequest request{kind};
  KX_TRY(ReadEntities(curves, request.entities));
  // An omitted argument is legitimate and leaves the request's near point as it was initialised.
  if (!KxIsMissing(nearPoint)) {
    CComPtr<IDispatch> point;
    KX_TRY(KxConvertVariant(nearPoint, point));
    // An argument that was passed but converts to a null object is refused, which keeps it
    // distinct from an omitted one.
    KX_REQUIRE(point, KxRefuseArgument(E_FAIL, L"nearPoint", KxArgumentFault::kNotGiven));
    // The coordinates are copied into the request, and a failed read is reported under the
    // argument's name.
    KX_TRY(KxExplainTransientRead(point, KxReadTransient(point, request.choices.nearPoint),
                                  L"nearPoint"));
  }
  return Create(request, iid, result);
}

// Expects a request whose entities are already resolved.
HRESULT CKxGeometricConstraints::Create(const KxConstraintRequest& request, REFIID iid,
                                        void** result) {
  // Declared at function scope, so the edit object still exists while the new constraint is
  // wrapped for the caller.
  KxSketchEdit edit;
  KX_TRY(GetOwnerSketch().BeginEdit(edit));
  RDxConstraint2* constraint = nullptr;
  // The service sets the pointer, which is dereferenced below only because a failure returns here.
  KX_TRY(edit.service->Constraints().AddConstraint(*edit.sketch, request, constraint));
  return GetConstraintObject(*constraint, iid, result);
}

HRESULT CKxGeometricConstraints::AddCoincident(IDispatch* first, IDispatch* second,
                                               CoincidentConstraint** result) {
  // Only the kind is given in the braces, so the axis choices and the near point keep their
  // defaults. The wide strings repeat the parameter names and travel with the pointers into
  // ReadEntities.
  return Add({Kind::kCoincident}, {{first, L"first"}, {second, L"second"}}, result);
}

HRESULT CKxGeometricConstraints::AddCollinear(IDispatch* first, IDispatch* second,
                                              VARIANT_BOOL firstMajorAxis,
                                              VARIANT_BOOL secondMajorAxis,
                                              CollinearConstraint** result) {
  return Add({Kind::kCollinear, ChooseAxes(firstMajorAxis, secondMajorAxis)},
             {{first, L"first"}, {second, L"second"}}, result);
}

HRESULT CKxGeometricConstraints::AddConcentric(IDispatch* first, IDispatch* second,
                                               ConcentricConstraint** result) {
  return Add({Kind::kConcentric}, {{first, L"first"}, {second, L"second"}}, result);
}

HRESULT CKxGeometricConstraints::AddEqualLength(IDispatch* first, IDispatch* second,
                                                EqualLengthConstraint** result) {
  return Add({Kind::kEqualLength}, {{first, L"first"}, {second, L"second"}}, result);
}

HRESULT CKxGeometricConstraints::AddEqualRadius(IDispatch* first, IDispatch* second,
                                                EqualRadiusConstraint** result) {
  return Add({Kind::kEqualRadius}, {{first, L"first"}, {second, L"second"}}, result);
}

HRESULT CKxGeometricConstraints::AddGround(IDispatch* entity, GroundConstraint** result) {
  return Add({Kind::kGround}, {{entity, L"entity"}}, result);
}

HRESULT CKxGeometricConstraints::AddHorizontal(IDispatch* entity, VARIANT_BOOL majorAxis,
                                               HorizontalConstraint** result) {
  return Add({Kind::kHorizontal, ChooseAxes(majorAxis)}, {{entity, L"entity"}}, result);
}

HRESULT CKxGeometricConstraints::AddHorizontalAlign(IDispatch* first, IDispatch* second,
                                                    HorizontalAlignConstraint** result) {
  // Horizontally aligned means sharing a Y coordinate, hence a kind named after the other axis.
  return Add({Kind::kEqualY}, {{first, L"first"}, {second, L"second"}}, result);
}

// The point comes first among the arguments, whereas CKxMidpointConstraint reads the curve from
// operand 0; argument order is not operand order.
HRESULT CKxGeometricConstraints::AddMidpoint(IDispatch* point, IDispatch* line,
                                             MidpointConstraint** result) {
  return Add({Kind::kMidpoint}, {{point, L"point"}, {line, L"line"}}, result);
}

HRESULT CKxGeometricConstraints::AddParallel(IDispatch* first, IDispatch* second,
                                             VARIANT_BOOL firstMajorAxis,
                                             VARIANT_BOOL secondMajorAxis,
                                             ParallelConstraint** result) {
  return Add({Kind::kParallel, ChooseAxes(firstMajorAxis, secondMajorAxis)},
             {{first, L"first"}, {second, L"second"}}, result);
}

HRESULT CKxGeometricConstraints::AddPerpendicular(IDispatch* first, IDispatch* second,
                                                  VARIANT_BOOL firstMajorAxis,
                                                  VARIANT_BOOL secondMajorAxis,
                                                  PerpendicularConstraint** result) {
  return Add({Kind::kPerpendicular, ChooseAxes(firstMajorAxis, secondMajorAxis)},
             {{first, L"first"}, {second, L"second"}}, result);
}

HRESULT CKxGeometricConstraints::AddSymmetry(IDispatch* first, IDispatch* second,
                                             IDispatch* symmetryLine, SymmetryConstraint** result) {
  // The symmetry line must stay last, after the two entities that mirror each other.
  return Add({Kind::kSymmetry},
             {{first, L"first"}, {second, L"second"}, {symmetryLine, L"symmetryLine"}}, result);
}

HRESULT CKxGeometricConstraints::AddTangent(IDispatch* first, IDispatch* second,
                                            TangentSketchConstraint** result) {
  return Add({Kind::kTangent}, {{first, L"first"}, {second, L"second"}}, result);
}

HRESULT CKxGeometricConstraints::AddTangentWithPoint(IDispatch* first, IDispatch* second,
                                                     VARIANT nearPoint,
                                                     TangentSketchConstraint** result) {
  // Shares its kind with AddTangent; the near point is the only addition, and leaving it out gives
  // the same request.
  return AddNear(Kind::kTangent, {{first, L"first"}, {second, L"second"}}, nearPoint,
                 KX_IID_AND_OUT(result));
}

HRESULT CKxGeometricConstraints::AddVertical(IDispatch* entity, VARIANT_BOOL majorAxis,
                                             VerticalConstraint** result) {
  return Add({Kind::kVertical, ChooseAxes(majorAxis)}, {{entity, L"entity"}}, result);
}

HRESULT CKxGeometricConstraints::AddVerticalAlign(IDispatch* first, IDispatch* second,
                                                  VerticalAlignConstraint** result) {
  // The counterpart of AddHorizontalAlign: a vertical alignment shares an X coordinate.
  return Add({Kind::kEqualX}, {{first, L"first"}, {second, L"second"}}, result);
}

HRESULT CKxGeometricConstraints::AddSmooth(IDispatch* first, IDispatch* second, VARIANT nearPoint,
                                           SmoothConstraint** result) {
  // A smooth constraint is requested as the model's curvature kind.
  return AddNear(Kind::kCurvature, {{first, L"first"}, {second, L"second"}}, nearPoint,
                 KX_IID_AND_OUT(result));
}

// Does the work of Add step by step, because the arc has to be examined between reading the
// entities and creating the constraint.
HRESULT CKxGeometricConstraints::AddMidpointOfArc(IDispatch* point, IDispatch* arc,
                                                  MidpointConstraint** result) {
  KX_CLEAR_OUT(result);
  KxConstraintRequest request{Kind::kMidpoint};
  KX_TRY(ReadEntities({{point, L"point"}, {arc, L"arc"}}, request.entities));
  // The arc is the last argument read, so changing the order of the list above would test the
  // point instead.
  const RDxIArc2 curve(request.entities.back());
  KX_REQUIRE(curve, KxRefuseArgument(E_INVALIDARG, L"arc", KxArgumentFault::kWrongKind, L"an arc"));
  // A full circle passes the test above, since the same view covers arcs and circles, so it needs
  // its own refusal.
  KX_REQUIRE(!curve.IsCircle(), KxRefuseArgument(E_FAIL, L"arc", KxArgumentFault::kWrongKind,
                                                 L"an arc: a full circle has no midpoint"));
  return Create(request, KX_IID_AND_OUT(result));
}
