/*
 * Creates circular arcs in a sketch from a centre and end points, from a centre and angles,
 * through three points, or as a fillet between two curves. Each method clears its out parameter
 * and lets BeginAddition fill a KxSketchAddition with the sketch, the service and the points it
 * read; the conic operations then make the node and WrapItem hands it out. The two centre forms
 * meet in AddAroundCenter, which relies on the order of the points.
 */
#include "sketch/conics/arcs.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/measures.h"
#include "core/arguments/variants.h"
#include "sketch/base/entity_input.h"
#include "sketch/conics/sweep_angle.h"
#include "sketchsvc/conic_operations.h"

HRESULT CKxSketchArcs::AddByCenterStartEndPoint(IDispatch* center, IDispatch* start, IDispatch* end,
                                                VARIANT_BOOL counterClockwise, SketchArc** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(BeginAddition({{center, L"center"}, {start, L"start"}, {end, L"end"}}, add));
  // Anything but VARIANT_FALSE counts as counter-clockwise, so a caller that passes 1 instead of
  // VARIANT_TRUE gets the same arc.
  return AddAroundCenter(add, counterClockwise != VARIANT_FALSE, result);
}

HRESULT CKxSketchArcs::AddByCenterStartSweepAngle(IDispatch* center, double radius,
                                                  double startAngle, double sweepAngle,
                                                  SketchArc** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireSize(radius, L"radius"));
  KX_TRY(KxRequireArcSweep(sweepAngle, L"sweepAngle"));
  KX_TRY(KxRequireFiniteAngle(startAngle, L"startAngle"));
  KxSketchAddition add;
  // Only the centre is read from the caller. It has to stand at points[0] before the loop below
  // computes the start and the end from it and appends them.
  KX_TRY(BeginAddition({{center, L"center"}}, add));

  // Within a turn, so that the sweep still counts beside a start of many turns.
  const double start = ZmGeNormalizeAngle(startAngle);
  // With the centre at (0, 0), a radius of 2, a start of 0 and a sweep of -pi/2, this appends (2,
  // 0) and then (0, -2).
  for (const double angle : {start, start + sweepAngle}) {
    add.points.push_back({add.points[0].position + ZmGeVector2d::atAngle(angle) * radius});
  }
  // Two points on a circle bound two arcs, so the sign of the sweep has to choose between them.
  // Zero was refused above.
  return AddAroundCenter(add, sweepAngle > 0, result);
}

HRESULT CKxSketchArcs::AddByThreePoints(IDispatch* first, IDispatch* second, IDispatch* third,
                                        SketchArc** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(BeginAddition({{first, L"first"}, {second, L"second"}, {third, L"third"}}, add));

  RDxArc2* arc = nullptr;
  KX_TRY(add.service->Conics().AddArcThroughThreePoints(*add.sketch, add.points[0], add.points[1],
                                                        add.points[2], arc));
  return WrapItem(arc, result);
}

HRESULT CKxSketchArcs::AddByFillet(IDispatch* first, IDispatch* second, VARIANT radius,
                                   IDispatch* pointOnFirst, IDispatch* pointOnSecond,
                                   SketchArc** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{first, L"first"},
                         {second, L"second"},
                         {pointOnFirst, L"pointOnFirst"},
                         {pointOnSecond, L"pointOnSecond"}}));
  KxFilletSide firstSide, secondSide;
  KX_TRY(KxGetEntityNode(first, firstSide.curve, L"first"));
  KX_TRY(KxGetEntityNode(second, secondSide.curve, L"second"));
  // The read can succeed and still leave no curve, which is refused here as the wrong kind, under
  // the argument's own name.
  KX_REQUIRE(firstSide.curve,
             KxRefuseArgument(E_INVALIDARG, L"first", KxArgumentFault::kWrongKind, L"a curve"));
  KX_REQUIRE(secondSide.curve,
             KxRefuseArgument(E_INVALIDARG, L"second", KxArgumentFault::kWrongKind, L"a curve"));
  KX_TRY(KxExplainTransientRead(pointOnFirst, KxReadTransient(pointOnFirst, firstSide.pick),
                                L"pointOnFirst"));
  KX_TRY(KxExplainTransientRead(pointOnSecond, KxReadTransient(pointOnSecond, secondSide.pick),
                                L"pointOnSecond"));
  // The fillet takes its radius as an expression, so a number has to become text first.
  std::wstring expression;
  KX_TRY(LengthVariantToText(radius, expression));
  KxSketchAddition add;
  // No points are asked for, because the picks travel in the two sides.
  KX_TRY(BeginAddition({}, add));

  RDxArc2* arc = nullptr;
  KX_TRY(add.service->Conics().AddFilletArc(*add.sketch, firstSide, secondSide, expression, arc));
  return WrapItem(arc, result);
}

HRESULT CKxSketchArcs::AddAroundCenter(const KxSketchAddition& add, bool counterClockwise,
                                       SketchArc** result) {
  RDxArc2* arc = nullptr;
  KX_TRY(add.service->Conics().AddArcByCenterStartEnd(*add.sketch, add.points[0], add.points[1],
                                                      add.points[2], counterClockwise, arc));
  return WrapItem(arc, result);
}

HRESULT CKxSketchArcs::LengthVariantToText(const VARIANT& value, std::wstring& text) {
  // Text is tried first, and only a value that gives none is read as a number.
  if (KxUtil::GetString(value, text)) {
    return S_OK;
  }
  double length = 0;
  KX_TRY(KxReadOptional(value, length));
  return KxWriteInDocumentUnits(*Factory(), length, RDxUnitKind::kLength, text);
}
