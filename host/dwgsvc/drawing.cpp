/*
 * Keeps drawings in memory by file name and describes their geometry as a point or a curve with
 * its kind. Seed makes an empty drawing for the caller to fill, Find looks it up without regard to
 * case, and ForgetAll drops them all.
 */
#include "dwgsvc/drawing.h"

#include "platform/text.h"

namespace {

std::map<std::wstring, KxDwgDrawing>& SeededDrawings() {
  static std::map<std::wstring, KxDwgDrawing> drawings;
  return drawings;
}

}  // namespace

KxDwgGeometry KxDwgGeometry::Point(const ZmGePoint3d& point) {
  KxDwgGeometry geometry;
  geometry.kind = KxDwgGeometryKind::kPoint;
  geometry.point = point;
  return geometry;
}

KxDwgGeometry KxDwgGeometry::Curve(const ZmGeCurve3d& curve) {
  KxDwgGeometry geometry;
  // The kinds must keep the numbers of the matching curve types, as the value is cast over.
  geometry.kind = static_cast<KxDwgGeometryKind>(curve.type());
  geometry.curve = curve.clone();
  return geometry;
}

KxDwgGeometry KxDwgGeometry::TransformedBy(const ZmGeMatrix3d& matrix) const {
  KxDwgGeometry moved = *this;
  moved.point = matrix * point;
  if (curve) {
    // transformBy changes a curve in place, so a copy is moved and this geometry stays as it was.
    std::unique_ptr<ZmGeCurve3d> copy = curve->clone();
    copy->transformBy(matrix);
    moved.curve = std::move(copy);
  }
  return moved;
}

KxDwgDrawing& KxDwgDrawing::Seed(const std::wstring& fileName) {
  // The map tells names apart by case, so a variant spelling must be removed first. Pointers that
  // Find gave for it end here.
  std::erase_if(SeededDrawings(),
                [&](const auto& entry) { return EqualsIgnoringCase(entry.first, fileName); });
  return SeededDrawings()[fileName];
}

const KxDwgDrawing* KxDwgDrawing::Find(const std::wstring& fileName) {
  for (const auto& [name, drawing] : SeededDrawings()) {
    if (EqualsIgnoringCase(name, fileName))
      return &drawing;
  }
  return nullptr;
}

void KxDwgDrawing::ForgetAll() {
  SeededDrawings().clear();
}

const std::vector<KxDwgRecord>* KxDwgDrawing::FindBlock(const std::wstring& name) const {
  const auto found = blocks_.find(name);
  return found == blocks_.end() ? nullptr : &found->second;
}
