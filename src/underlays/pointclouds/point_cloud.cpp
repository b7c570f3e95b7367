/*
 * Gives clients a point cloud's properties, transforms, crops, regions, scans and picks, seen
 * directly or through an occurrence. Names, scale and transforms are read from the cloud's node,
 * while visibility, density and changes go through a point-cloud service. Three spaces meet here:
 * the cloud's own, the part's, reached by the cloud's transform, and the model's, reached from the
 * part by the occurrence's placement. Region and scan records are kept after the first successful
 * read.
 */
#include "underlays/pointclouds/point_cloud.h"

#include "apikit/argument_refusal.h"
#include "cloudsvc/point_cloud_service.h"
#include "compmodel/point_clouds.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "core/range_box.h"
#include "core/transient.h"
#include "dsgmodel/component.h"
#include "dsgmodel/transform.h"
#include "featsvc/feature_service.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_bstr.h"
#include "underlays/pointclouds/cloud_services.h"
#include "underlays/pointclouds/crops.h"
#include "underlays/pointclouds/picks.h"
#include "underlays/pointclouds/point_clouds.h"
#include "underlays/pointclouds/regions.h"

namespace {

// Centimetres in an inch, twelve of which make a foot: the unit that the host's factor is of.
constexpr double kCentimetresPerFoot = 12.0 * 2.54;

// A box for a client: both corners at the origin when it is empty.
HRESULT MakeBox(CCalvoraPvtFactory* factory, ZmGeBoundBlock3d box, Box** result) {
  if (box.isEmpty())
    box = {ZmGePoint3d(), ZmGePoint3d()};
  return KxMakeTransient(factory, box, result);
}

}  // namespace

CKxPointCloud::CKxPointCloud(CKxPointClouds& owner, RDxPointCloudHolder* cloud,
                             IKxComponentOccurrence* occurrence)
    : KxTwin(owner, cloud, occurrence) {}

CKxPointCloud::~CKxPointCloud() = default;

CKxPointClouds& CKxPointCloud::Clouds() const {
  return OwnerAs<CKxPointClouds>();
}

HRESULT CKxPointCloud::GetService(IKxPointCloudService*& service,
                                  RDxPointCloudHolder*& cloud) const {
  service = nullptr;
  KX_TRY(GetCloud(cloud));
  // The const is cast away to call Factory(), so that this method and the const crop methods built
  // on it can stay const.
  return KxGetPointCloudService(const_cast<CKxPointCloud*>(this)->Factory(), service);
}

HRESULT CKxPointCloud::GetCloudTransform(ZmGeMatrix3d& transform) const {
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  const RDxPointCloudTransformConstraint* constraint = cloud->GetTransformConstraint();
  // A cloud without a constraint, or whose constraint has no transform, has no known place in its
  // part; this fails instead of assuming the identity.
  KX_REQUIRE(constraint && constraint->GetTransform(), E_FAIL);
  transform = constraint->GetTransform()->GetTransform();
  return S_OK;
}

HRESULT CKxPointCloud::GetOccurrenceTransform(ZmGeMatrix3d& transform) const {
  transform = {};
  return InContext() ? GetContextTransform(transform) : S_OK;
}

HRESULT CKxPointCloud::GetCloudToModelTransform(ZmGeMatrix3d& transform) const {
  ZmGeMatrix3d own;
  KX_TRY(GetCloudTransform(own));
  ZmGeMatrix3d placement;
  KX_TRY(GetOccurrenceTransform(placement));
  // The right-hand matrix acts first: cloud to part, then part to model. If the cloud is moved by
  // (1, 0, 0) and the occurrence turns by 90 degrees about z, the cloud's origin goes to (1, 0, 0)
  // and then to (0, 1, 0). In the other order it would end at (1, 0, 0).
  transform = placement * own;
  return S_OK;
}

HRESULT CKxPointCloud::GetCropCount(LONG& count) const {
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  // Whatever kept the service or the cloud from being found is reported as E_FAIL; the result of
  // the count itself is passed on as the service gave it.
  KX_REQUIRE(SUCCEEDED(GetService(service, cloud)), E_FAIL);
  return service->GetCropCount(*cloud, count);
}

