#pragma once

#include "dsgmodel/features/sheetmetal/rip.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/feature_value.h"
#include "idl/features/extents.h"
#include "modelquery/entity.h"

// A point that a rip runs from or to, as a client gave it: one of these, or none.
struct KxRipPoint {
  RDxNode* entity = nullptr;  // A work point, or a point of a 3D sketch.
  MIxENTITY vertex;
  MIxENTITY edge;  // The rip runs from its middle.
  RDxIGeometry2 sketchPoint;

  bool IsEmpty() const { return !entity && !vertex && !edge && !sketchPoint; }
};

// All that makes a rip.
struct KxRipValues {
  MIxFACE face;
  KxRipPoint first;
  KxRipPoint second;                               // Only for a rip from point to point.
  LONG offsetDirection = kDefaultExtentDirection;  // A PartFeatureExtentDirectionEnum.
  KxFeatureValue gap;                  // None across a face: no text, and no number above 0.
  LONG ripType = kFaceExtentsRipType;  // A RipTypeEnum.
};

// Makes and edits rips, each call one transaction. E_INVALIDARG for a code out of range, a face
// of no body of the part, a missing point that the kind needs or a gap not above 0 at points; the
// model is then unchanged.
class IKxRipOperations {
 public:
  virtual ~IKxRipOperations() = default;

  virtual HRESULT CreateRip(const KxRipValues& values, RDxFeature*& rip) = 0;
  virtual HRESULT SetRipFace(RDxFeature& rip, const MIxFACE& face) = 0;
  // The first point, or the second.
  virtual HRESULT SetRipPoint(RDxFeature& rip, bool first, const KxRipPoint& point) = 0;
  virtual HRESULT SetRipOffsetDirection(RDxFeature& rip, LONG direction) = 0;
  // Gives the rip all of the values at once.
  virtual HRESULT ModifyRip(RDxFeature& rip, const KxRipValues& values) = 0;
};

// The rip type of a code, and the code of a rip type; nothing for what stands for none.
KX_HOST_API std::optional<MBxRipType> KxRipTypeOfCode(LONG code);
KX_HOST_API LONG KxCodeOfRipType(MBxRipType type);
