#pragma once

#include <memory>
#include <vector>

#include "dsgmodel/sketch/source.h"
#include "dsgmodel/work/constraint_group.h"
#include "geomlib/curve.h"
#include "platform/export.h"

// Makes geometry of a 3D sketch from entities of the model, and keeps it in step with them: the
// geometry depends on it and carries the tie flag until its tie is broken. It relates no geometry
// as a constraint does, so the sketch lists it among no constraints.
class KX_HOST_API RDxCurveGenerator3 : public RDxConstraint3 {
  RSE_OBJECT(RDxCurveGenerator3, RDxConstraint3);

  explicit RDxCurveGenerator3(RDxSketch3d* sketch) : sketch_(this, sketch) {}

  RDxSketch3d* GetSketch3d() const { return sketch_; }

  // What it made and still drives, in the order made.
  std::vector<RDxGeometry3*> GetGeneratedGeometries() const;
  // Within a transaction: the geometry is made by this node from now on.
  void Drive(RDxGeometry3& geometry);
  // Within a transaction: the geometry stays as it is, and is no longer made by this node.
  void Release(RDxGeometry3& geometry);
  // Within a transaction: what it made before is no longer its own, so that it may make anew.
  void StartOver();

  // The curves that its inputs now give, in model space. E_FAIL for inputs that give none or that
  // the model cannot compute.
  virtual HRESULT MakeShapes(std::vector<std::unique_ptr<ZmGeCurve3d>>& shapes) const = 0;

  // The inputs that it keeps, as helpers that follow model entities.
  static std::vector<RDxSketchSource*> SourcesOf(const std::vector<RDxNode*>& nodes);

 protected:
  // Within a transaction: the sources are dependencies too.
  void SetSources(RSeField<std::vector<RDxNode*>>& field,
                  const std::vector<RDxSketchSource*>& sources);

 private:
  // Gives the geometry that it drives the shapes of its inputs; E_FAIL when the inputs now give
  // other kinds or another number of curves than it made.
  HRESULT Compute() override;

  RDxLink<RDxSketch3d> sketch_;
  RSeField<std::vector<RDxNode*>> generated_{this};
};

// A curve on faces of one body through points of the sketch.
class KX_HOST_API RDxCurveOnSurface : public RDxCurveGenerator3 {
  RSE_OBJECT(RDxCurveOnSurface, RDxCurveGenerator3);

  RDxCurveOnSurface(RDxSketch3d* sketch, const std::vector<RDxSketchSource*>& faces,
                    const std::vector<RDxPoint3*>& points);

  LONG GetTypeCode() const override;

  std::vector<RDxSketchSource*> GetFaces() const { return SourcesOf(*faces_); }
  // Those that are still there, in the curve's order.
  std::vector<RDxPoint3*> GetInputPoints() const;
  bool IsPeriodic() const { return *periodic_; }
  void SetPeriodic(bool periodic) { periodic_.Set(periodic); }

  // Within a transaction: new faces and points.
  void Redefine(const std::vector<RDxSketchSource*>& faces, const std::vector<RDxPoint3*>& points);

  HRESULT MakeShapes(std::vector<std::unique_ptr<ZmGeCurve3d>>& shapes) const override;

 private:
  void Assign(const std::vector<RDxSketchSource*>& faces, const std::vector<RDxPoint3*>& points);

  RSeField<std::vector<RDxNode*>> faces_{this};
  RSeField<std::vector<RDxNode*>> points_{this};
  RDxInput<bool> periodic_{this};
};

// The curves along which two entities of the part meet: each a work plane, or faces of a body.
class KX_HOST_API RDxIntersectionCurve : public RDxCurveGenerator3 {
  RSE_OBJECT(RDxIntersectionCurve, RDxCurveGenerator3);

  RDxIntersectionCurve(RDxSketch3d* sketch, const std::vector<RDxSketchSource*>& one,
                       const std::vector<RDxSketchSource*>& two);

  LONG GetTypeCode() const override;

  std::vector<RDxSketchSource*> GetEntity1() const { return SourcesOf(*one_); }
  std::vector<RDxSketchSource*> GetEntity2() const { return SourcesOf(*two_); }
  void Redefine(const std::vector<RDxSketchSource*>& one, const std::vector<RDxSketchSource*>& two);

  HRESULT MakeShapes(std::vector<std::unique_ptr<ZmGeCurve3d>>& shapes) const override;

 private:
  RSeField<std::vector<RDxNode*>> one_{this};
  RSeField<std::vector<RDxNode*>> two_{this};
};

// How a projection lays its curves onto its surfaces.
enum class RDxProjectionType : LONG {
  kAlongDirection = 1,
  kToNearestPoint = 2,
  kWrapping = 4,
};

// The images of curves on surfaces.
class KX_HOST_API RDxCurveToSurfaceProjection : public RDxCurveGenerator3 {
  RSE_OBJECT(RDxCurveToSurfaceProjection, RDxCurveGenerator3);

  struct Definition {
    std::vector<RDxSketchSource*> surfaces;
    std::vector<RDxSketchSource*> curves;
    RDxProjectionType type = RDxProjectionType::kAlongDirection;
    RDxSketchSource* direction = nullptr;  // Only along a direction.
  };

  RDxCurveToSurfaceProjection(RDxSketch3d* sketch, const Definition& definition);

  LONG GetTypeCode() const override;

  std::vector<RDxSketchSource*> GetSurfaces() const { return SourcesOf(*surfaces_); }
  std::vector<RDxSketchSource*> GetCurves() const { return SourcesOf(*curves_); }
  RDxProjectionType GetProjectionType() const { return *type_; }
  RDxSketchSource* GetDirection() const { return direction_; }
  void Redefine(const Definition& definition);

