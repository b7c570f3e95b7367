// Moving geometry within its sketch, and copying it to another.

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/line2.h"
#include "geomlib/bound_block.h"
#include "layout_editor.h"
#include "paramcore/node_set.h"
#include "sketchsvc/point_drag.h"
#include "sketchsvc/sketches/geometry_copier.h"

namespace {

constexpr wchar_t kCopyGeometryName[] = L"Copy Sketch Geometry";

// Fills selection with the items as geometry, each one once, so that an item given twice is not
// moved or copied twice. A failure can leave selection partly filled, so callers go on only when
// this succeeds.
HRESULT ReadSelection(const RDxPlanarSketch& sketch, const RDxNodes& items,
                      RDxGeometries2& selection) {
  using enum KxArgumentFault;
  RDxNodeSet distinct;
  distinct.InsertAll(items);
  for (RDxNode* item : distinct) {
    auto* geometry = KxMetaCast<RDxGeometry2>(item);
    KX_REQUIRE(geometry && geometry->GetPlanarSketch() == &sketch,
               KxRefuseArgument(E_INVALIDARG, L"items", kWrongKind, L"items of this sketch"));
    selection.push_back(geometry);
  }
  return selection.empty() ? KxRefuseArgument(E_INVALIDARG, L"items", kEmpty) : S_OK;
}

// Gives the selected curves points of their own wherever they share one with another curve.
void Detach(const RDxGeometries2& selection) {
  RDxNodeSet selected;
  selected.InsertAll(selection);
  // Handles are not counted as other users of a point, since PointsThatMoveWith sends the tangent
  // points of a moved curve's handles along with it.
  const auto staysBehind = [&](const RDxCurve2* user) {
    return !selected.Contains(user) && !KxIsA<RDxHandle2>(user);
  };

  // Holds one substitute for each shared point, so selected curves stay joined to each other. If
  // lines A, B and C meet at P and only A and B are selected, both get the same new point and C
  // keeps P.
  std::unordered_map<const RDxPoint2*, RDxPoint2*> substitutes;
  for (RDxGeometry2* geometry : selection) {
    auto* curve = KxMetaCast<RDxCurve2>(geometry);
    if (!curve) {
      continue;
    }
    RDxPoints2 points = curve->GetRawPointUses();
    for (RDxPoint2*& point : points) {
      // A point that is itself selected is not replaced: it moves, and the unselected curves on it
      // follow.
      if (!selected.Contains(point) && std::ranges::any_of(point->GetCurveUses(), staysBehind)) {
        // The lookup adds a null entry for a point not met before; the first curve fills it in and
        // later ones reuse it.
        RDxPoint2*& substitute = substitutes[point];
        if (!substitute) {
          substitute = curve->GetPlanarSketch()->AddCurvePoint(point->GetPosition());
        }
        point = substitute;
      }
    }
    curve->SetPointUses(std::move(points));
  }
}

// The drag can tell how a rigid curve turns only from two ends; one without them is turned here.
void TurnInPlace(RDxCurve2& curve, const ZmGeMatrix2d& motion) {
  const RDxPoint2* start = curve.GetStartPoint();
  // Applies to a rigid curve with no start point, or with both ends at the same position; the
  // comparison is exact.
  if (curve.IsRigid() && (!start || start->GetPosition() == curve.GetEndPoint()->GetPosition())) {
    const ZmGePoint2d& pivot = (start ? start : curve.GetCenterPoint())->GetPosition();
    // The translation undoes what the motion does to the pivot, so only the turn remains and the
    // drag adds the shift later. For a quarter turn about the origin and a pivot at (2, 0), the
    // motion gives (0, 2), the translation is (2, -2), and the pivot is back at (2, 0).
    curve.TransformShape(ZmGeMatrix2d::translation(pivot - motion * pivot) * motion);
  }
}

RDxPoints2 PointsThatMoveWith(const RDxCurve2& curve) {
  RDxPoints2 points = curve.GetRawPointUses();
  // The tangent points are not among the curve's own point uses, so they are gathered through its
  // handles; otherwise they would get no target in the drag.
  for (const auto* handle : RDxFragment::GetImmediateKindOfPredecessors<RDxHandle2>(curve)) {
    points.push_back(handle->GetTangentPoint());
  }
  return points;
}

// Works in two passes: the first turns curves, places blocks and gathers points, the second sends
// the points to their targets in a single drag. The result of that drag is the result of the move.
HRESULT MoveSelection(const RDxGeometries2& selection, const ZmGeMatrix2d& motion) {
  RDxPoints2 points;
  for (RDxGeometry2* geometry : selection) {
    KX_REQUIRE(!geometry->IsDriven(), E_FAIL);
    if (auto* point = KxMetaCast<RDxPoint2>(geometry)) {
      points.push_back(point);
    } else if (auto* curve = KxMetaCast<RDxCurve2>(geometry)) {
      TurnInPlace(*curve, motion);
      std::ranges::copy(PointsThatMoveWith(*curve), std::back_inserter(points));
    } else if (auto* block = KxMetaCast<RDxRigidSetInstance2>(geometry)) {
      // The motion stands on the left, so it acts in sketch coordinates after the block's own
      // placement. A block adds no points to the drag.
      block->SetInstanceTransform(motion * block->GetInstanceTransform());
    }
  }

  RDxPointDrag drag;
  for (RDxPoint2* point : points) {
    drag.Send(*point, motion * point->GetPosition());
  }
  return drag.Finish();
}

// Gives the box around one item. A block counts by its origin alone, not by its extent, and a
// degenerate curve adds nothing.
ZmGeBoundBlock2d BoundsOf(const RDxGeometry2& geometry) {
  const auto* curve = KxMetaCast<RDxCurve2>(&geometry);
  if (curve && !curve->IsDegenerate()) {
    return curve->AllocZmGeCurve2d()->orthoBoundBlock();
  }
  ZmGeBoundBlock2d bounds;
  if (const auto* point = KxMetaCast<RDxPoint2>(&geometry)) {
    bounds.add(point->GetPosition());
  } else if (const auto* block = KxMetaCast<RDxRigidSetInstance2>(&geometry)) {
    bounds.add(block->GetInstanceTransform().origin());
  }
  return bounds;
}

// The centre of the common box, not the average of the items: points at x = 0, 1 and 10 give 5.
ZmGePoint2d MiddleOf(const RDxGeometries2& selection) {
  ZmGeBoundBlock2d bounds;
  for (const RDxGeometry2* geometry : selection) {
    bounds.add(BoundsOf(*geometry));
  }
  return bounds.center();
}

}  // namespace

