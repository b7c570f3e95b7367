#include "underlays/pointclouds/regions.h"

#include "apikit/color.h"
#include "cloudsvc/point_cloud_service.h"
#include "core/enumerators/enum_variant.h"
#include "core/item_lookup.h"
#include "core/transient.h"
#include "platform/atl/com_bstr.h"
#include "underlays/pointclouds/cloud_services.h"
#include "underlays/pointclouds/crops.h"
#include "underlays/pointclouds/point_cloud.h"

namespace {

constexpr int kGuidTextSize = 40;

// By position from 1, or by the text of the id, without regard to case; never by name.
template <class Record>
HRESULT FindRecord(const std::vector<Record>& records, const VARIANT& index, const Record*& found) {
  found = nullptr;
  const KxItemLookup lookup({}, records.size(), [&](std::size_t position) {
    std::wstring text;
    return SUCCEEDED(KxGuidText(records[position].id, text)) ? KxItemNames{text} : KxItemNames{};
  });
  std::size_t position = 0;
  KX_TRY(lookup.Find(index, position));
  found = &records[position];
  return S_OK;
}

template <class Record>
HRESULT FindById(const std::vector<Record>* records, const UTxGUID& id, const Record*& found) {
  found = nullptr;
  KX_REQUIRE(records, E_FAIL);
  for (const Record& record : *records) {
    if (record.id == id) {
      found = &record;
      return S_OK;
    }
  }
  return E_FAIL;
}

}  // namespace

HRESULT KxGuidText(const UTxGUID& id, std::wstring& text) {
  OLECHAR buffer[kGuidTextSize] = {};
  KX_REQUIRE(StringFromGUID2(id.GetGUID(), buffer, kGuidTextSize) > 0, E_OUTOFMEMORY);
  text = buffer;
  return S_OK;
}

CKxPointCloudRegions::CKxPointCloudRegions(CKxPointCloud& cloud) : KxAutomation(KxOwner(cloud)) {}

CKxPointCloud& CKxPointCloudRegions::Cloud() const {
  return OwnerAs<CKxPointCloud>();
}

HRESULT CKxPointCloudRegions::GetRegionObject(const RDxScanRegion& record,
                                              PointCloudRegion** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxPointCloudRegion> region = regions_.GetOrCreate(record.id, *this, record.id);
  KX_REQUIRE(region, E_OUTOFMEMORY);
  return KxHandOut(region, result);
}

HRESULT CKxPointCloudRegions::get_Item(VARIANT index, PointCloudRegion** result) {
  KX_CLEAR_OUT(result);
  const std::vector<RDxScanRegion>* records = nullptr;
  KX_TRY(Cloud().GetRegionRecords(records));
  const RDxScanRegion* record = nullptr;
  KX_TRY(FindRecord(*records, index, record));
  return GetRegionObject(*record, result);
}

HRESULT CKxPointCloudRegions::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  const std::vector<RDxScanRegion>* records = nullptr;
  KX_TRY(Cloud().GetRegionRecords(records));
  return KxGetValue(static_cast<LONG>(records->size()), count);
}

HRESULT CKxPointCloudRegions::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  const std::vector<RDxScanRegion>* records = nullptr;
  KX_TRY(Cloud().GetRegionRecords(records));
  std::vector<CComPtr<IUnknown>> regions;
  for (const RDxScanRegion& record : *records) {
    CComPtr<PointCloudRegion> region;
    KX_TRY(GetRegionObject(record, &region));
    regions.emplace_back(region.p);
  }
  return KxMakeEnumVariant(regions, result);
}

CKxPointCloudRegion::CKxPointCloudRegion(CKxPointCloudRegions& owner, const UTxGUID& id)
    : KxAutomation(KxOwner(owner)), id_(id) {}

CKxPointCloud& CKxPointCloudRegion::Cloud() const {
  return OwnerAs<CKxPointCloudRegions>().Cloud();
}

HRESULT CKxPointCloudRegion::GetRecord(const RDxScanRegion*& record) const {
  const std::vector<RDxScanRegion>* records = nullptr;
  KX_TRY(Cloud().GetRegionRecords(records));
  return FindById(records, id_, record);
}

HRESULT CKxPointCloudRegion::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  const RDxScanRegion* record = nullptr;
  KX_TRY(GetRecord(record));
  const auto color = KxNew<CKxColor>(record->color);
  KX_REQUIRE(color, E_OUTOFMEMORY);
  return KxHandOut(color, result);
}

HRESULT CKxPointCloudRegion::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  const RDxScanRegion* record = nullptr;
  KX_TRY(GetRecord(record));
  return CopyToBstr(record->name, name);
}

HRESULT CKxPointCloudRegion::get_Id(BSTR* id) {
  KX_CLEAR_OUT(id);
  std::wstring text;
  KX_TRY(KxGuidText(id_, text));
  return CopyToBstr(text, id);
}

