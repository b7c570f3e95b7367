#pragma once

#include <cstdint>

#include "annomodel/planes.h"
#include "core/automation.h"
#include "geomlib/plane.h"
#include "idl/annotations/codes.h"
#include "idl/annotations/planes.h"
#include "platform/atl/com_ptr.h"

class CKxAnnotationPlane;

// What both kinds of plane definition answer from the plane that annotations use; a kind says
// where that plane comes from, and answers for its horizontal and its entities.
class KxPlaneDefinitionBase : public KxAutomation<KxObject, AnnotationPlaneDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kAnnotationPlaneDefinitionObject; }

  virtual HRESULT GetEffectivePlane(ZmGePlane& plane) = 0;

  HRESULT get_ApplicationDispatch(IDispatch** result) override;
  HRESULT get_Origin(Point** result) override;
  HRESULT get_HorizontalAxis(Line** result) override;
  HRESULT get_Plane(Plane** result) override;
  HRESULT get_ModelToPlaneTransform(Matrix** result) override;
  HRESULT PlaneToModelPoint(Point2d* point, Point** result) override;
  HRESULT ModelToPlanePoint(Point* point, Point2d** result) override;
  HRESULT Reserved() override;
};

// A plane for annotations that a client describes before an annotation is made on it: taken
// from a planar face or a work plane, with the horizontal turned by an angle or set by an entity.
class CKxTransientAnnotationPlaneDefinition final : public KxPlaneDefinitionBase {
 public:
  using KxPlaneDefinitionBase::KxPlaneDefinitionBase;

  // Takes the plane of a planar face, seen directly or through an occurrence, or of a work
  // plane; E_INVALIDARG for anything else, and nothing changed.
  HRESULT FillFromGeometry(IDispatch* planarEntity, IDispatch* directionEntity);
  // Takes a plane as it is, with no entity that it comes from.
  void FillFromPlane(const ZmGePlane& plane) { plane_ = plane; }
  // Takes a plane that the plane finder proposed for an annotation of the kind on the geometry,
  // with the candidate's place in the finder's list; no planar entity.
  void FillFromCandidate(LONG kind, int64_t candidateId, IDispatch* first, IDispatch* second,
                         IDispatch* third, IDispatch* directionEntity, const ZmGePlane& plane);

  LONG AnnotationKind() const { return annotationKind_; }
  int64_t CandidateId() const { return candidateId_; }

  // The stored plane, its horizontal set by the direction entity, or else turned by the rotation.
  HRESULT GetEffectivePlane(ZmGePlane& plane) override;
  double Rotation() const { return directionEntity_ ? 0 : rotation_; }

  HRESULT get_AnnotationPlane(AnnotationPlane** result) override;
  HRESULT get_HorizontalDirectionEntity(IDispatch** result) override;
  HRESULT put_HorizontalDirectionEntity(IDispatch* entity) override;
  HRESULT get_HorizontalRotation(double* angle) override;
  HRESULT put_HorizontalRotation(double angle) override;
  HRESULT get_PlanarEntity(IDispatch** result) override;

 private:
  CComPtr<IDispatch> planarEntity_;
  CComPtr<IDispatch> directionEntity_;
  // What a candidate was found for, kept for as long as the definition.
  CComPtr<IDispatch> geometry_[3];
  LONG annotationKind_ = kModelAnnotationsObject;
  int64_t candidateId_ = 0;
  double rotation_ = 0;
  ZmGePlane plane_;
};

// The definition of a plane that annotations lie on, read from the plane on every call.
class CKxAnnotationPlaneDefinition final : public KxPlaneDefinitionBase {
 public:
  explicit CKxAnnotationPlaneDefinition(CKxAnnotationPlane& plane);

  HRESULT GetEffectivePlane(ZmGePlane& plane) override;

  HRESULT get_AnnotationPlane(AnnotationPlane** result) override;
  HRESULT get_HorizontalDirectionEntity(IDispatch** result) override;
  HRESULT put_HorizontalDirectionEntity(IDispatch* entity) override;
  HRESULT get_HorizontalRotation(double* angle) override;
  HRESULT put_HorizontalRotation(double angle) override;
  HRESULT get_PlanarEntity(IDispatch** result) override;

 private:
  CKxAnnotationPlane& Owner() const;
};
