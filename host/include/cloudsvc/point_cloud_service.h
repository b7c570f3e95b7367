#pragma once

#include <string>
#include <vector>

#include "cloudsvc/scan_files.h"
#include "geomlib/matrix.h"
#include "geomlib/oriented_box.h"
#include "platform/com.h"

class FBxPathedObject;
class RDxComplexTemplate;
class RDxPointCloudHolder;

// What a new cloud is attached with.
struct KxPointCloudAttachment {
  std::wstring fileName;   // A seeded .vkp or .vks file.
  ZmGeMatrix3d placement;  // A rigid placement in the part.
  double scale = 1;        // Positive.
  LONG density = 10;       // From 1 to 10.
  LONG maximumPointCount = 10000000;
};

// The point clouds of a document: attaching them and everything placed on them. Each edit is one
// transaction of the cloud's document. A crop box passes as a corner and three edges.
class IKxPointCloudService {
 public:
  virtual ~IKxPointCloudService() = default;

  // E_INVALIDARG for a file that is not seeded, a scale that is not positive, or settings out of
  // their ranges.
  virtual HRESULT Attach(RDxComplexTemplate& root, const KxPointCloudAttachment& attachment,
                         RDxPointCloudHolder*& cloud) = 0;

  virtual HRESULT IsVisible(const RDxPointCloudHolder& cloud, bool& visible) = 0;
  virtual HRESULT SetVisible(RDxPointCloudHolder& cloud, bool visible) = 0;
  // Shows or hides the cloud as the path of the pathed object sees it, in its own document where
  // the path is null.
  virtual HRESULT SetVisibleThrough(const FBxPathedObject& cloud, bool visible) = 0;
  virtual HRESULT GetServiceFlag(const RDxPointCloudHolder& cloud, bool& flag) = 0;
  virtual HRESULT SetComponentFlag(RDxPointCloudHolder& cloud, bool flag) = 0;

  // The box of every point, in the cloud's own space; the corners stay as they were when there
  // is none.
  virtual HRESULT GetDataRange(const RDxPointCloudHolder& cloud, ZmGePoint3d& minimum,
                               ZmGePoint3d& maximum) = 0;
  virtual HRESULT SetScale(RDxPointCloudHolder& cloud, double scale) = 0;
  // A rigid placement; the cloud keeps its scale.
  virtual HRESULT SetPlacement(RDxPointCloudHolder& cloud, const ZmGeMatrix3d& placement) = 0;

  virtual HRESULT GetDensity(const RDxPointCloudHolder& cloud, LONG& density) = 0;
  virtual HRESULT SetDensity(RDxPointCloudHolder& cloud, LONG density) = 0;
  virtual HRESULT GetSecondSetting(const RDxPointCloudHolder& cloud, LONG& setting) = 0;
  virtual HRESULT SetSecondSetting(RDxPointCloudHolder& cloud, LONG setting) = 0;
  virtual HRESULT GetThirdSetting(const RDxPointCloudHolder& cloud, LONG& setting) = 0;

  // Regions and scans, by their ids; E_INVALIDARG for an id that the cloud has none of.
  virtual HRESULT GetRegions(const RDxPointCloudHolder& cloud,
                             std::vector<RDxScanRegion>& regions) = 0;
  virtual HRESULT IsRegionVisible(const RDxPointCloudHolder& cloud, const UTxGUID& region,
                                  LONG& visible) = 0;
  virtual HRESULT SetRegionVisible(RDxPointCloudHolder& cloud, const UTxGUID& region,
                                   bool visible) = 0;
  virtual HRESULT GetScans(const RDxPointCloudHolder& cloud, std::vector<RDxScanRecord>& scans) = 0;
  virtual HRESULT IsScanVisible(const RDxPointCloudHolder& cloud, const UTxGUID& scan,
                                LONG& visible) = 0;
  virtual HRESULT SetScanVisible(RDxPointCloudHolder& cloud, const UTxGUID& scan, bool visible) = 0;
  // Where the scanner stood, in the cloud's own space.
  virtual HRESULT GetScanPosition(const RDxPointCloudHolder& cloud, const UTxGUID& scan,
                                  ZmGePoint3d& position) = 0;

  // Crops by position from 0, each a box in the cloud's own space.
  virtual HRESULT GetCropCount(const RDxPointCloudHolder& cloud, LONG& count) = 0;
  virtual HRESULT GetCropBox(const RDxPointCloudHolder& cloud, LONG position,
                             ZmGeOrientedBox& box) = 0;
  virtual HRESULT GetCropFlag(const RDxPointCloudHolder& cloud, LONG position, LONG& flag) = 0;
  virtual HRESULT ClearCrops(RDxPointCloudHolder& cloud) = 0;
  // A box of the part's space, which the cloud keeps in its own.
  virtual HRESULT AddCrop(RDxPointCloudHolder& cloud, const ZmGeOrientedBox& box,
                          bool keepsInside) = 0;
};

// The box of the points that the cloud's crops keep, in the space of the path's assembly, or of
// the cloud's part for a null path; the corners, which the caller starts empty, are widened.
KX_HOST_API HRESULT KxGetPointCloudRange(const FBxPathedObject& cloud, ZmGePoint3d& minimum,
                                         ZmGePoint3d& maximum);