HRESULT CKxPointCloud::GetCropBox(LONG position, ZmGeOrientedBox& box) const {
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_REQUIRE(SUCCEEDED(GetService(service, cloud)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(service->GetCropBox(*cloud, position, box)), E_FAIL);
  ZmGeMatrix3d transform;
  KX_TRY(GetCloudToModelTransform(transform));
  box.transformBy(transform);
  return S_OK;
}

HRESULT CKxPointCloud::GetCropFlag(LONG position, LONG& flag) const {
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_REQUIRE(SUCCEEDED(GetService(service, cloud)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(service->GetCropFlag(*cloud, position, flag)), E_FAIL);
  return S_OK;
}

HRESULT CKxPointCloud::ClearCropsInService() const {
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_REQUIRE(SUCCEEDED(GetService(service, cloud)), E_FAIL);
  return service->ClearCrops(*cloud);
}

// The service keeps a box of the part's space; only the occurrence is undone here.
HRESULT CKxPointCloud::AddCropToService(const ZmGeOrientedBox& box, bool flag) const {
  ZmGeOrientedBox inPart = box;
  // Seen directly, the box is in the part's space already and goes on unchanged. Through an
  // occurrence moved by (0, 0, 5), a corner at z = 7 reaches the service at z = 2. The placement
  // must have an inverse for this.
  if (InContext()) {
    ZmGeMatrix3d placement;
    KX_TRY(GetOccurrenceTransform(placement));
    KX_REQUIRE(!placement.isSingular(), E_FAIL);
    inPart.transformBy(placement.inverse());
  }
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_REQUIRE(SUCCEEDED(GetService(service, cloud)), E_FAIL);
  return service->AddCrop(*cloud, inPart, flag);
}

HRESULT CKxPointCloud::GetRegionRecords(const std::vector<RDxScanRegion>*& records) {
  records = nullptr;
  if (!regionRecords_) {
    IKxPointCloudService* service = nullptr;
    RDxPointCloudHolder* cloud = nullptr;
    KX_REQUIRE(SUCCEEDED(GetService(service, cloud)), E_FAIL);
    // Read into a local first, so that a failed read leaves the cache unset and the next call
    // tries again. An empty list is kept too, since the optional is then set, and is not read a
    // second time.
    std::vector<RDxScanRegion> read;
    KX_REQUIRE(SUCCEEDED(service->GetRegions(*cloud, read)), E_FAIL);
    regionRecords_ = std::move(read);
  }
  // The caller gets a pointer into the cloud's own cache, not a copy, and must not use it beyond
  // the cloud's lifetime.
  records = &*regionRecords_;
  return S_OK;
}

HRESULT CKxPointCloud::GetScanRecords(const std::vector<RDxScanRecord>*& records) {
  records = nullptr;
  // Cached apart from the region records, so asking for scans does not read the regions, nor the
  // other way round.
  if (!scanRecords_) {
    IKxPointCloudService* service = nullptr;
    RDxPointCloudHolder* cloud = nullptr;
    KX_REQUIRE(SUCCEEDED(GetService(service, cloud)), E_FAIL);
    std::vector<RDxScanRecord> read;
    KX_REQUIRE(SUCCEEDED(service->GetScans(*cloud, read)), E_FAIL);
    scanRecords_ = std::move(read);
  }
  records = &*scanRecords_;
  return S_OK;
}

HRESULT CKxPointCloud::MakePlane(const KxPointCloudPick& pick, IKxComponentOccurrence* occurrence,
                                 REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // The counter is raised before use and shared with MakePoint, so each pick gets a key of its
  // own: with the counter at 4, a plane takes 5 and a point made next takes 6. An equal pick
  // therefore gives a new object, not an earlier one.
  const CComPtr<CKxPointCloudPlane> plane =
      planes_.GetOrCreate(++picksMade_, *this, occurrence, pick, LONG{kPointCloudPlaneObject});
  KX_REQUIRE(plane, E_OUTOFMEMORY);
  return KxHandOut(plane, iid, result);
}

HRESULT CKxPointCloud::MakePoint(const KxPointCloudPick& pick, IKxComponentOccurrence* occurrence,
                                 REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // The plain kind is passed even when there is an occurrence. GetPathedObject tells planes from
  // points by this value, while TypeCode() sees to the proxy kinds separately.
  const CComPtr<CKxPointCloudPoint> point =
      points_.GetOrCreate(++picksMade_, *this, occurrence, pick, LONG{kPointCloudPointObject});
  KX_REQUIRE(point, E_OUTOFMEMORY);
  return KxHandOut(point, iid, result);
}

HRESULT CKxPointCloud::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  return CopyToBstr(cloud->GetName(), name);
}

HRESULT CKxPointCloud::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  // The parent is that of the collection, so clients skip a level and do not get the collection
  // itself.
  return Clouds().get_Parent(result);
}

