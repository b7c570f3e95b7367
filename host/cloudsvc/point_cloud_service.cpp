/*
 * Provides the point-cloud service that a document with a component at its root receives, and a
 * free function that measures a cloud as seen through an occurrence path. An edit checks its
 * arguments first, then looks up the constraint or the record it needs, and only then changes the
 * model inside a named transaction, so a refused call opens no transaction. The service object has
 * no fields of its own; what it reads and writes lives in the cloud and in the constraint that
 * places it. Regions and scans are named by id and turned into an index for the cloud, while crops
 * are named by position from zero.
 */
#include "cloudsvc/point_cloud_service.h"

#include "cloudsvc/seed.h"

#include <algorithm>
#include <ranges>

#include "apikit/early_return.h"
#include "compmodel/point_clouds.h"
#include "dsgmodel/component.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/transform.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"
#include "platform/text.h"

namespace {

// The extension is compared with its dot and after case folding, so "Site.VKP" passes as ".vkp". A
// name without a dot yields an empty extension and is refused.
bool IsCloudFileName(const std::wstring& fileName) {
  const std::size_t dot = fileName.find_last_of(L'.');
  const std::wstring extension = dot == std::wstring::npos ? L"" : FoldCase(fileName.substr(dot));
  return extension == L".vkp" || extension == L".vks";
}

// The placement's rotation and origin: what a client's matrix says of where a cloud stands.
bool IsPlacement(const ZmGeMatrix3d& placement) {
  // A singular matrix is refused because AddCrop needs the inverse of the transform that the
  // placement goes into.
  return placement.isFinite() && !placement.isSingular();
}

// The cloud's transform: its placement times its scale.
HRESULT TransformOf(const RDxPointCloudHolder& cloud, ZmGeMatrix3d& transform) {
  // Fails with E_FAIL, leaving the output as it was, when the cloud has no constraint or the
  // constraint has no transform.
  const RDxPointCloudTransformConstraint* constraint = cloud.GetTransformConstraint();
  KX_REQUIRE(constraint && constraint->GetTransform(), E_FAIL);
  transform = constraint->GetTransform()->GetTransform();
  return S_OK;
}

// Linear search by the id member, which lets one template serve regions and scans alike. The index
// is written only on success and fits the list in the order it had at the lookup; an unknown id
// gives E_INVALIDARG.
template <class Records>
HRESULT FindById(const Records& records, const UTxGUID& id, std::size_t& index) {
  const auto found = std::ranges::find(records, id, &Records::value_type::id);
  KX_REQUIRE(found != records.end(), E_INVALIDARG);
  index = static_cast<std::size_t>(found - records.begin());
  return S_OK;
}

class KxPointCloudService final : public IKxPointCloudService {
 public:
  HRESULT Attach(RDxComplexTemplate& root, const KxPointCloudAttachment& attachment,
                 RDxPointCloudHolder*& cloud) override {
    // Cleared first and set again only after the transaction succeeds, so a caller never gets a
    // pointer to a half-made cloud.
    cloud = nullptr;
    // The file must already be in the scan file table; the lookup ignores case and reads nothing
    // from disk.
    const RDxScanFile* file = RDxScanFile::Find(attachment.fileName);
    KX_REQUIRE(file && IsCloudFileName(attachment.fileName), E_INVALIDARG);
    // Asking for a scale above zero refuses zero, negative values and NaN in one test.
    KX_REQUIRE(IsPlacement(attachment.placement) && attachment.scale > 0, E_INVALIDARG);
    KX_REQUIRE(attachment.density >= 1 && attachment.density <= 10, E_INVALIDARG);
    KX_REQUIRE(attachment.maximumPointCount >= 0, E_INVALIDARG);
    KX_REQUIRE(root.GetFragment(), E_FAIL);
    RDxFragment& fragment = *root.GetFragment();
    RDxPointCloudHolder* made = nullptr;
    KX_TRY(root.Transact(L"Attach Point Cloud", [&] {
      // The transform comes first because the constraint is built on it, together with the file's
      // units factor. Scale and placement are set before the cloud is tied to the constraint.
      auto* transform = fragment.Create<RDxTransform>();
      auto* constraint =
          fragment.Create<RDxPointCloudTransformConstraint>(transform, file->GetUnitsFactor());
      constraint->SetScale(attachment.scale);
      constraint->Place(attachment.placement);
      made = fragment.Create<RDxPointCloudHolder>();
      made->Attach(attachment.fileName, *file);
      made->SetTransformConstraint(constraint);
      made->SetDensity(attachment.density);
      made->SetMaximumPointCount(attachment.maximumPointCount);
      // Registers the constraint as something the cloud depends on, besides the plain reference
      // set above.
      made->AddDependency(constraint);
      made->ShowInBrowser();
    }));
    cloud = made;
    return S_OK;
  }

