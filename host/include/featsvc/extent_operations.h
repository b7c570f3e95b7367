#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/sketch/views.h"
#include "modelquery/entity.h"

class RDxBody;
class RDxPlane;
class RDxPoint3;

// Where an extent is to start or end: a face or another entity of a body, a work plane or a point.
struct KxExtentEnd {
  MIxENTITY entity;           // Of a body; null for none.
  RDxNode* object = nullptr;  // A work plane or a work point.
  RDxIGeometry2 sketchPoint;  // A point of a 2D sketch.
  bool face = false;          // The entity is a face.
  bool otherEntity = false;   // The end is no face and no work plane.
};

// The edits of how far a feature of the linear-extent form reaches. Each is one transaction, and
// E_FAIL for a feature that keeps no such extent.
class IKxExtentOperations {
 public:
  virtual ~IKxExtentOperations() = default;

  // A PartFeatureExtentDirectionEnum; E_INVALIDARG for another code.
  virtual HRESULT SetExtentDirection(RDxFeature& feature, LONG direction) = 0;
  virtual HRESULT SetTerminationFlag(RDxFeature& feature, bool stored) = 0;
  virtual HRESULT SetReversed(RDxFeature& feature, bool reversed) = 0;
  virtual HRESULT SetTwoDirections(RDxFeature& feature, bool both) = 0;
  virtual HRESULT SetFaceDirection(RDxFeature& feature, bool reversed) = 0;

  // A face or a work plane; E_INVALIDARG for anything else.
  virtual HRESULT SetFromTermination(RDxFeature& feature, const KxExtentEnd& end) = 0;
  virtual HRESULT SetToTermination(RDxFeature& feature, const KxExtentEnd& end) = 0;
  // Whether the end is the whole surface of its face; E_FAIL while the end is no face.
  virtual HRESULT SetFromSurfaceFlag(RDxFeature& feature, bool surface) = 0;
  virtual HRESULT SetToSurfaceFlag(RDxFeature& feature, bool surface) = 0;
  // E_INVALIDARG for a body of another part.
  virtual HRESULT SetTerminatingBody(RDxFeature& feature, RDxBody& body) = 0;
};
