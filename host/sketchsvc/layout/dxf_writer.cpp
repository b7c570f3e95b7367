/*
 * Turns a sketch into DXF text by appending pairs of group code and value to one string. Write
 * puts out a header and an entities section, and PutGeometry and PutCurve choose the record for
 * each item: a point, a line, an arc or circle, or a polyline of chords for other curves. The
 * layer has to be set before an item's first record, because BeginEntity stamps it on each record,
 * vertices included.
 */
#include "dxf_writer.h"

#include <string_view>
#include <utility>

#include "dsgmodel/sketch/views.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace {

// The group codes in use. That of a Y is 10 more than that of its X.
enum class DxfCode {
  kType = 0,
  kText = 1,
  kName = 2,
  kLayer = 8,
  kVariable = 9,
  kPoint = 10,
  kSecondPoint = 11,
  kRadius = 40,
  kStartAngle = 50,
  kEndAngle = 51,
  kHasVertices = 66,
  kFlags = 70,
};

constexpr int kDxfAxisStep = 10;
constexpr int kDxfClosedFlag = 1;
// Applies to each gentle piece of a curve, so the number of vertices grows with the pieces and not
// with the length.
constexpr int kChordsPerPiece = 8;

// Writes the pairs of lines, a group code and its value, of which the format consists.
class DxfWriter {
 public:
  // Callable only on a temporary, because the text is moved out at the end: one writer serves one
  // sketch.
  std::string Write(const RDxPlanarSketch& sketch) && {
    BeginSection("HEADER");
    Put(DxfCode::kVariable, "$ACADVER");
    // The version mark of release 12.
    Put(DxfCode::kText, "AC1009");
    Put(DxfCode::kType, "ENDSEC");

    BeginSection("ENTITIES");
    for (const RDxSketchOccGeom& geometry : sketch.GetAllSketchOccGeoms()) {
      PutGeometry(geometry);
    }
    Put(DxfCode::kType, "ENDSEC");
    Put(DxfCode::kType, "EOF");
    return std::move(text_);
  }

 private:
  void PutGeometry(const RDxIGeometry2& geometry) {
    const RDxGeometry2& node = *geometry.GetGeometry();
    if (node.IsHelper() || node.IsGeomFlagOn(RDxGeometry::kInternalFlag) ||
        KxIsA<RDxHandle2>(&node)) {
      return;
    }
    layer_ = node.IsConstructionFlagUsed() ? "CONSTRUCTION" : "0";
    if (const RDxIPoint2 point{geometry}) {
      BeginEntity("POINT");
      Put(DxfCode::kPoint, point.GetPosition());
    } else if (const RDxICurve2 curve{geometry}; curve && !curve.IsDegenerate()) {
      // The allocated curve lives until this statement ends, which is enough because PutCurve
      // keeps no reference to it.
      PutCurve(*curve.AllocZmGeCurve2d());
    }
  }

  void PutCurve(const ZmGeCurve2d& curve) {
    if (curve.isKindOf(ZmGeEntityKind::kLineSeg2d)) {
      BeginEntity("LINE");
      Put(DxfCode::kPoint, curve.startPoint());
      Put(DxfCode::kSecondPoint, curve.endPoint());
    } else if (const auto* arc = dynamic_cast<const ZmGeCircArc2d*>(&curve)) {
      PutArc(*arc);
    } else {
      PutPolyline(curve);
    }
  }

  // The format knows only counter-clockwise arcs.
  void PutArc(ZmGeCircArc2d arc) {
    BeginEntity(arc.isClosed() ? "CIRCLE" : "ARC");
    Put(DxfCode::kPoint, arc.center());
    Put(DxfCode::kRadius, arc.radius());
    // Reversing swaps the ends, so the angles are read only afterwards: a clockwise arc from 90 to
    // 0 degrees is written as 0 to 90. The arc is a copy, so the curve passed in keeps its
    // direction.
    if (arc.isClockWise()) {
      arc.reverseParam();
    }
    if (!arc.isClosed()) {
      Put(DxfCode::kStartAngle, (arc.startPoint() - arc.center()).angle() * kDegreesPerRadian);
      Put(DxfCode::kEndAngle, (arc.endPoint() - arc.center()).angle() * kDegreesPerRadian);
    }
  }

  void PutPolyline(const ZmGeCurve2d& curve) {
    BeginEntity("POLYLINE");
    Put(DxfCode::kHasVertices, 1);
    // A placeholder that the format expects here; the shape comes from the vertices alone.
    Put(DxfCode::kPoint, ZmGePoint2d::kOrigin);
    Put(DxfCode::kFlags, curve.isClosed() ? kDxfClosedFlag : 0);
    for (const ZmGeInterval& piece : curve.gentlePieces()) {
      for (int chord = 0; chord < kChordsPerPiece; ++chord) {
        // A piece gives its start and the points at 1/8 to 7/8 of its span, but not its end, which
        // is the start of the next piece. An open curve of two pieces has 16 vertices here and a
        // 17th from the end point below.
        PutVertex(curve.pointAt(piece.at(static_cast<double>(chord) / kChordsPerPiece)));
      }
    }
    // On a closed curve the flag already stands for the chord back to the first vertex, and
    // writing the end would double that vertex.
    if (!curve.isClosed()) {
      PutVertex(curve.endPoint());
    }
    BeginEntity("SEQEND");
  }

  void PutVertex(const ZmGePoint2d& point) {
    BeginEntity("VERTEX");
    Put(DxfCode::kPoint, point);
  }

  void BeginSection(std::string_view name) {
    Put(DxfCode::kType, "SECTION");
    Put(DxfCode::kName, name);
  }

  void BeginEntity(std::string_view type) {
    // Code 0 starts a new record, so the type has to come before the layer and everything else
    // that belongs to the entity.
    Put(DxfCode::kType, type);
    Put(DxfCode::kLayer, layer_);
  }

  void Put(DxfCode code, const ZmGePoint2d& point) {
    Put(code, point.x);
    // For kSecondPoint the X goes out under 11 and the Y under 21.
    Put(DxfCode{static_cast<int>(code) + kDxfAxisStep}, point.y);
  }

  void Put(DxfCode code, double number) { Put(code, ToUtf8(FormatNumber(number))); }

  void Put(DxfCode code, std::string_view value) {
    text_.append(std::to_string(static_cast<int>(code))).append("\n").append(value).append("\n");
  }

  std::string text_;
  // A view is enough because only string literals, which last as long as the program, are assigned
  // to it.
  std::string_view layer_;
};

}  // namespace

std::string KxDxfTextOf(const RDxPlanarSketch& sketch) {
  return DxfWriter().Write(sketch);
}