HRESULT KxSketchLayoutEditor::Transform(RDxPlanarSketch& sketch, const RDxNodes& items,
                                        const KxSketchMotion& motion, RDxNodes& moved) {
  RDxGeometries2 selection;
  KX_TRY(ReadSelection(sketch, items, selection));
  KX_REQUIRE(motion.matrix.isFinite(), E_INVALIDARG);
  KX_TRY(sketch.Transact(motion.copy ? kCopyGeometryName : L"Move Sketch Geometry", [&] {
    if (motion.copy) {
      // The copies take the place of the originals in selection, which is how they reach moved
      // below. Detaching plays no part here, because the originals stay where they are.
      selection = KxGeometryCopier(sketch, motion.matrix).CopyAll(selection);
      return S_OK;
    }
    if (motion.detach) {
      Detach(selection);
    }
    return MoveSelection(selection, motion.matrix);
  }));
  moved.assign(selection.begin(), selection.end());
  return S_OK;
}

HRESULT KxSketchLayoutEditor::TransferSketch(const RDxPlanarSketch& sketch,
                                             RDxPlanarSketch& target) {
  KX_REQUIRE(&sketch != &target, E_INVALIDARG);
  return target.Transact(kCopyGeometryName,
                         [&] { KxGeometryCopier(target).CopyAll(sketch.GetGeometries().Items()); });
}

HRESULT KxSketchLayoutEditor::TransferEntities(const RDxPlanarSketch& sketch, const RDxNodes& items,
                                               RDxPlanarSketch& target,
                                               const std::optional<ZmGePoint2d>& position) {
  RDxGeometries2 selection;
  KX_TRY(ReadSelection(sketch, items, selection));
  // If the middle of the items is (3, 1) and the position (10, 5), the step is (7, 4). With no
  // position it is zero.
  const ZmGeVector2d step = position ? *position - MiddleOf(selection) : ZmGeVector2d();
  // Testing the difference covers a position that is not finite as well as finite values so far
  // apart that subtracting them overflows.
  KX_REQUIRE(step.isFinite(),
             KxRefuseArgument(E_INVALIDARG, L"position", KxArgumentFault::kOutOfRange,
                              L"within reach of the items"));
  return target.Transact(kCopyGeometryName, [&] {
    KxGeometryCopier(target, ZmGeMatrix2d::translation(step)).CopyAll(selection);
  });
}
