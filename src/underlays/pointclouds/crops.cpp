/*
 * Presents the crops kept by a cloud's service as a client collection of small objects, each of
 * which holds only its position. Counts, boxes and flags are read through the owning cloud on each
 * call and not copied here. A crop object therefore outlives a reset, but its box and flag fail
 * until the service holds a crop at that position again.
 */
#include "underlays/pointclouds/crops.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/variants.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "core/transient.h"
#include "geomlib/oriented_box.h"
#include "underlays/pointclouds/point_cloud.h"

CKxPointCloudCrops::CKxPointCloudCrops(CKxPointCloud& cloud) : KxAutomation(KxOwner(cloud)) {}

CKxPointCloud& CKxPointCloudCrops::Cloud() const {
  return OwnerAs<CKxPointCloud>();
}

HRESULT CKxPointCloudCrops::GetCount(LONG& count) const {
  count = 0;
  // A negative count is refused because get_Item casts the count to an unsigned type, where -1
  // would become a huge upper bound.
  KX_REQUIRE(SUCCEEDED(Cloud().GetCropCount(count)) && count >= 0, E_FAIL);
  return S_OK;
}

HRESULT CKxPointCloudCrops::GetCropObject(LONG position, PointCloudCrop** result) {
  KX_CLEAR_OUT(result);
  // The position is passed twice: first as the cache's key, then, after the owner, as the
  // constructor's argument.
  const CComPtr<CKxPointCloudCrop> crop = crops_.GetOrCreate(position, *this, position);
  KX_REQUIRE(crop, E_OUTOFMEMORY);
  return KxHandOut(crop, result);
}

HRESULT CKxPointCloudCrops::get_Item(VARIANT index, PointCloudCrop** result) {
  KX_CLEAR_OUT(result);
  LONG count = 0;
  KX_TRY(GetCount(count));
  LONG number = 0;
  KX_TRY(KxConvertVariant(index, number));
  KX_TRY(KxRequirePosition(number, static_cast<std::size_t>(count), L"index"));
  // Clients count from one and positions from zero, so with three crops the last is index 3 and
  // position 2.
  return GetCropObject(number - 1, result);
}

HRESULT CKxPointCloudCrops::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  return GetCount(*count);
}

HRESULT CKxPointCloudCrops::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  LONG count = 0;
  KX_TRY(GetCount(count));
  std::vector<CComPtr<IUnknown>> crops;
  for (LONG position = 0; position < count; ++position) {
    CComPtr<PointCloudCrop> crop;
    KX_TRY(GetCropObject(position, &crop));
    crops.emplace_back(crop.p);
  }
  return KxMakeEnumVariant(crops, result);
}

HRESULT CKxPointCloudCrops::Add(OrientedBox* box, VARIANT_BOOL flag, PointCloudCrop** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(box, KxRefuseArgument(E_INVALIDARG, L"box", KxArgumentFault::kNotGiven));
  LONG position = 0;
  // Read before the crop is added, because the old count is the position at which the new crop is
  // then looked up: with two crops held, the new one is sought at position 2. A count read after
  // the add would be one too far.
  KX_TRY(GetCount(position));
  ZmGeOrientedBox value;
  CComPtr<Point> corner;
  KX_TRY(box->get_CornerPoint(&corner));
  KX_TRY(KxReadTransient(corner.p, value.corner));
  CComPtr<Vector> edges[3];
  KX_TRY(box->get_DirectionOne(&edges[0]));
  KX_TRY(box->get_DirectionTwo(&edges[1]));
  KX_TRY(box->get_DirectionThree(&edges[2]));
  for (int index = 0; index < 3; ++index)
    KX_TRY(KxReadTransient(edges[index].p, value.edges[index]));
  // Anything but VARIANT_FALSE counts as true, so a client may pass 1 as well as VARIANT_TRUE.
  KX_TRY(Cloud().AddCropToService(value, flag != VARIANT_FALSE));
  return GetCropObject(position, result);
}

HRESULT CKxPointCloudCrops::Reset() {
  return Cloud().ClearCropsInService();
}

CKxPointCloudCrop::CKxPointCloudCrop(CKxPointCloudCrops& owner, LONG position)
    : KxAutomation(KxOwner(owner)), position_(position) {}

CKxPointCloud& CKxPointCloudCrop::Cloud() const {
  return OwnerAs<CKxPointCloudCrops>().Cloud();
}

HRESULT CKxPointCloudCrop::RequireCrop() const {
  LONG count = 0;
  // Positions start at zero, so a count of 2 covers positions 0 and 1, and position 2 already
  // fails.
  KX_REQUIRE(
      SUCCEEDED(Cloud().GetCropCount(count)) && position_ < count,
      KxFailByOwnRule(*this, E_FAIL, L"it is deleted: the cloud holds no crop at its position"));
  return S_OK;
}

HRESULT CKxPointCloudCrop::get_Box(OrientedBox** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireCrop());
  ZmGeOrientedBox box;
  KX_TRY(Cloud().GetCropBox(position_, box));
  return KxMakeTransient(Cloud().Factory(), box, result);
}

HRESULT CKxPointCloudCrop::get_Flag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  KX_TRY(RequireCrop());
  LONG value = 1;
  KX_REQUIRE(SUCCEEDED(Cloud().GetCropFlag(position_, value)), E_FAIL);
  return KxGetFlag(value != 0, flag);
}

HRESULT CKxPointCloudCrop::get_Parent(PointCloud** result) {
  return KxGetPointCloudParent(Cloud(), result);
}

HRESULT KxGetPointCloudParent(CKxPointCloud& cloud, PointCloud** result) {
  KX_CLEAR_OUT(result);
  // The cloud's own context decides the interface, so a client that goes from a crop or a pick up
  // to its parent gets the cloud as it was seen, proxy or not.
  return cloud.QueryInterface(cloud.InContext() ? IidOf<PointCloudProxy>() : IidOf<PointCloud>(),
                              reinterpret_cast<void**>(result));
}