HRESULT CKxPointCloud::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  return GetCompanion(result);
}

HRESULT CKxPointCloud::get_HealthStatus(LONG* status) {
  // Unknown health is written before the node is fetched, so a client still reads a defined value
  // when the cloud is gone.
  KX_REQUIRE(status, E_INVALIDARG);
  *status = kUnknownHealth;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  return KxGetValue(LONG{KxNodeHealthStatus(*cloud)}, status);
}

HRESULT CKxPointCloud::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  // The pathed object brings the occurrence's path along, so the feature service is asked about
  // the cloud in the context in which it is seen.
  FBxPathedObject pathed;
  KX_TRY(GetPathedObject(&pathed));
  IKxFeatureService* features = nullptr;
  KX_TRY(Factory()->GetFeatureService(features));
  ZmGeBoundBlock3d box;
  // The corners are written straight into the block, and MakeBox deals with a block that is still
  // empty afterwards.
  KX_TRY(features->GetRangeOfObject(pathed, box.minPoint, box.maxPoint));
  return MakeBox(Factory(), box, result);
}

HRESULT CKxPointCloud::get_Scale(double* scale) {
  KX_CLEAR_OUT(scale);
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  const RDxPointCloudTransformConstraint* constraint = cloud->GetTransformConstraint();
  KX_REQUIRE(constraint, E_FAIL);
  return KxGetValue(constraint->GetScale(), scale);
}

HRESULT CKxPointCloud::put_Scale(double scale) {
  // Written as a test for a positive value, this also refuses NaN, for which the comparison is
  // false. Zero is refused along with negative scales.
  KX_REQUIRE(scale > 0, KxRefuseArgument(E_INVALIDARG, L"Scale", KxArgumentFault::kOutOfRange));
  return WithService([&](IKxPointCloudService& service, RDxPointCloudHolder& cloud) {
    return service.SetScale(cloud, scale);
  });
}

HRESULT CKxPointCloud::get_FileName(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  return CopyToBstr(cloud->GetBaseFileName(), name);
}

// The offsets stand in the last column, wherever the rotations would have put the origin.
HRESULT CKxPointCloud::get_Transformation(Matrix** result) {
  KX_CLEAR_OUT(result);
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  const RDxPointCloudTransformConstraint* constraint = cloud->GetTransformConstraint();
  KX_REQUIRE(constraint, E_FAIL);
  ZmGeMatrix3d placement;
  KX_TRY(GetOccurrenceTransform(placement));
  // This matrix comes from GetPlacement(), not from the GetTransform() on which
  // GetCloudToModelTransform is built, so the two must not be exchanged. Points are mapped with
  // PointCloudToModel and ModelToPointCloud.
  return KxMakeTransient(Factory(), placement * constraint->GetPlacement(), result);
}

HRESULT CKxPointCloud::put_Transformation(Matrix* matrix) {
  KX_REQUIRE(matrix, KxRefuseArgument(E_INVALIDARG, L"Transformation", KxArgumentFault::kNotGiven));
  ZmGeMatrix3d placement;
  KX_TRY(KxReadTransient(matrix, placement));
  ZmGePoint3d origin;
  ZmGeVector3d axes[3];
  // Rebuilds the matrix from its origin and three axes, so that these are what is carried on from
  // the client's matrix.
  placement.getCoordSystem(origin, axes[0], axes[1], axes[2]);
  placement.setCoordSystem(origin, axes[0], axes[1], axes[2]);
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  // The client's matrix is in the model's space and the service keeps one in the part's. With the
  // occurrence moved by 10 along x, a request for x = 15 is stored as 5, and get_Transformation
  // adds the 10 again.
  if (InContext()) {
    ZmGeMatrix3d occurrence;
    KX_TRY(GetOccurrenceTransform(occurrence));
    KX_REQUIRE(!occurrence.isSingular(), E_FAIL);
    placement = occurrence.inverse() * placement;
  }
  IKxPointCloudService* service = nullptr;
  KX_TRY(GetService(service, cloud));
  return service->SetPlacement(*cloud, placement);
}

