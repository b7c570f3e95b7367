/*
 * Declares the client's view of a sketch point. Most accessors are implemented elsewhere, while
 * construction is answered inline by helpers that are not given the point. The private part reads
 * and writes the drawing roles as a pair, so that changing one keeps the other.
 */
#pragma once

#include "idl/sketch/points_serve.h"
#include "sketch/entities/geometry.h"

// A point of a sketch.
class CKxSketchPoint final
    : public CKxSketchGeometry<SketchPoint, SketchPointProxy, kSketchPointObject> {
 public:
  using CKxSketchGeometry::CKxSketchGeometry;

  HRESULT get_Construction(VARIANT_BOOL* value) override { return KxGetVariantFalse(value); }
  HRESULT put_Construction(VARIANT_BOOL value) override { return KxPutFalseOnly(value); }
  HRESULT get_SketchOnly(VARIANT_BOOL* value) override;
  HRESULT put_SketchOnly(VARIANT_BOOL value) override;

  HRESULT get_Geometry(Point2d** result) override;
  HRESULT get_Geometry3d(Point** result) override;
  HRESULT get_AttachedEntities(SketchEntitiesEnumerator** result) override;
  HRESULT get_HoleCenter(VARIANT_BOOL* value) override;
  HRESULT put_HoleCenter(VARIANT_BOOL value) override;
  HRESULT MoveTo(Point2d* position) override;
  HRESULT MoveBy(Vector2d* offset) override;
  HRESULT Merge(SketchPoint* other) override;
  HRESULT get_InsertionPoint(VARIANT_BOOL* value) override;
  HRESULT put_InsertionPoint(VARIANT_BOOL value) override;
  HRESULT get_ConnectionPoint(VARIANT_BOOL* value) override;
  HRESULT put_ConnectionPoint(VARIANT_BOOL value) override;

 private:
  // What a point of a drawing sketch serves as.
  struct Roles {
    // The false defaults matter: GetRoles leaves them alone when the point has no attribute.
    bool insertion = false;
    bool connection = false;
  };

  // Fails with E_UNEXPECTED for a point seen in a block, and with E_FAIL outside a drawing's
  // sketch.
  HRESULT GetRoles(Roles& roles) const;
  HRESULT GetRole(bool Roles::*role, VARIANT_BOOL* value) const;
  HRESULT PutRole(bool Roles::*role, VARIANT_BOOL value);
};
