// What moving a point cloud and then converting a point costs, on a cloud of 1,000,000 seeded
// points over one of 1,000: neither looks at the points.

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

namespace {

constexpr int kFewPoints = 1'000;
constexpr int kManyPoints = 1'000'000;
constexpr int kTimedEdits = 200;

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

}  // namespace

Figures PointCloudFigures() {
  return {{"cloud_edit_cost", EditCost}};
}