HRESULT CKxPointCloud::get_Visible(VARIANT_BOOL* visible) {
  KX_CLEAR_OUT(visible);
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetService(service, cloud));
  bool shown = false;
  KX_TRY(service->IsVisible(*cloud, shown));
  return KxGetFlag(shown, visible);
}

HRESULT CKxPointCloud::put_Visible(VARIANT_BOOL visible) {
  VARIANT_BOOL now = VARIANT_FALSE;
  KX_TRY(get_Visible(&now));
  // A request for the present state ends here without a change in the service. A client that
  // passes 1 instead of VARIANT_TRUE, which is -1, does not match and goes on; below, anything but
  // VARIANT_FALSE counts as true.
  if (now == visible)
    return S_OK;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  const bool shown = visible != VARIANT_FALSE;
  IKxPointCloudService* service = nullptr;
  // Through an occurrence the change is addressed by path and goes to the service of the document
  // that the occurrence stands in, which need not be the one that GetService finds.
  if (InContext()) {
    KX_TRY(KxGetPointCloudServiceOf(*Occurrence(), service));
    FBxPathedObject pathed;
    KX_TRY(GetPathedObject(&pathed));
    return service->SetVisibleThrough(pathed, shown);
  }
  KX_TRY(GetService(service, cloud));
  // In an assembly document even a cloud seen directly is set through a pathed object, here with
  // an empty path. Factory() needs no check of its own, as GetService has already failed on a null
  // one.
  if (Factory()->GetDocumentType() == KxDocumentType::kAssembly)
    return service->SetVisibleThrough(FBxPathedObject(RDxFBxObject(cloud, kPointCloudObject)),
                                      shown);
  return service->SetVisible(*cloud, shown);
}

HRESULT CKxPointCloud::get_ServiceFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetService(service, cloud));
  bool value = false;
  KX_TRY(service->GetServiceFlag(*cloud, value));
  return KxGetFlag(value, flag);
}

HRESULT CKxPointCloud::get_DataRangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  ZmGeMatrix3d transform;
  KX_TRY(GetCloudTransform(transform));
  IKxPointCloudService* service = nullptr;
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetService(service, cloud));
  ZmGeBoundBlock3d box;
  KX_TRY(service->GetDataRange(*cloud, box.minPoint, box.maxPoint));
  return MakeBox(Factory(), box, result);
}

HRESULT CKxPointCloud::get_Density(LONG* density) {
  // The output is preset to 10, the highest density that put_Density accepts, so it holds a usable
  // value even when the service is not reached.
  KX_REQUIRE(density, E_INVALIDARG);
  *density = 10;
  return WithService([&](IKxPointCloudService& service, RDxPointCloudHolder& cloud) {
    return service.GetDensity(cloud, *density);
  });
}

HRESULT CKxPointCloud::put_Density(LONG density) {
  // Both ends are allowed: 1 and 10 pass, while 0 and 11 are refused before the service is asked.
  KX_REQUIRE(density >= 1 && density <= 10,
             KxRefuseArgument(E_INVALIDARG, L"Density", KxArgumentFault::kOutOfRange));
  return WithService([&](IKxPointCloudService& service, RDxPointCloudHolder& cloud) {
    return service.SetDensity(cloud, density);
  });
}

HRESULT CKxPointCloud::get_SecondSetting(LONG* setting) {
  KX_CLEAR_OUT(setting);
  return WithService([&](IKxPointCloudService& service, RDxPointCloudHolder& cloud) {
    return service.GetSecondSetting(cloud, *setting);
  });
}

