#pragma once

#include <array>

#include "dsgmodel/work/ucs_offset_placement.h"

// A user coordinate system. It makes its own planes, axes and origin, and they go with it.
class KX_HOST_API RDxUCS : public RDxGeometry3 {
  RSE_OBJECT(RDxUCS, RDxGeometry3);

  // Kept for clients; the model does not read them.
  using Marks = std::array<bool, 2>;

  explicit RDxUCS(RDxUCSPlacement* placement) : placement_(this, placement) {}

  LONG GetTypeCode() const override;
  RDxUCSPlacement* GetPlacement() const { return placement_; }

  const ZmGeMatrix3d& GetTransform() const { return *transform_; }
  // For its placement to call. Moves the members too.
  void SetTransform(const ZmGeMatrix3d& transform);

  // After its own name.
  void NameMembers();

  RDxPlane* GetPlaneYZ() const { return planes_[0]; }
  RDxPlane* GetPlaneXZ() const { return planes_[1]; }
  RDxPlane* GetPlaneXY() const { return planes_[2]; }
  RDxLine3* GetAxisX() const { return axes_[0]; }
  RDxLine3* GetAxisY() const { return axes_[1]; }
  RDxLine3* GetAxisZ() const { return axes_[2]; }
  RDxPoint3* GetOrigin() const { return origin_; }

  const Marks& GetMarks() const { return *marks_; }
  void SetMarks(const Marks& marks) { marks_.Set(marks); }

 private:
  void OnCreated() override;
  RDxNodes GetOwnedNodes() const override;

  template <class Member>
  Member* AddMember();

  RDxLink<RDxUCSPlacement> placement_;
  std::array<RDxPlane*, 3> planes_ = {};
  std::array<RDxLine3*, 3> axes_ = {};
  RDxPoint3* origin_ = nullptr;
  RSeField<ZmGeMatrix3d> transform_{this};
  RSeField<Marks> marks_{this};
};