  HRESULT IsVisible(const RDxPointCloudHolder& cloud, bool& visible) override {
    // The default path stands for no particular occurrence. SetVisible writes with the same
    // default path, while SetVisibleThrough uses the path of the object it is given.
    visible = cloud.IsVisibleIn({});
    return S_OK;
  }

  HRESULT SetVisible(RDxPointCloudHolder& cloud, bool visible) override {
    return cloud.Transact(L"Visibility", [&] { cloud.SetVisibleIn({}, visible); });
  }

  HRESULT SetVisibleThrough(const FBxPathedObject& object, bool visible) override {
    // An object that stores something other than a cloud is refused here, before its path is read.
    auto* cloud = KxMetaCast<RDxPointCloudHolder>(object.StoredObject());
    KX_REQUIRE(cloud, E_INVALIDARG);
    const RDxPassiveOccPath path = object.Path().PassiveOccurrencePath();
    return cloud->Transact(L"Visibility", [&] { cloud->SetVisibleIn(path, visible); });
  }

  HRESULT GetServiceFlag(const RDxPointCloudHolder& cloud, bool& flag) override {
    flag = cloud.GetServiceFlag();
    return S_OK;
  }

  HRESULT SetComponentFlag(RDxPointCloudHolder& cloud, bool flag) override {
    return cloud.Transact(L"Component Flag", [&] { cloud.SetComponentFlag(flag); });
  }

  HRESULT GetDataRange(const RDxPointCloudHolder& cloud, ZmGePoint3d& minimum,
                       ZmGePoint3d& maximum) override {
    // The box starts as the two points the caller passes in, and the cloud's points only widen it.
    // Passing (0,0,0) and (1,1,1) for a cloud with the single point (5,0,0) returns (0,0,0) and
    // (5,1,1); a cloud without points returns the input unchanged. The points are taken in the
    // cloud's own coordinates, with neither placement nor crops applied.
    ZmGeBoundBlock3d range{minimum, maximum};
    for (const ZmGePoint3d& point : cloud.GetPoints())
      range.add(point);
    minimum = range.minPoint;
    maximum = range.maxPoint;
    return S_OK;
  }

  HRESULT SetScale(RDxPointCloudHolder& cloud, double scale) override {
    KX_REQUIRE(scale > 0, E_INVALIDARG);
    RDxPointCloudTransformConstraint* constraint = cloud.GetTransformConstraint();
    KX_REQUIRE(constraint, E_FAIL);
    // The constraint is what changes, but the transaction is opened on the cloud, as it is for the
    // placement.
    return cloud.Transact(L"Scale", [&] { constraint->SetScale(scale); });
  }

  HRESULT SetPlacement(RDxPointCloudHolder& cloud, const ZmGeMatrix3d& placement) override {
    KX_REQUIRE(IsPlacement(placement), E_INVALIDARG);
    RDxPointCloudTransformConstraint* constraint = cloud.GetTransformConstraint();
    KX_REQUIRE(constraint, E_FAIL);
    return cloud.Transact(L"Transformation", [&] { constraint->Place(placement); });
  }