  HRESULT MakeShapes(std::vector<std::unique_ptr<ZmGeCurve3d>>& shapes) const override;

 private:
  void Assign(const Definition& definition);

  RSeField<std::vector<RDxNode*>> surfaces_{this};
  RSeField<std::vector<RDxNode*>> curves_{this};
  RSeField<RDxProjectionType> type_{this};
  RDxLink<RDxSketchSource> direction_{this};
};

// The outline of a body, or of some of its faces, seen along a direction: the edges between
// planar faces turned towards it and planar faces turned away, and the two lines along which a
// cylinder turns away. Its three flags are kept as given and choose nothing here.
class KX_HOST_API RDxSilhouette3DCurves : public RDxCurveGenerator3 {
  RSE_OBJECT(RDxSilhouette3DCurves, RDxCurveGenerator3);

  // The body-and-options kind takes a body and optionally some of its faces; the plain kind a
  // body or faces.
  static constexpr LONG kBodyAndOptions = 1;
  static constexpr LONG kPlain = 2;

  struct Definition {
    LONG algorithm = kPlain;
    RDxSketchSource* body = nullptr;
    std::vector<RDxSketchSource*> faces;
    RDxSketchSource* direction = nullptr;
    bool keepCoincident = false;
    bool excludeStraightFaces = false;
    bool excludeInternalFaces = false;
  };

  RDxSilhouette3DCurves(RDxSketch3d* sketch, const Definition& definition);

  LONG GetTypeCode() const override;

  LONG GetAlgorithmType() const { return *algorithm_; }
  RDxSketchSource* GetSilhouetteInputBody() const { return body_; }
  std::vector<RDxSketchSource*> GetSilhouetteInputFaces() const { return SourcesOf(*faces_); }
  RDxSketchSource* GetSilhouetteDirection() const { return direction_; }
  bool GetKeepCoincident() const { return *keepCoincident_; }
  bool GetExcludeStraightFaces() const { return *excludeStraightFaces_; }
  bool GetExcludeInternalFaces() const { return *excludeInternalFaces_; }

  // Within a transaction: a new definition.
  void Redefine(const Definition& definition);

  HRESULT MakeShapes(std::vector<std::unique_ptr<ZmGeCurve3d>>& shapes) const override;

 private:
  void Assign(const Definition& definition);

  RSeField<LONG> algorithm_{this};
  RDxLink<RDxSketchSource> body_{this};
  RSeField<std::vector<RDxNode*>> faces_{this};
  RDxLink<RDxSketchSource> direction_{this};
  RSeField<bool> keepCoincident_{this};
  RSeField<bool> excludeStraightFaces_{this};
  RSeField<bool> excludeInternalFaces_{this};
};

// The plane of a planar face of a body, as it was when a relation of a 3D sketch named the face;
// a helper of that relation, which reads the face back through it.
class KX_HOST_API RDxFacePlane3 : public RDxPlane {
  RSE_OBJECT(RDxFacePlane3, RDxPlane);

  RDxFacePlane3(RDxSketchSource* face, const ZmGePlane& plane)
      : RDxPlane(plane), face_(this, face) {}

  RDxSketchSource* GetFace() const { return face_; }

  // Within a transaction: the helper for the face, or null for a face that is not planar. Throws
  // for a face out of the fragment's reach.
  static RDxFacePlane3* Create(RDxFragment& fragment, const FBxPathedObject& face);

 private:
  RDxLink<RDxSketchSource> face_;
};

// An edge of a body that a relation of a 3D sketch names; a helper of that relation, which reads
// the edge back through it and takes its shape as it is now.
class KX_HOST_API RDxEdgeCurve3 : public RDxCurve3 {
  RSE_OBJECT(RDxEdgeCurve3, RDxCurve3);

  explicit RDxEdgeCurve3(RDxSketchSource* edge = nullptr) : edge_(this, edge) {}

  RDxSketchSource* GetEdge() const { return edge_; }
  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override;

  // Within a transaction: the helper for the edge, or null for an object that is no edge with a
  // shape. Throws for an edge out of the fragment's reach.
  static RDxEdgeCurve3* Create(RDxFragment& fragment, const FBxPathedObject& edge);

 private:
  RDxLink<RDxSketchSource> edge_;
};

// The place of a vertex of a body, as it was when a relation of a 3D sketch (a dimension, or a
// coincident tie) named the vertex; a helper of that relation, which reads the vertex back through
// it, found again on its body by its stored name.
class KX_HOST_API RDxVertexPoint3 : public RDxPoint3 {
  RSE_OBJECT(RDxVertexPoint3, RDxPoint3);

  RDxVertexPoint3(RDxSketchSource* vertex, const ZmGePoint3d& point)
      : RDxPoint3(point), vertex_(this, vertex) {}

  RDxSketchSource* GetVertex() const { return vertex_; }

  // Within a transaction: the helper for the vertex, or null for what is no vertex. Throws for a
  // vertex out of the fragment's reach.
  static RDxVertexPoint3* Create(RDxFragment& fragment, const FBxPathedObject& vertex);

 private:
  RDxLink<RDxSketchSource> vertex_;
};

namespace RDxSketchUtil3d {

// The node that makes the geometry, while it is tied; null otherwise.
KX_HOST_API RDxCurveGenerator3* GetGenerator(const RDxGeometry3& geometry);

}  // namespace RDxSketchUtil3d

// Within a transaction: the geometry of what the generator's inputs now give, made by it from
// now on. E_FAIL, with nothing made, for inputs that give none.
KX_HOST_API HRESULT KxMakeGeneratedGeometry(RDxCurveGenerator3& generator);
