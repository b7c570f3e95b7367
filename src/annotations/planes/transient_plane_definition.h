#pragma once

#include "core/automation.h"
#include "geomlib/plane.h"
#include "idl/annotations/planes.h"
#include "platform/atl/com_ptr.h"

// A plane for annotations that a client describes before an annotation is made on it: taken
// from a planar face or a work plane, with the horizontal turned by an angle or set by an entity.
class CKxTransientAnnotationPlaneDefinition final
    : public KxAutomation<KxObject, AnnotationPlaneDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kAnnotationPlaneDefinitionObject; }

  // Takes the plane of a planar face, seen directly or through an occurrence, or of a work
  // plane; E_INVALIDARG for anything else, and nothing changed.
  HRESULT FillFromGeometry(IDispatch* planarEntity, IDispatch* directionEntity);

  // The stored plane, its horizontal set by the direction entity, or else turned by the rotation.
  ZmGePlane GetEffectivePlane() const;

  KX_MEMBERS(AnnotationPlaneDefinition);

 private:
  CComPtr<IDispatch> planarEntity_;
  CComPtr<IDispatch> directionEntity_;
  double rotation_ = 0;
  ZmGePlane plane_;
};