  HRESULT GetDensity(const RDxPointCloudHolder& cloud, LONG& density) override {
    density = cloud.GetDensity();
    return S_OK;
  }

  HRESULT SetDensity(RDxPointCloudHolder& cloud, LONG density) override {
    // The same range, 1 to 10 inclusive, that Attach accepts.
    KX_REQUIRE(density >= 1 && density <= 10, E_INVALIDARG);
    return cloud.Transact(L"Density", [&] { cloud.SetDensity(density); });
  }

  HRESULT GetSecondSetting(const RDxPointCloudHolder& cloud, LONG& setting) override {
    setting = cloud.GetSecondSetting();
    return S_OK;
  }

  HRESULT SetSecondSetting(RDxPointCloudHolder& cloud, LONG setting) override {
    // Only a lower bound is checked; there is no upper limit here.
    KX_REQUIRE(setting >= 1, E_INVALIDARG);
    return cloud.Transact(L"Point Size", [&] { cloud.SetSecondSetting(setting); });
  }

  HRESULT GetThirdSetting(const RDxPointCloudHolder& cloud, LONG& setting) override {
    setting = cloud.GetThirdSetting();
    return S_OK;
  }

  HRESULT GetRegions(const RDxPointCloudHolder& cloud,
                     std::vector<RDxScanRegion>& regions) override {
    regions = cloud.GetRegions();
    return S_OK;
  }

  HRESULT IsRegionVisible(const RDxPointCloudHolder& cloud, const UTxGUID& region,
                          LONG& visible) override {
    std::size_t index = 0;
    KX_TRY(FindById(cloud.GetRegions(), region, index));
    visible = cloud.IsRegionVisible(index) ? 1 : 0;
    return S_OK;
  }

  HRESULT SetRegionVisible(RDxPointCloudHolder& cloud, const UTxGUID& region,
                           bool visible) override {
    std::size_t index = 0;
    // The id is resolved before the transaction, so an unknown region opens none, and the index is
    // used at once, while the list is still in the same order.
    KX_TRY(FindById(cloud.GetRegions(), region, index));
    return cloud.Transact(L"Region Visibility", [&] { cloud.SetRegionVisible(index, visible); });
  }

  HRESULT GetScans(const RDxPointCloudHolder& cloud, std::vector<RDxScanRecord>& scans) override {
    scans = cloud.GetScans();
    return S_OK;
  }

  HRESULT IsScanVisible(const RDxPointCloudHolder& cloud, const UTxGUID& scan,
                        LONG& visible) override {
    std::size_t index = 0;
    KX_TRY(FindById(cloud.GetScans(), scan, index));
    visible = cloud.IsScanVisible(index) ? 1 : 0;
    return S_OK;
  }

  HRESULT SetScanVisible(RDxPointCloudHolder& cloud, const UTxGUID& scan, bool visible) override {
    std::size_t index = 0;
    KX_TRY(FindById(cloud.GetScans(), scan, index));
    return cloud.Transact(L"Scan Visibility", [&] { cloud.SetScanVisible(index, visible); });
  }

  HRESULT GetScanPosition(const RDxPointCloudHolder& cloud, const UTxGUID& scan,
                          ZmGePoint3d& position) override {
    std::size_t index = 0;
    KX_TRY(FindById(cloud.GetScans(), scan, index));
    position = cloud.GetScans()[index].position;
    return S_OK;
  }

  HRESULT GetCropCount(const RDxPointCloudHolder& cloud, LONG& count) override {
    count = static_cast<LONG>(cloud.GetCrops().size());
    return S_OK;
  }

  HRESULT GetCropBox(const RDxPointCloudHolder& cloud, LONG position,
                     ZmGeOrientedBox& box) override {
    const RDxPointCloudCrop* crop = nullptr;
    KX_TRY(CropAt(cloud, position, crop));
    box = crop->box;
    return S_OK;
  }

