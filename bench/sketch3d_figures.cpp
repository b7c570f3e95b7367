// How the cost of adding a line to a 3D sketch, and of asking a line for its constraints, grows
// with the sketch.

#include "apikit/private_factory.h"
#include "figures.h"
#include "idl/geometry.h"
#include "idl/sketch3d/constraints/geometric.h"
#include "idl/sketch3d/lines.h"
#include "idl/sketch3d/points.h"
#include "idl/sketch3d/sketch3d.h"
#include "measure.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kFewLines = 1'000;
constexpr int kManyLines = 20'000;
constexpr int kTimedLines = 200;
constexpr int kTimedQueries = 2'000;

// The lines of a 3D sketch in a part of its own, each from the end of the one before, or each
// apart and held by a constraint of its own.
class LineSketch3D {
 public:
  LineSketch3D(int count, bool constrained) : constrained_(constrained) {
    Check(CKxApplication::Start(host_));
    CComPtr<IDispatch> sketches;
    Check(part_->get_Sketches3D(&sketches));
    CComPtr<Sketch3D> sketch;
    Check(CComQIPtr<Sketches3D>(sketches)->Add(&sketch));
    Check(sketch->get_SketchLines3D(&lines_));
    Check(sketch->get_GeometricConstraints3D(&constraints_));
    while (count_ < count)
      AddLine();
  }

  void AddLine() {
    CComPtr<Point> end;
    Check(host_->Point(count_ + 1.0, constrained_ ? 1.0 : 0.0, 0, &end));
    CComPtr<IUnknown> start;
    if (constrained_ || !last_) {
      CComPtr<Point> position;
      Check(host_->Point(count_, 0, 0, &position));
      start = position;
    } else {
      CComPtr<SketchPoint3D> point;
      Check(last_->get_EndSketchPoint(&point));
      start = point;
    }
    last_ = nullptr;
    Check(lines_->AddByTwoPoints(start, end, VARIANT_FALSE, CComVariant(), &last_));
    if (constrained_) {
      CComPtr<GroundConstraint3D> ground;
      Check(constraints_->AddGround(last_, &ground));
    }
    ++count_;
  }

  void ListConstraints() const {
    CComPtr<SketchConstraints3DEnumerator> held;
    Check(last_->get_Constraints(&held));
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  const bool constrained_;
  CComPtr<CKxApplication> host_;
  CComPtr<SketchLines3D> lines_;
  CComPtr<GeometricConstraints3D> constraints_;
  CComPtr<SketchLine3D> last_;
  int count_ = 0;
};

double LineAddGrowth() {
  const auto secondsAmong = [](int lines) {
    LineSketch3D sketch(lines, false);
    return SecondsEach(kTimedLines, [&] { sketch.AddLine(); });
  };
  return secondsAmong(kManyLines) / secondsAmong(kFewLines);
}

double EntityConstraintsGrowth() {
  const auto secondsAmong = [](int lines) {
    const LineSketch3D sketch(lines, true);
    return SecondsEach(kTimedQueries, [&] { sketch.ListConstraints(); });
  };
  return secondsAmong(kManyLines) / secondsAmong(kFewLines);
}

}  // namespace

Figures Sketch3DFigures() {
  return {{"sketch3d_line_add_growth", LineAddGrowth},
          {"sketch3d_entity_constraints_growth", EntityConstraintsGrowth}};
}
