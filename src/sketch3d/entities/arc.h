#pragma once

#include "dsgmodel/sketch3d/arc3.h"
#include "idl/sketch3d/arcs_serve.h"
#include "sketch3d/entities/circular.h"

// A circular arc of a 3D sketch, between two of its points.
class CKxSketchArc3D final : public KxCircularGeometry3D<SketchArc3D, SketchArc3DProxy,
                                                         kSketchArc3DObject, RDxSketchArc3> {
 public:
  using KxCircularGeometry3D::KxCircularGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  // Its kind, and its own links to its end points, say whether it is one.
  static constexpr bool kListedByOwnFields = true;
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT get_Geometry(Arc3d** result) override { return GetGeometryOut(result); }
  HRESULT put_Geometry(Arc3d* value) override;
  HRESULT get_StartAngle(double* value) override;
  HRESULT get_SweepAngle(double* value) override;
};
