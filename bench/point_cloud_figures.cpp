// What moving a point cloud and then converting a point costs, on a cloud of 1,000,000 seeded
// points over one of 1,000: neither looks at the points. And what the first count of a part's
// clouds after an undo and a redo of the last costs, among 10,000 clouds over among 1,000.

#include <string>
#include <vector>

#include "apikit/application.h"
#include "apikit/transient_geometry.h"
#include "cloudsvc/scan_files.h"
#include "figures.h"
#include "geomlib/matrix.h"
#include "idl/underlays/point_clouds.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "script.h"

namespace {

constexpr int kFewPoints = 1'000;
constexpr int kManyPoints = 1'000'000;
constexpr int kTimedEdits = 200;
constexpr int kFewClouds = 1'000;
constexpr int kManyClouds = 10'000;
constexpr int kTimedUndos = 10;

template <class Interface, class Value>
CComPtr<Interface> MakeTransient(const Value& value) {
  CComPtr<_IKxTransientGeometry> maker;
  Check(KxUtil::CoCreateInstance(kTransientGeometryClassId, KX_IID_AND_OUT(&maker)));
  CComPtr<Interface> made;
  Check(maker->Create(value, KX_IID_AND_OUT(&made)));
  return made;
}

// A part with one cloud of so many points, spread along a line.
class CloudPart {
 public:
  explicit CloudPart(int count) {
    const std::wstring name = L"bench-" + std::to_wstring(count) + L".vks";
    std::vector<ZmGePoint3d> points;
    points.reserve(count);
    for (int index = 0; index < count; ++index)
      points.emplace_back(index * 0.001, 0, 0);
    RDxScanFile::Seed(name).SetPoints(std::move(points));
    CComPtr<IDispatch> clouds;
    Check(part_->get_PointClouds(&clouds));
    const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
    Check(CComQIPtr<PointClouds>(clouds)->Add(CComBSTR(name).m_str, missing, missing, missing,
                                              &cloud_));
  }

  PointCloud& Cloud() const { return *cloud_; }

 private:
  CComPtr<HostDocument> part_ = NewPart();
  CComPtr<PointCloud> cloud_;
};

double EditCost() {
  const auto secondsEach = [](int count) {
    const CloudPart part(count);
    const CComPtr<Point> origin = MakeTransient<Point>(ZmGePoint3d(0, 0, 0));
    int step = 0;
    return SecondsEach(kTimedEdits, [&] {
      ++step;
      const CComPtr<Matrix> placement =
          MakeTransient<Matrix>(ZmGeMatrix3d::translation({step * 0.5, 0, 0}));
      Check(part.Cloud().put_Transformation(placement));
      CComPtr<Point> placed;
      Check(part.Cloud().PointCloudToModel(origin, &placed));
    });
  };
  return secondsEach(kManyPoints) / secondsEach(kFewPoints);
}

// Clouds of a part as a script attaches them, all from one small seeded scan.
class ScriptedClouds {
 public:
  ScriptedClouds() { RDxScanFile::Seed(L"bench-few.vks").SetPoints({{0, 0, 0}, {1, 0, 0}}); }

  // part.PointClouds.Add "bench-few.vks"
  void Add() const { part_(L"PointClouds")(L"Add", L"bench-few.vks"); }

  // count = part.PointClouds.Count
  double Count() const { return part_(L"PointClouds")(L"Count").Number(); }

  // part.Undo, and part.Redo
  void Undo() const { part_(L"Undo"); }
  void Redo() const { part_(L"Redo"); }

 private:
  const Script host_ = ScriptHost(ScriptArguments::kByValue);
  const Script part_ = host_(L"NewPart");
};

// The first count after an undo of the last cloud, and after its redo, costs what they touch,
// whatever the other clouds. It stays under 3.
double UndoCountGrowth() {
  const auto secondsAmong = [](int count) {
    const ScriptedClouds part;
    for (int made = 0; made < count; ++made)
      part.Add();
    part.Count();
    return SecondsEach(kTimedUndos, [&] {
      part.Undo();
      part.Count();
      part.Redo();
      part.Count();
    });
  };
  return secondsAmong(kManyClouds) / secondsAmong(kFewClouds);
}

}  // namespace

Figures PointCloudFigures() {
  return {{"cloud_edit_cost", EditCost}, {"cloud_undo_count_growth", UndoCountGrowth}};
}
