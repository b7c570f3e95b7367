#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "dsgmodel/geometry3.h"
#include "worksvc/work_input.h"

// The ways to place a plane. Texts are expressions whose bare numbers are in the document's units.
namespace KxPlaneBy {

struct ThreePoints {
  KxWorkInput point1;
  KxWorkInput point2;
  KxWorkInput point3;
};

struct TwoLines {
  KxWorkInput line1;
  KxWorkInput line2;
};

struct NormalToCurve {
  KxWorkInput curve;
  KxWorkInput point;
};

struct PlaneAndPoint {
  KxWorkInput plane;
  KxWorkInput point;
};

struct LinePlaneAndAngle {
  KxWorkInput line;
  KxWorkInput plane;
  std::wstring angle;
};

struct PlaneAndOffset {
  KxWorkInput plane;
  std::wstring offset;
};

struct PointAndTangent {
  KxWorkInput point;
  KxWorkInput face;
};

struct LineAndTangent {
  KxWorkInput line;
  KxWorkInput face;
  ZmGePoint3d nearPoint;
};

struct PlaneAndTangent {
  KxWorkInput plane;
  KxWorkInput face;
  ZmGePoint3d nearPoint;
};

struct TwoPlanes {
  KxWorkInput plane1;
  KxWorkInput plane2;
  std::optional<ZmGePoint3d> nearPoint;
};

struct Fixed {
  ZmGePoint3d origin;
  ZmGeVector3d xAxis;
  ZmGeVector3d yAxis;
};

struct TorusMidPlane {
  KxWorkInput face;
};

using Any = std::variant<ThreePoints, TwoLines, NormalToCurve, PlaneAndPoint, LinePlaneAndAngle,
                         PlaneAndOffset, PointAndTangent, LineAndTangent, PlaneAndTangent,
                         TwoPlanes, Fixed, TorusMidPlane>;

}  // namespace KxPlaneBy

// The ways to place an axis.
namespace KxAxisBy {

struct Line {
  KxWorkInput line;
};

struct TwoPlanes {
  KxWorkInput plane1;
  KxWorkInput plane2;
};

struct TwoPoints {
  KxWorkInput point1;
  KxWorkInput point2;
};

struct RevolvedFace {
  KxWorkInput face;
};

struct NormalToSurface {
  KxWorkInput surface;
  KxWorkInput point;
};

struct LineAndPlane {
  KxWorkInput line;
  KxWorkInput plane;
};

struct Fixed {
  ZmGePoint3d point;
  ZmGeVector3d direction;
};

struct AnalyticEdge {
  KxWorkInput edge;
};

struct LineAndPoint {
  KxWorkInput line;
  KxWorkInput point;
};

using Any = std::variant<Line, TwoPlanes, TwoPoints, RevolvedFace, NormalToSurface, LineAndPlane,
                         Fixed, AnalyticEdge, LineAndPoint>;

}  // namespace KxAxisBy

// The ways to place a point.
namespace KxPointBy {

struct ThreePlanes {
  KxWorkInput plane1;
  KxWorkInput plane2;
  KxWorkInput plane3;
};

struct TwoLines {
  KxWorkInput line1;
  KxWorkInput line2;
};

struct CurveAndEntity {
  KxWorkInput curve;
  KxWorkInput entity;
  std::optional<ZmGePoint3d> nearPoint;
};

struct Point {
  KxWorkInput point;
};

struct MidPoint {
  KxWorkInput edge;
};

struct Fixed {
  ZmGePoint3d point;
};

struct TorusCenter {
  KxWorkInput face;
};

struct SphereCenter {
  KxWorkInput face;
};

struct Centroid {
  MIxLOOP loop;
  std::vector<MIxEDGE> edges;  // Without a loop.
};

using Any = std::variant<ThreePlanes, TwoLines, CurveAndEntity, Point, MidPoint, Fixed, TorusCenter,
                         SphereCenter, Centroid>;

}  // namespace KxPointBy

// The ways to place a user coordinate system: by a rigid transformation, or by three points.
namespace KxCoordinateSystemBy {

// Each is a point, or an edge that stands for its centre or else its middle.
struct ThreePoints {
  KxWorkInput origin;
  KxWorkInput xPoint;
  KxWorkInput yPoint;
};

using Any = std::variant<ZmGeMatrix3d, ThreePoints>;

}  // namespace KxCoordinateSystemBy
