// Drawing the parallel of a chain of curves.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "curve_chain.h"
#include "dsgmodel/sketch/shape_builder.h"
#include "geomlib/parallel.h"
#include "layout_editor.h"

namespace {

// The curves with which the first may go on: those given, or all of its sketch that are like it.
std::vector<RDxICurve2> CandidatesFor(const RDxICurve2& first, const KxSketchOffset& offset) {
  const bool construction = first.GetGeometry()->IsConstructionFlagUsed();
  std::vector<RDxICurve2> candidates;
  for (const RDxSketchOccGeom& geometry : first.GetPlanarSketch()->GetAllSketchOccGeoms()) {
    const RDxICurve2 curve(geometry);
    // The first curve is left out because the chain already starts with it; offered again, it
    // could be taken for its own continuation.
    if (!curve || geometry == first.GetSketchOccGeom() || curve.IsDegenerate()) {
      continue;
    }
    const bool alike = curve.GetGeometryEnum() != RDxGeometryEnum::kHandle &&
                       curve.GetGeometry()->IsConstructionFlagUsed() == construction;
    // When the chain is followed, curves qualify if they are not handles and share the first one's
    // construction flag. Otherwise only the given curves count, whatever their flag, and one given
    // twice becomes a single candidate because the loop runs over the sketch.
    if (offset.followChain ? alike : std::ranges::count(offset.curves, geometry) > 0) {
      candidates.push_back(curve);
    }
  }
  return candidates;
}

// The sign tells the side: positive to the right of the curve as it runs, negative to the left.
// For a line along +X, whose right is -Y, a point 3 above it gives -3.
double DistanceToTheRight(const ZmGeCurve2d& curve, double param, const ZmGePoint2d& point) {
  return (point - curve.pointAt(param)).dot(ZmGeRightOf(curve, param));
}

double DistanceOf(const KxSketchOffset& offset, const RDxICurve2& first,
                  const KxCurveChain& chain) {
  const ZmGePoint2d& point = offset.throughPoint;
  // Here throughPoint only expresses a distance, so it is measured at the start of the first
  // curve, in that curve's own direction, and the rest of the chain has no say.
  if (!offset.pointGiven) {
    const std::unique_ptr<ZmGeCurve2d> shape = first.AllocZmGeCurve2d();
    return DistanceToTheRight(*shape, shape->startParam(), point);
  }

  // The chain holds at least the first curve, so there is a smallest element to dereference. All
  // shapes run the way of the first, so the sign means the same side on each of them.
  const ZmGeCurve2d& nearest = **std::ranges::min_element(
      chain.Shapes(), {}, [&](const auto& shape) { return shape->distanceTo(point); });
  // An arc is measured at the parameter that faces the point from the centre, and not at the
  // nearest point of the arc, which may be one of its ends.
  if (const auto* arc = dynamic_cast<const ZmGeCircArc2d*>(&nearest)) {
    return DistanceToTheRight(*arc, arc->paramInDirection(point - arc->center()), point);
  }
  return DistanceToTheRight(nearest, nearest.nearestParam(point), point);
}

// A spline parallel becomes an offset curve that is given its source geometry; any other shape
// goes through the builder as a curve of its own. Both take their ends from the same builder.
RDxCurve2* AddParallel(RDxShapeBuilder& builder, const ZmGeCurve2d& shape,
                       const RDxICurve2& source) {
  const auto* spline = dynamic_cast<const ZmGeNurbCurve2d*>(&shape);
  if (!spline) {
    return builder.Add(shape);
  }
  return source.GetPlanarSketch()->Add<RDxOffsetCurve2>(builder.EndsOf(shape), *spline,
                                                        source.GetGeometry());
}

}  // namespace

HRESULT KxSketchLayoutEditor::Offset(RDxPlanarSketch& sketch, const KxSketchOffset& offset,
                                     RDxNodes& curves) {
  const auto isCurveOfSketch = [&](const RDxSketchOccGeom& geometry) {
    const RDxICurve2 curve(geometry);
    return curve && curve.GetPlanarSketch() == &sketch && !curve.IsDegenerate();
  };
  using enum KxArgumentFault;
  // What sets how far the parallel lies.
  const std::wstring_view measure = offset.pointGiven ? L"point" : L"distance";
  KX_REQUIRE(!offset.curves.empty(), KxRefuseArgument(E_INVALIDARG, L"curves", kEmpty));
  KX_REQUIRE(offset.throughPoint.isFinite(), KxRefuseArgument(E_INVALIDARG, measure, kNotFinite));
  // Together with the test for an empty list above, this makes the first curve fit to start the
  // chain: it exists, lies in this sketch and is not degenerate.
  KX_REQUIRE(std::ranges::all_of(offset.curves, isCurveOfSketch),
             KxRefuseArgument(E_INVALIDARG, L"curves", kWrongKind, L"curves of this sketch"));

  const RDxICurve2 first(offset.curves.front());
  std::vector<RDxICurve2> candidates = CandidatesFor(first, offset);
  KxCurveChain chain(first);
  chain.Grow(candidates);
  // Grow removes each curve that it takes, so a leftover means that the given curves do not form
  // one chain, as when A and B meet but D lies apart. When the chain is followed, leftovers are
  // merely the rest of the sketch.
  KX_REQUIRE(offset.followChain || candidates.empty(),
             KxRefuseArgument(E_INVALIDARG, L"curves", kOutOfRange, L"curves end to end"));

  const double distance = DistanceOf(offset, first, chain);
  // The sign only picks the side, so the size is tested without it. A point on the chain gives no
  // usable distance and is refused.
  KX_REQUIRE(ZmGeIsSize(std::abs(distance)),
             KxRefuseArgument(E_INVALIDARG, measure, kOutOfRange, L"off the curves"));
  const std::vector<ZmGeParallelPiece> pieces = ZmGeParallelTo(chain.Shapes(), distance);
  KX_REQUIRE(!pieces.empty(), KxRefuseArgument(E_INVALIDARG, measure, kOutOfRange,
                                               L"where the curves have a parallel"));

  return sketch.Transact(L"Offset", [&] {
    RDxShapeBuilder builder(sketch);
    for (const ZmGeParallelPiece& piece : pieces) {
      // The source of a piece is an index into the shapes handed to ZmGeParallelTo, and it fits
      // Curves as well because the chain keeps both lists in the same order.
      RDxCurve2* curve = AddParallel(builder, *piece.shape, chain.Curves()[piece.source]);
      curve->SetConstruction(offset.construction);
      curves.push_back(curve);
    }
  });
}
