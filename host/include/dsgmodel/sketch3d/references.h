#pragma once

#include <variant>

#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/work/constraint_group.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/nurb_curve.h"
#include "modelquery/entity.h"

// What ties the geometry of a 3D sketch to other geometry.

// Two pieces of geometry in space that lie on each other.
class KX_HOST_API RDxCoincident3 : public RDxConstraint3 {
  RSE_OBJECT(RDxCoincident3, RDxConstraint3);

  RDxCoincident3(RDxGeometry3* first, RDxGeometry3* second) : RDxConstraint3({first, second}) {}

  LONG GetTypeCode() const override;
};

// A curve or a point of a 3D sketch on a work plane. Its geometries are the entity, then the plane.
class KX_HOST_API RDxOnFace3 : public RDxCoincident3 {
  RSE_OBJECT(RDxOnFace3, RDxCoincident3);

  using RDxCoincident3::RDxCoincident3;
  LONG GetTypeCode() const override;
};

class RDxPoint2;

// Where a coincident relation of a 3D sketch ties a point of it to a point of a 2D sketch: the
// point's position when the tie was made, and the point, by which the relation names it back. A
// vertex of a body is kept as an `RDxVertexPoint3`.
class KX_HOST_API RDxCoincidentSketchPoint3 : public RDxPoint3 {
  RSE_OBJECT(RDxCoincidentSketchPoint3, RDxPoint3);

  RDxCoincidentSketchPoint3() : source_(this) {}
  explicit RDxCoincidentSketchPoint3(RDxPoint2& point);

  RDxPoint2* GetSketchPoint() const;

 private:
  RDxLink<RDxPoint2> source_;
};

// The shape, in the part's space, of what a 3D sketch takes geometry from: nothing while it
// cannot be read.
using RDxTakenShape3 = std::variant<std::monostate, ZmGePoint3d, ZmGeLineSeg3d, ZmGeCircArc3d,
                                    ZmGeEllipArc3d, ZmGeNurbCurve3d>;

// Ties the geometry that a 3D sketch takes from elsewhere to what it was taken from: it reads the
// source's shape as it is now, and the copies in the sketch follow it while they are tied.
class KX_HOST_API RDxReferenceTie3 : public RDxNode {
  RSE_OBJECT(RDxReferenceTie3, RDxNode);

  RDxReferenceTie3() : shape_(this) {}

  const RDxTakenShape3& GetShape() const { return *shape_; }
  // The source's shape in the space of the part that holds it, read now.
  virtual RDxTakenShape3 ReadSource() const { return {}; }
  // The same where the sketch sees it: carried through the source's occurrence into the assembly,
  // and from there into the sketch's part. Nothing while an occurrence on the way is gone.
  RDxTakenShape3 ReadShape() const;

  // When an assembly sees the source through another occurrence than the sketch: the path to the
  // source's occurrence and that to the sketch's, from that assembly. Both empty otherwise.
  const RDxOccurrencePath& GetSourcePath() const { return *sourcePath_; }
  const RDxOccurrencePath& GetSketchPath() const { return *sketchPath_; }
  void SetContext(RDxOccurrencePath source, RDxOccurrencePath sketch);

 private:
  // E_FAIL while the source has no shape that a sketch can take.
  HRESULT Compute() override;
  // Without its source the copies keep the shape they last had.
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }

  RSeField<RDxTakenShape3> shape_;
  RSeField<RDxOccurrencePath> sourcePath_{this};
  RSeField<RDxOccurrencePath> sketchPath_{this};
};

// The source of a tie lies in the sketch's own document, whose changes the copies follow, or in
// another, which they follow when the sketch is computed again.
enum class RDxTieReach { kSameDocument, kOtherDocument };

// Includes an edge of a body.
class KX_HOST_API RDxReferenceEdgeId3 : public RDxReferenceTie3 {
  RSE_OBJECT(RDxReferenceEdgeId3, RDxReferenceTie3);

  RDxReferenceEdgeId3() : edge_(this) {}
  explicit RDxReferenceEdgeId3(const MIxEDGE& edge, RDxTieReach reach = RDxTieReach::kSameDocument);

  const MIxEDGE& GetEdge() const { return *edge_; }
  RDxTakenShape3 ReadSource() const override;

 private:
  RSeField<MIxEDGE> edge_;
};

// Includes a vertex of a body.
class KX_HOST_API RDxReferenceVertexId3 : public RDxReferenceTie3 {
  RSE_OBJECT(RDxReferenceVertexId3, RDxReferenceTie3);

  RDxReferenceVertexId3() : vertex_(this) {}
  explicit RDxReferenceVertexId3(const MIxVERTEX& vertex,
                                 RDxTieReach reach = RDxTieReach::kSameDocument);

  const MIxVERTEX& GetVertex() const { return *vertex_; }
  RDxTakenShape3 ReadSource() const override;

 private:
  RSeField<MIxVERTEX> vertex_;
};

// Includes geometry of a 2D sketch, or of a 3D sketch.
class KX_HOST_API RDxReferenceSketchGeomId3 : public RDxReferenceTie3 {
  RSE_OBJECT(RDxReferenceSketchGeomId3, RDxReferenceTie3);

  RDxReferenceSketchGeomId3() : source_(this) {}
  explicit RDxReferenceSketchGeomId3(RDxGeometry& source,
                                     RDxTieReach reach = RDxTieReach::kSameDocument);

  RDxGeometry* GetSource() const;
  RDxTakenShape3 ReadSource() const override;

 private:
  RDxLink<RDxGeometry> source_;
  // A source of another document, on which nothing here can depend.
  RSeField<RSeRef<RDxGeometry>> farSource_{this};
};

// Within a transaction: whether the geometry follows a tie, which one.
KX_HOST_API RDxReferenceTie3* RDxGetReferenceTie3(const RDxGeometry3& geometry);
