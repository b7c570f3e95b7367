#pragma once

// The files of scanned points that point clouds are attached from. The reference host reads no
// such file: a file is a stand-in that a test or a script seeds by name, as a workbook is, with
// the points, regions and scans that the file would hold.

#include <memory>
#include <string>
#include <vector>

#include "apikit/color_record.h"
#include "basekit/guid.h"
#include "geomlib/point.h"
#include "platform/export.h"

// A named region of a project, with its colour.
struct RDxScanRegion {
  std::wstring name;
  UTxGUID id;
  GKxColor color;
};

// A scan that a project was made from: where the scanner stood, in the cloud's own space.
struct RDxScanRecord {
  std::wstring name;
  UTxGUID id;
  std::wstring secondText;
  ZmGePoint3d position;
};

using RDxScanPoints = std::shared_ptr<const std::vector<ZmGePoint3d>>;

// A project (.vkp) or scan (.vks) file, seeded by name.
class KX_HOST_API RDxScanFile {
 public:
  // The file of that name, made anew and empty.
  static RDxScanFile& Seed(const std::wstring& fileName);
  // Without regard to case; null when none was seeded.
  static const RDxScanFile* Find(const std::wstring& fileName);
  static bool Exists(const std::wstring& fileName) { return Find(fileName) != nullptr; }
  static void ForgetAll();

  // The points in the cloud's own space, shared by every cloud attached from the file.
  const RDxScanPoints& GetPoints() const { return points_; }
  void SetPoints(std::vector<ZmGePoint3d> points);

  const std::vector<RDxScanRegion>& GetRegions() const { return regions_; }
  const std::vector<RDxScanRecord>& GetScans() const { return scans_; }
  // Each with an id of its own.
  const RDxScanRegion& AddRegion(std::wstring name, GKxColor color);
  const RDxScanRecord& AddScan(std::wstring name, std::wstring secondText, ZmGePoint3d position);

  // The file's units to the host's inch-based scale; 0 where the file names none.
  double GetUnitsFactor() const { return unitsFactor_; }
  void SetUnitsFactor(double factor) { unitsFactor_ = factor; }

 private:
  RDxScanPoints points_ = std::make_shared<const std::vector<ZmGePoint3d>>();
  std::vector<RDxScanRegion> regions_;
  std::vector<RDxScanRecord> scans_;
  double unitsFactor_ = 0;
};
