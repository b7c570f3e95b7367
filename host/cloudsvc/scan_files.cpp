/*
 * Holds one table of scan files for the whole process, keyed by case-folded name. Seed starts an
 * empty entry that the caller then fills with points, regions and scans, Find looks an entry up,
 * and ForgetAll drops them all, which ends the life of each reference handed out before.
 */
#include "cloudsvc/scan_files.h"

#include <map>

#include "platform/text.h"

namespace {

std::map<std::wstring, RDxScanFile>& Files() {
  static std::map<std::wstring, RDxScanFile> files;
  return files;
}

}  // namespace

RDxScanFile& RDxScanFile::Seed(const std::wstring& fileName) {
  RDxScanFile& file = Files()[FoldCase(fileName)];
  // Seeding a known name empties the same entry in place, so earlier pointers to it stay valid but
  // see the new content.
  file = RDxScanFile();
  return file;
}

const RDxScanFile* RDxScanFile::Find(const std::wstring& fileName) {
  const auto found = Files().find(FoldCase(fileName));
  return found == Files().end() ? nullptr : &found->second;
}

void RDxScanFile::ForgetAll() {
  Files().clear();
}

void RDxScanFile::SetPoints(std::vector<ZmGePoint3d> points) {
  points_ = std::make_shared<const std::vector<ZmGePoint3d>>(std::move(points));
}

const RDxScanRegion& RDxScanFile::AddRegion(std::wstring name, GKxColor color) {
  RDxScanRegion& region = regions_.emplace_back(RDxScanRegion{std::move(name), {}, color});
  // Ids are drawn at random, so seeding the same file again gives its regions and scans new ones.
  region.id.Randomize();
  return region;
}

const RDxScanRecord& RDxScanFile::AddScan(std::wstring name, std::wstring secondText,
                                          ZmGePoint3d position) {
  RDxScanRecord& scan =
      scans_.emplace_back(RDxScanRecord{std::move(name), {}, std::move(secondText), position});
  scan.id.Randomize();
  return scan;
}
