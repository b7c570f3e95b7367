/*
 * Serves the regions and the scans of a point cloud through one pair of templates, with a Kind
 * choosing the record type, the interfaces and the service calls. A collection reads its records
 * from the cloud, which keeps them, and makes item objects cached by id. An item holds just its
 * id: it searches the records again for its name or colour, and asks the service for visibility or
 * a scan's position. Items reach the cloud through their collection, which is their owner.
 */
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

// StringFromGUID2 writes 38 characters and a terminating null, 39 in all, so this leaves one to
// spare.
constexpr int kGuidTextSize = 40;

// By position from 1, or by the text of the id, without regard to case; never by name.
template <class Record>
HRESULT FindRecord(const std::vector<Record>& records, const VARIANT& index, const Record*& found) {
  found = nullptr;
  // The id's text is the only name offered for a record. If that text cannot be made, the record
  // has no name and can be found by position only.
  const KxItemLookup lookup({}, records.size(), [&](std::size_t position) {
    std::wstring text;
    return SUCCEEDED(KxGuidText(records[position].id, text)) ? KxItemNames{text} : KxItemNames{};
  });
  std::size_t position = 0;
  KX_TRY(lookup.Find(index, position));
  // The position is zero-based here, so a client's 1 arrives as 0. The pointer leads into the
  // caller's vector and is good only while that stays unchanged.
  found = &records[position];
  return S_OK;
}

}  // namespace

// Both FindRecord and get_Id use this text, so an id read from an item can be given back as an
// index. `text` is left alone on failure.
HRESULT KxGuidText(const UTxGUID& id, std::wstring& text) {
  OLECHAR buffer[kGuidTextSize] = {};
  KX_REQUIRE(StringFromGUID2(id.GetGUID(), buffer, kGuidTextSize) > 0, E_OUTOFMEMORY);
  text = buffer;
  return S_OK;
}

// The records stay the cloud's own; callers borrow the pointer and must not free or keep it.
HRESULT KxRegionKind::Read(CKxPointCloud& cloud, const std::vector<Record>*& records) {
  return cloud.GetRegionRecords(records);
}

// Visibility is asked of the service at each call and is not taken from the kept records, which
// are read once and could be out of date.
HRESULT KxRegionKind::IsVisible(IKxPointCloudService& service, const RDxPointCloudHolder& cloud,
                                const UTxGUID& id, LONG& visible) {
  return service.IsRegionVisible(cloud, id, visible);
}

HRESULT KxRegionKind::SetVisible(IKxPointCloudService& service, RDxPointCloudHolder& cloud,
                                 const UTxGUID& id, bool visible) {
  return service.SetRegionVisible(cloud, id, visible);
}

HRESULT KxScanKind::Read(CKxPointCloud& cloud, const std::vector<Record>*& records) {
  return cloud.GetScanRecords(records);
}

HRESULT KxScanKind::IsVisible(IKxPointCloudService& service, const RDxPointCloudHolder& cloud,
                              const UTxGUID& id, LONG& visible) {
  return service.IsScanVisible(cloud, id, visible);
}

HRESULT KxScanKind::SetVisible(IKxPointCloudService& service, RDxPointCloudHolder& cloud,
                               const UTxGUID& id, bool visible) {
  return service.SetScanVisible(cloud, id, visible);
}

template <class Kind>
CKxPointCloudRecords<Kind>::CKxPointCloudRecords(CKxPointCloud& cloud)
    : KxAutomation<KxObject, typename Kind::List>(KxOwner(cloud)) {}

// The cast relies on the constructor, which accepts nothing but a CKxPointCloud as owner.
template <class Kind>
CKxPointCloud& CKxPointCloudRecords<Kind>::Cloud() const {
  return this->template OwnerAs<CKxPointCloud>();
}

template <class Kind>
HRESULT CKxPointCloudRecords<Kind>::GetRecordObject(const typename Kind::Record& record,
                                                    Item** result) {
  KX_CLEAR_OUT(result);
  // The first id is the cache key; the rest goes to the item's constructor. Records with equal ids
  // would therefore share one object.
  const auto item = items_.GetOrCreate(record.id, *this, record.id);
  KX_REQUIRE(item, E_OUTOFMEMORY);
  return KxHandOut(item, result);
}

template <class Kind>
HRESULT CKxPointCloudRecords<Kind>::get_Item(VARIANT index, Item** result) {
  KX_CLEAR_OUT(result);
  const std::vector<typename Kind::Record>* records = nullptr;
  KX_TRY(Kind::Read(Cloud(), records));
  const typename Kind::Record* record = nullptr;
  KX_TRY(FindRecord(*records, index, record));
  return GetRecordObject(*record, result);
}

template <class Kind>
HRESULT CKxPointCloudRecords<Kind>::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  const std::vector<typename Kind::Record>* records = nullptr;
  KX_TRY(Kind::Read(Cloud(), records));
  return KxGetValue(static_cast<LONG>(records->size()), count);
}

