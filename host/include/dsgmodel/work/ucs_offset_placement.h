#pragma once

#include <array>

#include "dsgmodel/geometry3.h"
#include "paramcore/constraint.h"
#include "paramcore/parameters/real.h"

class RDxUCS;

// Places a user coordinate system, and its planes, axes and origin: they all depend on it.
class KX_HOST_API RDxUCSPlacement : public RDxConstraint {
  RSE_OBJECT(RDxUCSPlacement, RDxConstraint);

  RDxUCS* GetUCS() const;
};

// Turns the system about X, then Y, then Z, and shifts it. It starts from the coordinate system of
// three anchor points or, without them, from that of the component.
class KX_HOST_API RDxUCSOffsetPlacement : public RDxUCSPlacement {
  RSE_OBJECT(RDxUCSOffsetPlacement, RDxUCSPlacement);

  // For X, Y and Z.
  using Parameters = std::array<RDxReal*, 3>;

  RDxUCSOffsetPlacement(const Parameters& offsets, const Parameters& angles);

  RDxReal* GetX() const { return offsets_[0]; }
  RDxReal* GetY() const { return offsets_[1]; }
  RDxReal* GetZ() const { return offsets_[2]; }
  RDxReal* GetAngleX() const { return angles_[0]; }
  RDxReal* GetAngleY() const { return angles_[1]; }
  RDxReal* GetAngleZ() const { return angles_[2]; }

  // All three are there, or none.
  RDxPoint3* GetOrigin() const { return origin_; }
  RDxPoint3* GetAnchorX() const { return anchorX_; }
  RDxPoint3* GetAnchorY() const { return anchorY_; }
  void SetAnchors(RDxPoint3* origin, RDxPoint3* anchorX, RDxPoint3* anchorY);

  // Gives the six parameters their values. E_INVALIDARG for what is no rigid motion.
  HRESULT SetOffset(const ZmGeMatrix3d& motion);

 private:
  HRESULT Compute() override;

  const Parameters offsets_;
  const Parameters angles_;
  RDxLink<RDxPoint3> origin_{this};
  RDxLink<RDxPoint3> anchorX_{this};
  RDxLink<RDxPoint3> anchorY_{this};
};
