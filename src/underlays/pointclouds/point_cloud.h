#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cloudsvc/scan_files.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "geomlib/oriented_box.h"
#include "idl/underlays/point_clouds.h"

class CKxPointCloudCrops;
class CKxPointCloudPlane;
class CKxPointCloudPoint;
struct KxRegionKind;
struct KxScanKind;
template <class Kind>
class CKxPointCloudRecords;
using CKxPointCloudRegions = CKxPointCloudRecords<KxRegionKind>;
using CKxPointCloudScans = CKxPointCloudRecords<KxScanKind>;
class CKxPointClouds;
class IKxPointCloudService;
class RDxPointCloudHolder;
struct KxPointCloudPick;

// A cloud of scanned points attached to a part, seen directly or through an occurrence. It reads
// its placement from the model and asks the document's point-cloud service for the rest.
class CKxPointCloud final : public KxTwin<KxNodeObject, PointCloud, PointCloudProxy> {
 public:
  CKxPointCloud(CKxPointClouds& owner, RDxPointCloudHolder* cloud,
                IKxComponentOccurrence* occurrence);
  ~CKxPointCloud() override;

  LONG TypeCode() const override {
    return InContext() ? kPointCloudProxyObject : kPointCloudObject;
  }

  CKxPointClouds& Clouds() const;
  HRESULT GetCloud(RDxPointCloudHolder*& cloud) const { return GetNode(cloud); }
  // The service of the cloud's own document, and the cloud.
  HRESULT GetService(IKxPointCloudService*& service, RDxPointCloudHolder*& cloud) const;
  // What `call` answers with the two.
  template <class Call>
  HRESULT WithService(Call&& call) const {
    IKxPointCloudService* service = nullptr;
    RDxPointCloudHolder* cloud = nullptr;
    KX_TRY(GetService(service, cloud));
    return call(*service, *cloud);
  }

  // From the cloud's own space to that of its part: its placement times its scale.
  HRESULT GetCloudTransform(ZmGeMatrix3d& transform) const;
  // From the cloud's own space to that of the model that sees it, through the occurrence.
  HRESULT GetCloudToModelTransform(ZmGeMatrix3d& transform) const;
  // The occurrence's placement; identity for a cloud seen directly.
  HRESULT GetOccurrenceTransform(ZmGeMatrix3d& transform) const;

  HRESULT GetCropCount(LONG& count) const;
  // In the space of the model that sees the cloud.
  HRESULT GetCropBox(LONG position, ZmGeOrientedBox& box) const;
  HRESULT GetCropFlag(LONG position, LONG& flag) const;
  HRESULT ClearCropsInService() const;
  HRESULT AddCropToService(const ZmGeOrientedBox& box, bool flag) const;

  // Read once; after a failure nothing is kept, and the next call reads again.
  HRESULT GetRegionRecords(const std::vector<RDxScanRegion>*& records);
  HRESULT GetScanRecords(const std::vector<RDxScanRecord>*& records);

  // The objects of planes and points picked on the cloud, kept while clients hold them.
  HRESULT MakePlane(const KxPointCloudPick& pick, IKxComponentOccurrence* occurrence, REFIID iid,
                    void** result);
  HRESULT MakePoint(const KxPointCloudPick& pick, IKxComponentOccurrence* occurrence, REFIID iid,
                    void** result);

  KX_MEMBERS(PointCloudProxy);

 private:
  HRESULT MapPoint(Point* point, bool toModel, Point** result);

  KxChild<CKxPointCloudRegions> regions_;
  KxChild<CKxPointCloudScans> scans_;
  KxChild<CKxPointCloudCrops> crops_;
  std::optional<std::vector<RDxScanRegion>> regionRecords_;
  std::optional<std::vector<RDxScanRecord>> scanRecords_;
  std::uint64_t picksMade_ = 0;
  KxCache<std::uint64_t, CKxPointCloudPlane> planes_;
  KxCache<std::uint64_t, CKxPointCloudPoint> points_;
};