HRESULT CKxPointCloudRegion::get_Parent(PointCloud** result) {
  return KxGetPointCloudParent(Cloud(), result);
}

HRESULT CKxPointCloudRegion::get_Visible(VARIANT_BOOL* visible) {
  KX_CLEAR_OUT(visible);
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(Cloud().GetService(service, cloud));
  LONG flag = 1;
  KX_TRY(service->IsRegionVisible(*cloud, id_, flag));
  return KxGetFlag(flag != 0, visible);
}

HRESULT CKxPointCloudRegion::put_Visible(VARIANT_BOOL visible) {
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(Cloud().GetService(service, cloud));
  return KxSucceededAsOk(service->SetRegionVisible(*cloud, id_, visible != VARIANT_FALSE));
}

CKxPointCloudScans::CKxPointCloudScans(CKxPointCloud& cloud) : KxAutomation(KxOwner(cloud)) {}

CKxPointCloud& CKxPointCloudScans::Cloud() const {
  return OwnerAs<CKxPointCloud>();
}

HRESULT CKxPointCloudScans::GetScanObject(const RDxScanRecord& record, PointCloudScan** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxPointCloudScan> scan = scans_.GetOrCreate(record.id, *this, record.id);
  KX_REQUIRE(scan, E_OUTOFMEMORY);
  return KxHandOut(scan, result);
}

HRESULT CKxPointCloudScans::get_Item(VARIANT index, PointCloudScan** result) {
  KX_CLEAR_OUT(result);
  const std::vector<RDxScanRecord>* records = nullptr;
  KX_TRY(Cloud().GetScanRecords(records));
  const RDxScanRecord* record = nullptr;
  KX_TRY(FindRecord(*records, index, record));
  return GetScanObject(*record, result);
}

HRESULT CKxPointCloudScans::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  const std::vector<RDxScanRecord>* records = nullptr;
  KX_TRY(Cloud().GetScanRecords(records));
  return KxGetValue(static_cast<LONG>(records->size()), count);
}

HRESULT CKxPointCloudScans::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  const std::vector<RDxScanRecord>* records = nullptr;
  KX_TRY(Cloud().GetScanRecords(records));
  std::vector<CComPtr<IUnknown>> scans;
  for (const RDxScanRecord& record : *records) {
    CComPtr<PointCloudScan> scan;
    KX_TRY(GetScanObject(record, &scan));
    scans.emplace_back(scan.p);
  }
  return KxMakeEnumVariant(scans, result);
}

CKxPointCloudScan::CKxPointCloudScan(CKxPointCloudScans& owner, const UTxGUID& id)
    : KxAutomation(KxOwner(owner)), id_(id) {}

CKxPointCloud& CKxPointCloudScan::Cloud() const {
  return OwnerAs<CKxPointCloudScans>().Cloud();
}

HRESULT CKxPointCloudScan::GetRecord(const RDxScanRecord*& record) const {
  const std::vector<RDxScanRecord>* records = nullptr;
  KX_TRY(Cloud().GetScanRecords(records));
  return FindById(records, id_, record);
}

HRESULT CKxPointCloudScan::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  const RDxScanRecord* record = nullptr;
  KX_TRY(GetRecord(record));
  return CopyToBstr(record->name, name);
}

HRESULT CKxPointCloudScan::get_Id(BSTR* id) {
  KX_CLEAR_OUT(id);
  std::wstring text;
  KX_TRY(KxGuidText(id_, text));
  return CopyToBstr(text, id);
}

HRESULT CKxPointCloudScan::get_Parent(PointCloud** result) {
  return KxGetPointCloudParent(Cloud(), result);
}

HRESULT CKxPointCloudScan::get_SecondText(BSTR* text) {
  KX_CLEAR_OUT(text);
  const RDxScanRecord* record = nullptr;
  KX_TRY(GetRecord(record));
  return CopyToBstr(record->secondText, text);
}

HRESULT CKxPointCloudScan::get_Visible(VARIANT_BOOL* visible) {
  KX_CLEAR_OUT(visible);
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(Cloud().GetService(service, cloud));
  LONG flag = 1;
  KX_TRY(service->IsScanVisible(*cloud, id_, flag));
  return KxGetFlag(flag != 0, visible);
}

HRESULT CKxPointCloudScan::put_Visible(VARIANT_BOOL visible) {
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(Cloud().GetService(service, cloud));
  return KxSucceededAsOk(service->SetScanVisible(*cloud, id_, visible != VARIANT_FALSE));
}

HRESULT CKxPointCloudScan::get_Position(Point** result) {
  KX_CLEAR_OUT(result);
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(Cloud().GetService(service, cloud));
  ZmGePoint3d position;
  KX_TRY(service->GetScanPosition(*cloud, id_, position));
  ZmGeMatrix3d transform;
  KX_TRY(Cloud().GetCloudToModelTransform(transform));
  return KxMakeTransient(Cloud().Factory(), transform * position, result);
}
