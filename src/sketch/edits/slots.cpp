// The closed shapes that a sketch draws from points and a size.

#include <functional>
#include <initializer_list>

#include "apikit/early_return.h"
#include "sketch/base/entity_input.h"
#include "sketch/base/sketch_base.h"
#include "sketch/conics/sweep_angle.h"
#include "sketchsvc/layout_operations.h"

namespace {

using SlotDrawer =
    std::function<HRESULT(IKxSketchLayoutOperations& layout, RDxPlanarSketch& sketch,
                          const std::vector<KxPoint2dInput>& points, RDxNodes& curves)>;

HRESULT AddSlot(CKxSketchBase& sketch, std::initializer_list<KxSketchArgument> points, double size,
                const SlotDrawer& draw, SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireSize(size, L"size"));
  KxSketchAddition addition;
  RDxNodes curves;
  KX_TRY(sketch.BeginAddition(points, addition));
  KX_TRY(draw(addition.service->Layout(), *addition.sketch, addition.points, curves));
  return sketch.MakeEntitiesEnumeratorFromRefs(curves, result);
}

SlotDrawer StraightSlot(decltype(&IKxSketchLayoutOperations::AddSlotByCenters) add, double size) {
  return [=](auto& layout, auto& sketch, const auto& points, auto& curves) {
    return (layout.*add)(sketch, points[0], points[1], size, curves);
  };
}

}  // namespace

HRESULT CKxSketchBase::AddByTwoPointsAndSize1(IDispatch* first, IDispatch* second, double size,
                                              SketchEntitiesEnumerator** result) {
  const SlotDrawer draw = StraightSlot(&IKxSketchLayoutOperations::AddSlotByCenters, size);
  return AddSlot(*this, {{first, L"firstPoint"}, {second, L"secondPoint"}}, size, draw, result);
}

HRESULT CKxSketchBase::AddByTwoPointsAndSize2(IDispatch* first, IDispatch* second, double size,
                                              SketchEntitiesEnumerator** result) {
  const SlotDrawer draw = StraightSlot(&IKxSketchLayoutOperations::AddSlotByTips, size);
  return AddSlot(*this, {{first, L"firstPoint"}, {second, L"secondPoint"}}, size, draw, result);
}

HRESULT CKxSketchBase::AddByTwoPointsAndSize3(IDispatch* first, IDispatch* second, double size,
                                              SketchEntitiesEnumerator** result) {
  const SlotDrawer draw = StraightSlot(&IKxSketchLayoutOperations::AddSlotByMiddle, size);
  return AddSlot(*this, {{first, L"firstPoint"}, {second, L"secondPoint"}}, size, draw, result);
}

HRESULT CKxSketchBase::AddByThreePointsAndSize(IDispatch* first, IDispatch* second,
                                               IDispatch* third, double size,
                                               SketchEntitiesEnumerator** result) {
  const auto draw = [&](auto& layout, auto& sketch, const auto& points, auto& curves) {
    return layout.AddArcSlotByThreePoints(sketch, points[0], points[1], points[2], size, curves);
  };
  return AddSlot(*this, {{first, L"firstPoint"}, {second, L"secondPoint"}, {third, L"thirdPoint"}},
                 size, draw, result);
}

HRESULT CKxSketchBase::AddByTwoPointsAngleAndSize(IDispatch* first, IDispatch* second, double angle,
                                                  double size, SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireArcSweep(angle, L"angle"));
  const auto draw = [&](auto& layout, auto& sketch, const auto& points, auto& curves) {
    return layout.AddArcSlotByCenter(sketch, points[0], points[1], angle, size, curves);
  };
  return AddSlot(*this, {{first, L"firstPoint"}, {second, L"secondPoint"}}, size, draw, result);
}