  HRESULT GetCropFlag(const RDxPointCloudHolder& cloud, LONG position, LONG& flag) override {
    const RDxPointCloudCrop* crop = nullptr;
    KX_TRY(CropAt(cloud, position, crop));
    // 1 means that the crop keeps what lies inside its box, 0 that it does not.
    flag = crop->keepsInside ? 1 : 0;
    return S_OK;
  }

  HRESULT ClearCrops(RDxPointCloudHolder& cloud) override {
    return cloud.Transact(L"Reset Crops", [&] { cloud.ClearCrops(); });
  }

  HRESULT AddCrop(RDxPointCloudHolder& cloud, const ZmGeOrientedBox& box,
                  bool keepsInside) override {
    KX_REQUIRE(box.isValid(), E_INVALIDARG);
    ZmGeMatrix3d transform;
    // The box arrives in the space the cloud is placed in, but crops are stored in the cloud's own
    // coordinates, hence the inverse. With a scale of 2 and a shift of 10 along x, a corner at x =
    // 14 is stored at (14 - 10) / 2 = 2. A crop therefore stays with its points when the cloud is
    // moved or scaled later.
    KX_TRY(TransformOf(cloud, transform));
    ZmGeOrientedBox inCloud = box;
    inCloud.transformBy(transform.inverse());
    return cloud.Transact(L"Crop", [&] { cloud.AddCrop({inCloud, keepsInside}); });
  }

 private:
  // Accepts positions from 0 to one less than the count: with three crops, 2 is valid and 3 gives
  // E_INVALIDARG. The result points into the cloud's list, so use it before the crops change.
  static HRESULT CropAt(const RDxPointCloudHolder& cloud, LONG position,
                        const RDxPointCloudCrop*& crop) {
    const std::vector<RDxPointCloudCrop>& crops = cloud.GetCrops();
    KX_REQUIRE(position >= 0 && static_cast<std::size_t>(position) < crops.size(), E_INVALIDARG);
    crop = &crops[static_cast<std::size_t>(position)];
    return S_OK;
  }
};

}  // namespace

HRESULT KxSeedPointClouds(KxDocumentType, KxDocumentContent& content) {
  // Documents with another kind of root get no service from here, and that still counts as
  // success.
  if (KxIsA<RDxComponent>(content.root))
    content.pointCloudService = std::make_shared<KxPointCloudService>();
  return S_OK;
}

HRESULT KxGetPointCloudRange(const FBxPathedObject& object, ZmGePoint3d& minimum,
                             ZmGePoint3d& maximum) {
  const auto* cloud = KxMetaCast<RDxPointCloudHolder>(object.StoredObject());
  // An object that is no cloud and a cloud that is already deleted both give E_FAIL.
  KX_REQUIRE(cloud && !cloud->IsDeleted(), E_FAIL);
  ZmGeMatrix3d transform;
  KX_TRY(TransformOf(*cloud, transform));
  // With a null path the result stays in the space of the component that owns the cloud. Otherwise
  // the occurrence's net transform is multiplied on the left, so that a point goes through the
  // cloud's own transform first and the occurrence's second.
  if (!object.Path().IsNull()) {
    ZmGeMatrix3d placement;
    KX_TRY(RDxOccurrenceUtil::GetNetTransform(object.Path(), placement));
    transform = placement * transform;
  }
  // As in GetDataRange, the caller's points start the box, which lets one range be gathered over
  // several clouds.
  ZmGeBoundBlock3d range{minimum, maximum};
  for (const ZmGePoint3d& point : cloud->GetPoints()) {
    // The test takes the point in cloud coordinates, so it has to come before the transform is
    // applied.
    if (cloud->IsKept(point))
      range.add(transform * point);
  }
  minimum = range.minPoint;
  maximum = range.maxPoint;
  return S_OK;
}