// Makes the objects of all records before the enumerator, so one failure fails the whole call and
// the client gets no partial list. The items come from the same cache as get_Item.
template <class Kind>
HRESULT CKxPointCloudRecords<Kind>::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  const std::vector<typename Kind::Record>* records = nullptr;
  KX_TRY(Kind::Read(Cloud(), records));
  std::vector<CComPtr<IUnknown>> items;
  for (const typename Kind::Record& record : *records) {
    CComPtr<Item> item;
    KX_TRY(GetRecordObject(record, &item));
    items.emplace_back(item.p);
  }
  return KxMakeEnumVariant(items, result);
}

// The id is copied, so the item does not depend on the record it was made from.
template <class Kind>
CKxPointCloudRecordOf<Kind>::CKxPointCloudRecordOf(CKxPointCloudRecords<Kind>& owner,
                                                   const UTxGUID& id)
    : KxAutomation<KxObject, typename Kind::Item>(KxOwner(owner)), id_(id) {}

template <class Kind>
CKxPointCloud& CKxPointCloudRecordOf<Kind>::Cloud() const {
  return this->template OwnerAs<CKxPointCloudRecords<Kind>>().Cloud();
}

// Searches from the front at each call, so the first record with the id wins, and an id that is no
// longer there gives E_FAIL. The pointer leads into the cloud's kept records and is for use within
// the call.
template <class Kind>
HRESULT CKxPointCloudRecordOf<Kind>::GetRecord(const typename Kind::Record*& record) const {
  record = nullptr;
  const std::vector<typename Kind::Record>* records = nullptr;
  KX_TRY(Kind::Read(Cloud(), records));
  for (const typename Kind::Record& candidate : *records) {
    if (candidate.id == id_) {
      record = &candidate;
      return S_OK;
    }
  }
  return E_FAIL;
}

template <class Kind>
HRESULT CKxPointCloudRecordOf<Kind>::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  const typename Kind::Record* record = nullptr;
  KX_TRY(GetRecord(record));
  return CopyToBstr(record->name, name);
}

// Needs no record, so it answers even when the records cannot be read.
template <class Kind>
HRESULT CKxPointCloudRecordOf<Kind>::get_Id(BSTR* id) {
  KX_CLEAR_OUT(id);
  std::wstring text;
  KX_TRY(KxGuidText(id_, text));
  return CopyToBstr(text, id);
}

// The parent that clients see is the cloud, though the owner in memory is the collection.
template <class Kind>
HRESULT CKxPointCloudRecordOf<Kind>::get_Parent(PointCloud** result) {
  return KxGetPointCloudParent(Cloud(), result);
}

template <class Kind>
HRESULT CKxPointCloudRecordOf<Kind>::get_Visible(VARIANT_BOOL* visible) {
  KX_CLEAR_OUT(visible);
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(Cloud().GetService(service, cloud));
  // Any value but 0 counts as visible. The start value of 1 means that a service call that
  // succeeds without writing the flag reads as visible.
  LONG flag = 1;
  KX_TRY(Kind::IsVisible(*service, *cloud, id_, flag));
  return KxGetFlag(flag != 0, visible);
}

template <class Kind>
HRESULT CKxPointCloudRecordOf<Kind>::put_Visible(VARIANT_BOOL visible) {
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(Cloud().GetService(service, cloud));
  // Compared with VARIANT_FALSE because VARIANT_TRUE is -1: a client that passes 1 also gets a
  // visible record.
  return KxSucceededAsOk(Kind::SetVisible(*service, *cloud, id_, visible != VARIANT_FALSE));
}

// The template members are defined here and not in the header, so other sources can link only to
// the kinds instantiated below. A new kind needs both a collection line and an item line.
template class CKxPointCloudRecords<KxRegionKind>;
template class CKxPointCloudRecords<KxScanKind>;
template class CKxPointCloudRecordOf<KxRegionKind>;
template class CKxPointCloudRecordOf<KxScanKind>;

HRESULT CKxPointCloudRegion::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  const RDxScanRegion* record = nullptr;
  KX_TRY(GetRecord(record));
  // Each call makes a new colour object from the record, unlike the items, which are cached.
  const auto color = KxNew<CKxColor>(record->color);
  KX_REQUIRE(color, E_OUTOFMEMORY);
  return KxHandOut(color, result);
}

HRESULT CKxPointCloudScan::get_SecondText(BSTR* text) {
  KX_CLEAR_OUT(text);
  const RDxScanRecord* record = nullptr;
  KX_TRY(GetRecord(record));
  return CopyToBstr(record->secondText, text);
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
  // The service's position is in the cloud's own space, so it is mapped to the model that sees the
  // cloud. With a scale of 2, a placement that only shifts by (10, 0, 0) and no occurrence, (1, 0,
  // 0) is scaled to (2, 0, 0) and then shifted to (12, 0, 0).
  return KxMakeTransient(Cloud().Factory(), transform * position, result);
}
