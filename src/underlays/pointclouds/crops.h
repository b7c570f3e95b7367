#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "idl/underlays/point_clouds.h"

class CKxPointCloud;
class CKxPointCloudCrop;

// The crops of a point cloud, by position. The cloud's service keeps the crops; a crop object
// stands for a position, whatever the service holds there.
class CKxPointCloudCrops final : public KxAutomation<KxObject, PointCloudCrops> {
 public:
  explicit CKxPointCloudCrops(CKxPointCloud& cloud);

  LONG TypeCode() const override { return kPointCloudCropsObject; }

  CKxPointCloud& Cloud() const;

  KX_MEMBERS(PointCloudCrops);

 private:
  HRESULT GetCount(LONG& count) const;
  HRESULT GetCropObject(LONG position, PointCloudCrop** result);

  KxCache<LONG, CKxPointCloudCrop> crops_;
};

// The crop at one position of a point cloud.
class CKxPointCloudCrop final : public KxAutomation<KxObject, PointCloudCrop> {
 public:
  CKxPointCloudCrop(CKxPointCloudCrops& owner, LONG position);

  LONG TypeCode() const override { return kPointCloudCropObject; }

  KX_MEMBERS(PointCloudCrop);

 private:
  CKxPointCloud& Cloud() const;
  // E_FAIL, saying so, once the cloud holds no crop at the position, as after a reset.
  HRESULT RequireCrop() const;

  const LONG position_;
};

// What a point cloud's own members and those of its parts answer as their parent.
HRESULT KxGetPointCloudParent(CKxPointCloud& cloud, PointCloud** result);