HRESULT CKxPointCloud::put_SecondSetting(LONG setting) {
  // Only the lower bound is checked here; for large values the answer of the service decides.
  KX_REQUIRE(setting >= 1,
             KxRefuseArgument(E_INVALIDARG, L"SecondSetting", KxArgumentFault::kOutOfRange));
  return WithService([&](IKxPointCloudService& service, RDxPointCloudHolder& cloud) {
    return service.SetSecondSetting(cloud, setting);
  });
}

HRESULT CKxPointCloud::get_ThirdSetting(LONG* setting) {
  KX_CLEAR_OUT(setting);
  return WithService([&](IKxPointCloudService& service, RDxPointCloudHolder& cloud) {
    return service.GetThirdSetting(cloud, *setting);
  });
}

HRESULT CKxPointCloud::put_ComponentFlag(VARIANT_BOOL flag) {
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  // Comes after the cloud is fetched, so a cloud that is gone reports that error even when seen
  // through an occurrence.
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  KX_REQUIRE(Factory(), E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  // The flag can be set only where the root fragment's container is a component; in other
  // documents the call fails before the service is touched.
  KX_REQUIRE(root && KxMetaCast<RDxComponent>(root->GetContainer()), E_FAIL);
  IKxPointCloudService* service = nullptr;
  KX_TRY(GetService(service, cloud));
  // The service may answer with another success code, such as S_FALSE; clients get S_OK for it,
  // while failures pass unchanged.
  return KxSucceededAsOk(service->SetComponentFlag(*cloud, flag != VARIANT_FALSE));
}

// Both directions share the cloud-to-model matrix, and the way back uses its inverse. With a total
// move of (10, 0, 0), the cloud's (1, 0, 0) maps to the model's (11, 0, 0) and back again. Only
// the way back needs the matrix to be invertible, so only there is it checked.
HRESULT CKxPointCloud::MapPoint(Point* point, bool toModel, Point** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"point", KxArgumentFault::kNotGiven));
  ZmGePoint3d value;
  KX_TRY(KxReadTransient(point, value));
  ZmGeMatrix3d transform;
  KX_TRY(GetCloudToModelTransform(transform));
  if (!toModel) {
    KX_REQUIRE(!transform.isSingular(), E_FAIL);
    transform = transform.inverse();
  }
  KX_REQUIRE(Factory(), E_FAIL);
  return KxMakeTransient(Factory(), transform * value, result);
}

HRESULT CKxPointCloud::PointCloudToModel(Point* point, Point** result) {
  return MapPoint(point, true, result);
}

HRESULT CKxPointCloud::ModelToPointCloud(Point* point, Point** result) {
  return MapPoint(point, false, result);
}

HRESULT CKxPointCloud::get_Regions(PointCloudRegions** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxPointCloudRegions> regions = regions_.GetOrCreate(*this);
  KX_REQUIRE(regions, E_FAIL);
  return KxHandOut(regions, result);
}

HRESULT CKxPointCloud::get_Scans(PointCloudScans** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxPointCloudScans> scans = scans_.GetOrCreate(*this);
  KX_REQUIRE(scans, E_FAIL);
  return KxHandOut(scans, result);
}

HRESULT CKxPointCloud::get_Crops(PointCloudCrops** result) {
  KX_CLEAR_OUT(result);
  // The collection gets this cloud as its owner and comes back to it for each count, box and flag,
  // so a cached collection still shows the crops that the service holds now.
  const CComPtr<CKxPointCloudCrops> crops = crops_.GetOrCreate(*this);
  KX_REQUIRE(crops, E_FAIL);
  return KxHandOut(crops, result);
}

HRESULT CKxPointCloud::get_UnitsFactor(double* factor) {
  KX_CLEAR_OUT(factor);
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(GetCloud(cloud));
  const RDxPointCloudTransformConstraint* constraint = cloud->GetTransformConstraint();
  KX_REQUIRE(constraint, E_FAIL);
  const double units = constraint->GetUnitsFactor();
  // The stored factor is per foot, and a foot is 12 * 2.54 = 30.48 centimetres, so a factor of 1
  // is answered as 30.48. A factor of zero or less is answered as 1.0, with success.
  return KxGetValue(units > 0 ? units * kCentimetresPerFoot : 1.0, factor);
}
