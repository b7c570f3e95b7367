#pragma once

#include <array>
#include <string>

#include "dsgmodel/geometry3.h"
#include "worksvc/placements.h"

class RDxBody;
class RDxFeature;
class RDxUCS;

// E_FAIL, saying that a plane, axis or point of the origin stays where it is: what a member that
// would place one again answers.
KX_HOST_API HRESULT KxRefuseOriginFeature();

// The two opposite corners of a plane as it is drawn, or the two ends of an axis.
using KxDrawnExtent = std::array<ZmGePoint3d, 2>;

// Makes and changes the work features of a part or an assembly. Each edit is one transaction.
class IKxWorkFeatureService {
 public:
  virtual ~IKxWorkFeatureService() = default;

  // A null feature is created; any other is redefined, and keeps its construction
  // state. E_INVALIDARG for inputs that are of the wrong form or determine nothing;
  // E_FAIL for inputs that are not computed or stand on the feature.
  virtual HRESULT Place(const KxPlaneBy::Any& placement, bool construction, RDxPlane*& plane) = 0;
  virtual HRESULT Place(const KxAxisBy::Any& placement, bool construction, RDxLine3*& axis) = 0;
  virtual HRESULT Place(const KxPointBy::Any& placement, bool construction, RDxPoint3*& point) = 0;
  virtual HRESULT Place(const KxCoordinateSystemBy::Any& placement, RDxUCS*& system) = 0;

  // These move a feature that is placed by its own geometry. E_FAIL for base geometry.
  virtual HRESULT RedefineFixedPlane(RDxPlane& plane, const KxPlaneBy::Fixed& position) = 0;
  virtual HRESULT RedefineFixedAxis(RDxLine3& axis, const KxAxisBy::Fixed& position) = 0;
  virtual HRESULT RedefineFixedPoint(RDxPoint3& point, const KxPointBy::Fixed& position) = 0;

  // E_INVALIDARG for a name that is empty or that another work feature or coordinate system has.
  virtual HRESULT Rename(RDxGeometry3& feature, const std::wstring& name) = 0;
  // E_FAIL for a member of the origin or of a coordinate system.
  virtual HRESULT SetConstruction(RDxGeometry3& feature, bool construction) = 0;
  virtual HRESULT SetShared(RDxGeometry3& feature, bool shared) = 0;
  // Grounding, adaptivity, hiding, automatic size and the marks that clients set.
  virtual HRESULT SetState(RDxGeometry3& feature, RDxWorkFlag state, bool on) = 0;
  virtual HRESULT SetMarks(RDxUCS& system, bool first, bool second) = 0;

  virtual HRESULT SetSurfaceVisible(RDxBody& surface, bool visible) = 0;
  virtual HRESULT SetSurfaceMark(RDxBody& surface, bool marked) = 0;

  // Shows the surface features that `feature` takes as inputs under it in the browser, or not.
  virtual HRESULT SetChildrenFlag(RDxFeature& feature, bool shown) = 0;

  // For a plane or an axis. Points that are given are projected on it.
  virtual KxDrawnExtent GetDrawnExtent(const RDxGeometry3& feature) const = 0;
  virtual HRESULT SetDrawnExtent(RDxGeometry3& feature, const KxDrawnExtent& extent) = 0;
};
