/*
 * Declares the service that callers reach through IKxWorkFeatureService. Its one piece of state is
 * a reference to a fragment, in which new features are created; the other calls act on the object
 * passed to them. The Place overloads are told apart by their placement type, and the Redefine
 * calls take only fixed positions.
 */
#pragma once

#include "worksvc/work_feature_service.h"

// The work-feature service of one component.
class KxWorkFeatureService final : public IKxWorkFeatureService {
 public:
  explicit KxWorkFeatureService(RDxFragment& fragment) : fragment_(fragment) {}

  // The pointer is both input and output: null asks for a new plane, which is stored there on
  // success, while a plane already there is redefined and the pointer left alone.
  HRESULT Place(const KxPlaneBy::Any& placement, bool construction, RDxPlane*& plane) override;
  HRESULT Place(const KxAxisBy::Any& placement, bool construction, RDxLine3*& axis) override;
  HRESULT Place(const KxPointBy::Any& placement, bool construction, RDxPoint3*& point) override;
  HRESULT Place(const KxCoordinateSystemBy::Any& placement, RDxUCS*& system) override;

  HRESULT RedefineFixedPlane(RDxPlane& plane, const KxPlaneBy::Fixed& position) override;
  HRESULT RedefineFixedAxis(RDxLine3& axis, const KxAxisBy::Fixed& position) override;
  HRESULT RedefineFixedPoint(RDxPoint3& point, const KxPointBy::Fixed& position) override;

  HRESULT Rename(RDxGeometry3& feature, const std::wstring& name) override;
  HRESULT SetConstruction(RDxGeometry3& feature, bool construction) override;
  HRESULT SetShared(RDxGeometry3& feature, bool shared) override;
  HRESULT SetState(RDxGeometry3& feature, RDxWorkFlag state, bool on) override;
  HRESULT SetMarks(RDxUCS& system, bool first, bool second) override;

  HRESULT SetSurfaceVisible(RDxBody& surface, bool visible) override;
  HRESULT SetSurfaceMark(RDxBody& surface, bool marked) override;

  HRESULT SetChildrenFlag(RDxFeature& feature, bool shown) override;
  KxDrawnExtent GetDrawnExtent(const RDxGeometry3& feature) const override;
  HRESULT SetDrawnExtent(RDxGeometry3& feature, const KxDrawnExtent& extent) override;

 private:
  // Not owned, so the fragment must outlive this service.
  RDxFragment& fragment_;
};
