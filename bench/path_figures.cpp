// What a path of one line costs to make in a sketch of many other lines, over a sketch of few.

#include "app/model_builder.h"
#include "app/sketch_builder.h"
#include "figures.h"
#include "idl/features/part_features.h"
#include "idl/features/swept/path.h"
#include "idl/geometry.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/planar_sketch.h"
#include "measure.h"

namespace {

constexpr int kFewLines = 100;
constexpr int kManyLines = 2'000;
constexpr int kTimedPaths = 200;

// A sketch of lines that touch no other, one of which is the one to follow.
class LooseLines {
 public:
  explicit LooseLines(int others) {
    Check(CKxApplication::Start(host_));
    Check(builder_.Document().GetPrivateFactory(&factory_));
    CComPtr<IDispatch> hub;
    Check(part_->get_PartFeatures(&hub));
    hub_ = CComQIPtr<PartFeatures>(hub);
    CComPtr<PlanarSketch> sketch;
    Check(factory_->GetObjectFromRef(KxSeedPlanarSketch(builder_), KX_IID_AND_OUT(&sketch)));
    Check(sketch->get_SketchLines(&lines_));
    for (int line = 0; line < others; ++line) {
      AddLine(2 * line);
    }
    lone_ = AddLine(-2);
    // The host indexes the ends of a sketch's curves on the first path after a change.
    CreatePath();
  }

  void CreatePath() const {
    CComPtr<Path> path;
    Check(hub_->CreatePath(lone_, &path));
  }

 private:
  CComPtr<SketchLine> AddLine(double y) {
    CComPtr<Point2d> start, end;
    CComPtr<SketchLine> line;
    Check(host_->Point2d(0, y, &start));
    Check(host_->Point2d(1, y, &end));
    Check(lines_->AddByTwoPoints(start, end, &line));
    return line;
  }

  const CComPtr<HostDocument> part_ = NewPart();
  const KxModelBuilder builder_{part_};
  CComPtr<CKxApplication> host_;
  CComPtr<_IKxCalvoraPvtFactory> factory_;
  CComPtr<PartFeatures> hub_;
  CComPtr<SketchLines> lines_;
  CComPtr<SketchLine> lone_;
};

double CreateGrowth() {
  const auto secondsAmong = [](int others) {
    const LooseLines sketch(others);
    return SecondsEach(kTimedPaths, [&] { sketch.CreatePath(); });
  };
  return secondsAmong(kManyLines) / secondsAmong(kFewLines);
}

}  // namespace

Figures PathFigures() {
  return {{"path_create_growth", CreateGrowth}};
}
