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
class IKxPointCloudService;
class RDxPointCloudHolder;

// A record's id as clients see it: in braces, in capitals.
HRESULT KxGuidText(const UTxGUID& id, std::wstring& text);

// How regions and scans differ: their records, interfaces and classes, and the service's
// operations on their visibility.
struct KxRegionKind {
  using Record = RDxScanRegion;
  using List = PointCloudRegions;
  using Item = PointCloudRegion;
  using Object = CKxPointCloudRegion;
  static constexpr LONG kListType = kPointCloudRegionsObject;
  static constexpr LONG kItemType = kPointCloudRegionObject;

  static HRESULT Read(CKxPointCloud& cloud, const std::vector<Record>*& records);
  static HRESULT IsVisible(IKxPointCloudService& service, const RDxPointCloudHolder& cloud,
                           const UTxGUID& id, LONG& visible);
  static HRESULT SetVisible(IKxPointCloudService& service, RDxPointCloudHolder& cloud,
                            const UTxGUID& id, bool visible);
};

struct KxScanKind {
  using Record = RDxScanRecord;
  using List = PointCloudScans;
  using Item = PointCloudScan;
  using Object = CKxPointCloudScan;
  static constexpr LONG kListType = kPointCloudScansObject;
  static constexpr LONG kItemType = kPointCloudScanObject;

  static HRESULT Read(CKxPointCloud& cloud, const std::vector<Record>*& records);
  static HRESULT IsVisible(IKxPointCloudService& service, const RDxPointCloudHolder& cloud,
                           const UTxGUID& id, LONG& visible);
  static HRESULT SetVisible(IKxPointCloudService& service, RDxPointCloudHolder& cloud,
                            const UTxGUID& id, bool visible);
};

// The regions or the scans of a point cloud's project, by position or by id; read once.
template <class Kind>
class CKxPointCloudRecords final : public KxAutomation<KxObject, typename Kind::List> {
  using Item = typename Kind::Item;

 public:
  explicit CKxPointCloudRecords(CKxPointCloud& cloud);

  LONG TypeCode() const override { return Kind::kListType; }

  CKxPointCloud& Cloud() const;

  HRESULT get_Item(VARIANT index, Item** result) override;
  HRESULT get_Count(LONG* count) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  HRESULT GetRecordObject(const typename Kind::Record& record, Item** result);

  KxCache<UTxGUID, typename Kind::Object> items_;
};

using CKxPointCloudRegions = CKxPointCloudRecords<KxRegionKind>;
using CKxPointCloudScans = CKxPointCloudRecords<KxScanKind>;

// What a region and a scan share: a record of a point cloud, found by its id.
template <class Kind>
class CKxPointCloudRecordOf : public KxAutomation<KxObject, typename Kind::Item> {
 public:
  CKxPointCloudRecordOf(CKxPointCloudRecords<Kind>& owner, const UTxGUID& id);

  LONG TypeCode() const override { return Kind::kItemType; }

  HRESULT get_Name(BSTR* name) override;
  HRESULT get_Id(BSTR* id) override;
  HRESULT get_Parent(PointCloud** result) override;
  HRESULT get_Visible(VARIANT_BOOL* visible) override;
  HRESULT put_Visible(VARIANT_BOOL visible) override;

 protected:
  CKxPointCloud& Cloud() const;
  HRESULT GetRecord(const typename Kind::Record*& record) const;

  const UTxGUID id_;
};

// A region of a point cloud's project, with its colour.
class CKxPointCloudRegion final : public CKxPointCloudRecordOf<KxRegionKind> {
 public:
  using CKxPointCloudRecordOf::CKxPointCloudRecordOf;

  HRESULT get_Color(Color** result) override;
};

// A scan of a point cloud's project: where the scanner stood.
class CKxPointCloudScan final : public CKxPointCloudRecordOf<KxScanKind> {
 public:
  using CKxPointCloudRecordOf::CKxPointCloudRecordOf;

  HRESULT get_SecondText(BSTR* text) override;
  HRESULT get_Position(Point** result) override;
};
