#pragma once

#include "idl/sketch3d/points_serve.h"
#include "sketch3d/entities/geometry.h"

// A point of a 3D sketch, on its own or at the ends of curves.
class CKxSketchPoint3D final
    : public CKxSketchGeometry3D<SketchPoint3D, SketchPoint3DProxy, kSketchPoint3DObject> {
 public:
  using CKxSketchGeometry3D::CKxSketchGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT ConnectTo(IUnknown* target) override;
  HRESULT get_Geometry(Point** result) override;
  HRESULT put_Geometry(Point* value) override;
  HRESULT get_AttachedCurves(SketchEntities3DEnumerator** result) override;
  HRESULT MoveBy(Vector* offset) override;
  HRESULT MoveTo(Point* position) override;
  HRESULT get_PointFlag(VARIANT_BOOL* value) override;
  HRESULT put_PointFlag(VARIANT_BOOL value) override;

 private:
  // A position that equals the present one changes nothing.
  HRESULT Move(const ZmGePoint3d& position);
};
