// How the cost of adding a line to a 3D sketch, of asking a line for its constraints, and of the
// first length of a helix added beside others, grows with the sketch.

#include "apikit/private_factory.h"
#include "figures.h"
#include "idl/geometry.h"
#include "idl/sketch3d/codes.h"
#include "idl/sketch3d/constraints/geometric.h"
#include "idl/sketch3d/lines.h"
#include "idl/sketch3d/points.h"
#include "idl/sketch3d/sketch3d.h"
#include "measure.h"
#include "platform/atl/com_variant.h"
#include "script.h"

namespace {

constexpr int kFewLines = 1'000;
constexpr int kManyLines = 20'000;
constexpr int kTimedLines = 200;
constexpr int kTimedQueries = 2'000;
constexpr int kFewHelices = 6;
constexpr int kManyHelices = 60;
constexpr int kTimedHelices = 3;
constexpr int kFewUndoneLines = 1'000;
constexpr int kManyUndoneLines = 10'000;
constexpr int kTimedUndos = 10;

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

// Helices of one 3D sketch as a script adds them, each round an axis of its own beside the others.
class HelixSketch {
 public:
  // Set helices = part.Sketches3D.Add.HelicalCurves
  // Set shape = helices.CreateConstantShapeDefinition(kPitchAndRevolutionHelicalCurve, _
  //     host.Point(x, 0, 0), host.Point(x, 0, 1), host.Point(x + 1, 0, 0), 2, 0.5, 4)
  // Set helix = helices.Add(shape)
  Script Add() {
    const double x = 5.0 * count_++;
    const Script shape =
        helices_(L"CreateConstantShapeDefinition", LONG{kPitchAndRevolutionHelicalCurve},
                 Point(x, 0, 0), Point(x, 0, 1), Point(x + 1, 0, 0), 2.0, 0.5, 4.0);
    return helices_(L"Add", shape);
  }

  // length = helix.DrivenEntities.Item(1).Length
  static double Length(const Script& helix) {
    return helix(L"DrivenEntities")(L"Item", LONG{1})(L"Length").Number();
  }

 private:
  Script Point(double x, double y, double z) const { return host_(L"Point", x, y, z); }

  const Script host_ = ScriptHost(ScriptArguments::kByValue);
  const Script helices_ = host_(L"NewPart")(L"Sketches3D")(L"Add")(L"HelicalCurves");
  int count_ = 0;
};

// Lines of a 3D sketch as a script adds them, each from the end of the one before.
class ScriptedLines3D {
 public:
  // Set lines = part.Sketches3D.Add.SketchLines3D
  // lines.AddByTwoPoints host.Point(n, 0, 0), host.Point(n + 1, 0, 0)
  void Add() {
    const double x = count_++;
    lines_(L"AddByTwoPoints", Point(x, 0, 0), Point(x + 1, 0, 0));
  }

  // length = lines.Item(lines.Count).Length
  double LastLength() const { return lines_(L"Item", lines_(L"Count"))(L"Length").Number(); }

  // part.Undo, and part.Redo
  void Undo() const { part_(L"Undo"); }
  void Redo() const { part_(L"Redo"); }

 private:
  Script Point(double x, double y, double z) const { return host_(L"Point", x, y, z); }

  const Script host_ = ScriptHost(ScriptArguments::kByValue);
  const Script part_ = host_(L"NewPart");
  const Script lines_ = part_(L"Sketches3D")(L"Add")(L"SketchLines3D");
  int count_ = 0;
};

// The first length of the last line read after an undo of its add, and after the redo, costs
// what they touch, whatever the others. It stays under 3.
double UndoLengthGrowth() {
  const auto secondsAmong = [](int count) {
    ScriptedLines3D sketch;
    for (int made = 0; made < count; ++made)
      sketch.Add();
    sketch.LastLength();
    return SecondsEach(kTimedUndos, [&] {
      sketch.Undo();
      sketch.LastLength();
      sketch.Redo();
      sketch.LastLength();
    });
  };
  return secondsAmong(kManyUndoneLines) / secondsAmong(kFewUndoneLines);
}

// The first length of a helix just added measures that helix alone, whatever the others of its
// sketch. It stays under 3.
double HelixLengthGrowth() {
  const auto secondsAmong = [](int count) {
    HelixSketch sketch;
    for (int made = 0; made < count; ++made)
      sketch.Add();
    double seconds = 0;
    for (int timed = 0; timed < kTimedHelices; ++timed) {
      const Script helix = sketch.Add();
      seconds += Seconds([&] { HelixSketch::Length(helix); });
    }
    return seconds / kTimedHelices;
  };
  return secondsAmong(kManyHelices) / secondsAmong(kFewHelices);
}

}  // namespace

Figures Sketch3DFigures() {
  return {{"sketch3d_line_add_growth", LineAddGrowth},
          {"sketch3d_entity_constraints_growth", EntityConstraintsGrowth},
          {"helix_length_growth", HelixLengthGrowth},
          {"sketch3d_undo_length_growth", UndoLengthGrowth}};
}
