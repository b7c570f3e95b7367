// How the cost of a sketch line grows with the sketch, and what holding one takes.

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "apikit/private_factory.h"
#include "app/sketch_builder.h"
#include "figures.h"
#include "heap.h"
#include "idl/geometry.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/sketch.h"
#include "measure.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kFewLines = 1'000;
constexpr int kManyLines = 100'000;
constexpr int kTimedLines = 500;

// The lines of a sketch in a part of its own.
class LineSketch {
 public:
  explicit LineSketch(int count) {
    const KxModelBuilder builder(part_);
    CComPtr<_IKxCalvoraPvtFactory> factory;
    CComPtr<Sketch> sketch;
    Check(builder.Document().GetPrivateFactory(&factory));
    Check(factory->GetObjectFromRef(KxSeedPlanarSketch(builder), KX_IID_AND_OUT(&sketch)));
    Check(sketch->get_SketchLines(&lines_));
    Check(CKxApplication::Start(host_));
    while (count_ < count)
      AddLine();
  }

  int Count() const { return count_; }

  void AddLine() {
    CComPtr<Point2d> start, end;
    CComPtr<SketchLine> line;
    Check(host_->Point2d(0, count_, &start));
    Check(host_->Point2d(1, count_, &end));
    Check(lines_->AddByTwoPoints(start, end, &line));
    ++count_;
  }

  // Hands every line to `visit`, as For Each does. Next fills its target as raw memory, so each
  // line is let go of before the next is asked for.
  template <class Visit>
  void Walk(Visit visit) const {
    CComPtr<IUnknown> enumerator;
    Check(lines_->get__NewEnum(&enumerator));
    const CComQIPtr<IEnumVARIANT> items(enumerator);
    for (CComVariant item; items->Next(1, &item, nullptr) == S_OK; item.Clear())
      visit(item.pdispVal);
  }

  // Asks for every line by its number, as `For i = 1 To n: lines.Item(i)` does.
  void WalkByIndex() const {
    LONG count = 0;
    Check(lines_->get_Count(&count));
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<SketchLine> line;
      Check(lines_->get_Item(index, &line));
    }
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  CComPtr<CKxApplication> host_;
  CComPtr<SketchLines> lines_;
  int count_ = 0;
};

double SecondsToAddLine(LineSketch& sketch) {
  return SecondsEach(kTimedLines, [&] { sketch.AddLine(); });
}

// As many lines are visited at either size, so a small sketch is walked over and over.
double SecondsToVisitLine(LineSketch& sketch) {
  const int walks = std::max(kManyLines / sketch.Count(), 1);
  return SecondsEach(walks, [&] { sketch.Walk([](IDispatch*) {}); }) / sketch.Count();
}

double SecondsToIndexLine(LineSketch& sketch) {
  const int walks = std::max(kManyLines / sketch.Count(), 1);
  return SecondsEach(walks, [&] { sketch.WalkByIndex(); }) / sketch.Count();
}

// Compares a large sketch with a small one. Drawing the large one takes far longer than all that
// is timed in it, so it is drawn once for every run of every figure.
class SketchGrowth {
 public:
  double Of(double (*secondsEach)(LineSketch& sketch)) {
    if (!large_)
      large_.emplace(kManyLines);
    LineSketch smallSketch(kFewLines);
    return secondsEach(*large_) / secondsEach(smallSketch);
  }

 private:
  std::optional<LineSketch> large_;
};

double BytesPerObject() {
  const LineSketch sketch(kFewLines);
  std::vector<CComPtr<IDispatch>> held;
  held.reserve(sketch.Count());
  const double before = HeapBytesInUse();
  sketch.Walk([&](IDispatch* line) { held.emplace_back(line); });
  return (HeapBytesInUse() - before) / sketch.Count();
}

}  // namespace

Figures SketchFigures() {
  const auto growth = std::make_shared<SketchGrowth>();
  return {
      // First, because it walks the whole heap, which the large sketch makes slow.
      {"bytes_per_object", BytesPerObject},
      {"line_enumerate_growth", [growth] { return growth->Of(SecondsToVisitLine); }},
      {"line_index_growth", [growth] { return growth->Of(SecondsToIndexLine); }},
      {"line_add_growth", [growth] { return growth->Of(SecondsToAddLine); }},
  };
}
