/*
 * Builds drawings, records and underlays in memory, with no file behind them. The record functions
 * fill a KxDwgRecord through RecordOf, ready to go into the blocks of a drawing that
 * KxSeedDwgDrawing made. KxSeedDwgUnderlay has to come after the drawing is seeded, since the
 * editor looks it up by file name and refuses a name it can't find.
 */
#include "dwgsvc/seed.h"

#include <numbers>

#include "dwgsvc/underlay_editor.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/nurb_curve.h"

namespace {

// Gives the sweep from start to end as an angle above 0 and up to a full turn. fmod keeps the sign
// of the difference, so a start of 3π/2 and an end of π/2 give -π, and the added turn makes that
// π. Equal angles give 0 and so a full turn, not an empty arc.
double SweepBetween(double start, double end) {
  constexpr double kTurn = 2 * std::numbers::pi;
  double sweep = std::fmod(end - start, kTurn);
  if (sweep <= 0)
    sweep += kTurn;
  return sweep;
}

KxDwgRecord RecordOf(const std::wstring& name, KxDwgRecordType type, KxDwgGeometry geometry) {
  KxDwgRecord record;
  record.name = name;
  record.type = type;
  record.geometry = std::move(geometry);
  return record;
}

}  // namespace

KxDwgDrawing& KxSeedDwgDrawing(const std::wstring& fileName,
                               std::vector<std::wstring> layerStyles) {
  KxDwgDrawing& drawing = KxDwgDrawing::Seed(fileName);
  // The editor's walks and range box start at the root block and fail with E_FAIL if the drawing
  // has none.
  drawing.Block(KxDwgDrawing::kRootBlock);
  drawing.LayerStyles() = std::move(layerStyles);
  return drawing;
}

KxDwgRecord KxDwgLineRecord(const std::wstring& name, const ZmGePoint3d& start,
                            const ZmGePoint3d& end) {
  return RecordOf(name, KxDwgRecordType::kLine, KxDwgGeometry::Curve(ZmGeLineSeg3d(start, end)));
}

KxDwgRecord KxDwgArcRecord(const std::wstring& name, const ZmGePoint3d& center, double radius,
                           double startAngle, double endAngle) {
  const ZmGeCircArc3d arc(center, ZmGeVector3d::kZAxis, ZmGeVector3d::kXAxis, radius, startAngle,
                          SweepBetween(startAngle, endAngle));
  return RecordOf(name, KxDwgRecordType::kArc, KxDwgGeometry::Curve(arc));
}

KxDwgRecord KxDwgEllipticalArcRecord(const std::wstring& name, const ZmGePoint3d& center,
                                     double majorRadius, double minorRadius, double startAngle,
                                     double endAngle) {
  // Unlike the circular arc, this one is given its two in-plane axes: the major radius goes with X
  // and the minor with Y.
  const ZmGeEllipArc3d arc(center, ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, majorRadius,
                           minorRadius, startAngle, SweepBetween(startAngle, endAngle));
  return RecordOf(name, KxDwgRecordType::kEllipticalArc, KxDwgGeometry::Curve(arc));
}

KxDwgRecord KxDwgPointRecord(const std::wstring& name, const ZmGePoint3d& point) {
  return RecordOf(name, KxDwgRecordType::kPoint, KxDwgGeometry::Point(point));
}

KxDwgRecord KxDwgSplineRecord(const std::wstring& name, std::vector<ZmGePoint3d> poles) {
  const ZmGeNurbCurve3d spline = ZmGeNurbCurve3d::onControlPolygon(3, std::move(poles));
  return RecordOf(name, KxDwgRecordType::kSpline, KxDwgGeometry::Curve(spline));
}

KxDwgRecord KxDwgBlockReferenceRecord(const std::wstring& name, const std::wstring& block,
                                      const ZmGeMatrix3d& placement) {
  // The block is kept by name and not looked up here, so it can be seeded after the reference to
  // it.
  KxDwgRecord record = RecordOf(name, KxDwgRecordType::kBlockReference, {});
  record.block = block;
  record.placement = placement;
  return record;
}

KxDwgRecord KxDwgComplexRecord(const std::wstring& name, KxDwgRecordType type,
                               std::vector<KxDwgRecord> pieces) {
  KxDwgRecord record = RecordOf(name, type, {});
  // Only the geometry of a piece is kept; its name, type and own pieces are dropped. The order
  // matters, as GetPieces uses the index as the key.
  for (KxDwgRecord& piece : pieces)
    record.pieces.push_back(std::move(piece.geometry));
  return record;
}

RDxDwgUnderlayGenerator* KxSeedDwgUnderlay(const KxModelBuilder& part, const std::wstring& fileName,
                                           const ZmGeMatrix3d& transform) {
  KxDwgUnderlayEditor editor;
  KxDwgUnderlayData data;
  data.fileName = fileName;
  data.transform = transform;
  KxModelBuilder::Check(editor.CreateUnderlay(part.Fragment(), data));
  return data.generator;
}
