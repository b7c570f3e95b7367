#pragma once

// The clouds of scanned points attached to a part, as the model keeps them.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "cloudsvc/scan_files.h"
#include "dsgmodel/transform.h"
#include "geomlib/oriented_box.h"
#include "objpaths/passive_occ_path.h"
#include "objstore/field.h"
#include "paramcore/constraint.h"

// Where a cloud stands in its part: a placement, which three angles (about the x axis, then y,
// then z) and three offsets spell, and a uniform scale, which acts first. Its transform is the
// placement times the scale.
class KX_HOST_API RDxPointCloudTransformConstraint : public RDxConstraint {
  RSE_OBJECT(RDxPointCloudTransformConstraint, RDxConstraint);

 public:
  RDxPointCloudTransformConstraint(RDxTransform* transform, double unitsFactor);

  RDxTransform* GetTransform() const { return transform_->get(); }
  double GetScale() const { return *scale_; }
  const std::array<double, 3>& GetAngles() const { return *angles_; }
  const std::array<double, 3>& GetOffsets() const { return *offsets_; }
  // The file's units to inches; 0 where the file names none.
  double GetUnitsFactor() const { return *unitsFactor_; }

  // The rigid placement that the angles and offsets spell.
  ZmGeMatrix3d GetPlacement() const;

  // Takes the rotation of `placement` as three angles and its origin as the offsets.
  void Place(const ZmGeMatrix3d& placement);
  void SetScale(double scale);

 private:
  void Update();

  RSeField<RSeRef<RDxTransform>> transform_{this};
  RSeField<double> scale_{this, 1.0};
  RSeField<std::array<double, 3>> angles_{this};
  RSeField<std::array<double, 3>> offsets_{this};
  RSeField<double> unitsFactor_{this};
};

// A box that crops a cloud, in the cloud's own space: the points inside it are kept where the
// flag is set, those outside it where it is not.
struct RDxPointCloudCrop {
  ZmGeOrientedBox box;
  bool keepsInside = true;

  bool operator==(const RDxPointCloudCrop&) const = default;
};

// A cloud of scanned points, attached from a seeded file. Its points are the file's, shared and
// never copied; everything placed on them is its own state.
class KX_HOST_API RDxPointCloudHolder : public RDxConstraint {
  RSE_OBJECT(RDxPointCloudHolder, RDxConstraint);

 public:
  static constexpr LONG kTypeCode = 0x5020100;

  LONG GetTypeCode() const override { return kTypeCode; }

  // Takes the points, regions, scans and the name of the file.
  void Attach(const std::wstring& fileName, const RDxScanFile& file);

  // The file's name without its folder.
  std::wstring GetBaseFileName() const;
  const std::wstring& GetFileName() const { return *fileName_; }
  RDxPointCloudTransformConstraint* GetTransformConstraint() const { return constraint_->get(); }
  void SetTransformConstraint(RDxPointCloudTransformConstraint* constraint) {
    constraint_.Set(constraint);
  }

  const std::vector<ZmGePoint3d>& GetPoints() const { return **points_; }
  // Whether a crop keeps the point, which lies in the cloud's own space.
  bool IsKept(const ZmGePoint3d& point) const;

  const std::vector<RDxScanRegion>& GetRegions() const { return *regions_; }
  const std::vector<RDxScanRecord>& GetScans() const { return *scans_; }
  // By position; every region and scan starts shown.
  bool IsRegionVisible(std::size_t index) const { return !(*hiddenRegions_)[index]; }
  void SetRegionVisible(std::size_t index, bool visible);
  bool IsScanVisible(std::size_t index) const { return !(*hiddenScans_)[index]; }
  void SetScanVisible(std::size_t index, bool visible);

  const std::vector<RDxPointCloudCrop>& GetCrops() const { return *crops_; }
  void AddCrop(const RDxPointCloudCrop& crop);
  void ClearCrops() { crops_.Set({}); }

  // The display settings: a density from 1 to 10, a second from 1, and a third.
  LONG GetDensity() const { return *density_; }
  void SetDensity(LONG density) { density_.Set(density); }
  LONG GetMaximumPointCount() const { return *maximumPointCount_; }
  void SetMaximumPointCount(LONG count) { maximumPointCount_.Set(count); }
  LONG GetSecondSetting() const { return *secondSetting_; }
  void SetSecondSetting(LONG setting) { secondSetting_.Set(setting); }
  LONG GetThirdSetting() const { return *thirdSetting_; }

  // A mark that the service keeps, and the mark that the cloud belongs to its component.
  bool GetServiceFlag() const { return *serviceFlag_; }
  bool GetComponentFlag() const { return *componentFlag_; }
  void SetComponentFlag(bool flag) { componentFlag_.Set(flag); }

  // Whether the cloud is shown in its own document, and through the occurrences of the
  // assemblies that have set it.
  bool IsVisibleIn(const RDxPassiveOccPath& path) const;
  void SetVisibleIn(const RDxPassiveOccPath& path, bool visible);

 private:
  RSeField<std::wstring> fileName_{this};
  RSeField<RDxScanPoints> points_{this, std::make_shared<const std::vector<ZmGePoint3d>>()};
  RSeField<std::vector<RDxScanRegion>> regions_{this};
  RSeField<std::vector<RDxScanRecord>> scans_{this};
  RSeField<std::vector<bool>> hiddenRegions_{this};
  RSeField<std::vector<bool>> hiddenScans_{this};
  RSeField<RSeRef<RDxPointCloudTransformConstraint>> constraint_{this};
  RSeField<std::vector<RDxPointCloudCrop>> crops_{this};
  RSeField<LONG> density_{this, 10};
  RSeField<LONG> maximumPointCount_{this, 10000000};
  RSeField<LONG> secondSetting_{this, 1};
  RSeField<LONG> thirdSetting_{this};
  RSeField<bool> serviceFlag_{this};
  RSeField<bool> componentFlag_{this};
  RSeField<std::map<RDxPassiveOccPath, bool>> visibility_{this};
};
