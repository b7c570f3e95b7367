#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "geomlib/curve.h"
#include "geomlib/matrix.h"
#include "geomlib/point.h"
#include "platform/com.h"
#include "platform/export.h"

// The kinds of geometry that a drawing's record holds, as the geometry library numbers them.
enum class KxDwgGeometryKind : LONG {
  kNone = 0,
  kPoint = 5,
  kCircArc = 11,
  kEllipArc = 17,
  kLineSeg = 23,
  kSpline = 42,
};

// The geometry of a record, or of a piece of a complex record: a point, or a curve of its kind.
struct KX_HOST_API KxDwgGeometry {
  KxDwgGeometryKind kind = KxDwgGeometryKind::kNone;
  ZmGePoint3d point;
  std::shared_ptr<const ZmGeCurve3d> curve;

  static KxDwgGeometry Point(const ZmGePoint3d& point);
  // The kind follows the curve's.
  static KxDwgGeometry Curve(const ZmGeCurve3d& curve);

  bool IsPresent() const { return kind != KxDwgGeometryKind::kNone; }
  // The same geometry moved by the matrix.
  KxDwgGeometry TransformedBy(const ZmGeMatrix3d& matrix) const;
};

// The Type of each kind of record, as clients read it of the entity that stands for it.
enum class KxDwgRecordType : LONG {
  kArc = 0x5025F00,
  kBlockReference = 0x5025A00,
  kEllipticalArc = 0x5026200,
  kLine = 0x5026500,
  kPolyline = 0x5026B00,
  kPolyline2D = 0x5027100,
  kPolyline3D = 0x5027B00,
  kPloxSupportedProxy = 0x502BE00,
  kPoint = 0x5026800,
  kSpline = 0x5026E00,
  kOther = 0x5025700,
};

// One entity of a block of a drawing, as the drawing gives it.
struct KxDwgRecord {
  std::wstring name;
  KxDwgRecordType type = KxDwgRecordType::kOther;
  KxDwgGeometry geometry;
  ZmGeMatrix3d placement;             // Where a block reference puts its block.
  std::wstring block;                 // The block that a block reference inserts.
  std::vector<KxDwgGeometry> pieces;  // Those of a polyline or of another complex entity.
};

// A drawing, seeded by name: no drawing file is ever read. Its blocks are named records; the root
// block has the empty name. Seeded names are found without regard to case.
class KX_HOST_API KxDwgDrawing {
 public:
  static constexpr wchar_t kRootBlock[] = L"";

  // The drawing of that name, made anew and empty.
  static KxDwgDrawing& Seed(const std::wstring& fileName);
  // Null when none was seeded.
  static const KxDwgDrawing* Find(const std::wstring& fileName);
  static void ForgetAll();

  std::vector<KxDwgRecord>& Block(const std::wstring& name) { return blocks_[name]; }
  // Null for a block that the drawing lacks.
  const std::vector<KxDwgRecord>* FindBlock(const std::wstring& name) const;

  // The layer styles in the drawing's order; a name may come more than once.
  std::vector<std::wstring>& LayerStyles() { return layers_; }
  const std::vector<std::wstring>& LayerStyles() const { return layers_; }

  // A drawing that this application saved itself is not laid under a model.
  bool IsSavedByHost() const { return savedByHost_; }
  void SetSavedByHost(bool saved) { savedByHost_ = saved; }

 private:
  std::map<std::wstring, std::vector<KxDwgRecord>> blocks_;
  std::vector<std::wstring> layers_;
  bool savedByHost_ = false;
};
