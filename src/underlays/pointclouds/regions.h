#pragma once

#include <string>
#include <vector>

#include "basekit/guid.h"
#include "cloudsvc/scan_files.h"
#include "core/automation.h"
#include "core/cache.h"
#include "idl/underlays/point_clouds.h"

class CKxPointCloud;
class CKxPointCloudRegion;
class CKxPointCloudScan;

// A record's id as clients see it: in braces, in capitals.
HRESULT KxGuidText(const UTxGUID& id, std::wstring& text);

// The regions of a point cloud's project, by position or by id; read once from the service.
class CKxPointCloudRegions final : public KxAutomation<KxObject, PointCloudRegions> {
 public:
  explicit CKxPointCloudRegions(CKxPointCloud& cloud);

  LONG TypeCode() const override { return kPointCloudRegionsObject; }

  CKxPointCloud& Cloud() const;

  KX_MEMBERS(PointCloudRegions);

 private:
  HRESULT GetRegionObject(const RDxScanRegion& record, PointCloudRegion** result);

  KxCache<UTxGUID, CKxPointCloudRegion> regions_;
};

// A region of a point cloud's project.
class CKxPointCloudRegion final : public KxAutomation<KxObject, PointCloudRegion> {
 public:
  CKxPointCloudRegion(CKxPointCloudRegions& owner, const UTxGUID& id);

  LONG TypeCode() const override { return kPointCloudRegionObject; }

  KX_MEMBERS(PointCloudRegion);

 private:
  CKxPointCloud& Cloud() const;
  HRESULT GetRecord(const RDxScanRegion*& record) const;

  const UTxGUID id_;
};

// The scans of a point cloud's project, by position or by id; read once from the service.
class CKxPointCloudScans final : public KxAutomation<KxObject, PointCloudScans> {
 public:
  explicit CKxPointCloudScans(CKxPointCloud& cloud);

  LONG TypeCode() const override { return kPointCloudScansObject; }

  CKxPointCloud& Cloud() const;

  KX_MEMBERS(PointCloudScans);

 private:
  HRESULT GetScanObject(const RDxScanRecord& record, PointCloudScan** result);

  KxCache<UTxGUID, CKxPointCloudScan> scans_;
};

// A scan of a point cloud's project.
class CKxPointCloudScan final : public KxAutomation<KxObject, PointCloudScan> {
 public:
  CKxPointCloudScan(CKxPointCloudScans& owner, const UTxGUID& id);

  LONG TypeCode() const override { return kPointCloudScanObject; }

  KX_MEMBERS(PointCloudScan);

 private:
  CKxPointCloud& Cloud() const;
  HRESULT GetRecord(const RDxScanRecord*& record) const;

  const UTxGUID id_;
};
