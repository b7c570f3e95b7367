#pragma once

#include "asmmodel/joints.h"
#include "idl/assembly/joints.h"
#include "idl/geometry_intent.h"
#include "support/host_test.h"
#include "support/solids.h"

// A centimetre assembly with two placements of a 2 cm cube: A at the origin and B at (5, 0, 0).
class JointTest : public HostTest {
 protected:
  // A block's faces are its bottom, top, front (y = 0), right, back and left.
  enum CubeFace { kBottom, kTop, kFront, kRight, kBack, kLeft };

  Late Face(const CComPtr<ComponentOccurrence>& occurrence, CubeFace face) const {
    const auto native = ObjectOf<IDispatch>(cube_, PartsOf<MIxFACE>(block_)[face]);
    return Late(ProxyOf<IDispatch>(native, occurrence).p);
  }

  // A face of an occurrence with its centroid as the place meant.
  Late Centre(const CComPtr<ComponentOccurrence>& occurrence, CubeFace face) const {
    return Document()(L"CreateGeometryIntent", Face(occurrence, face), LONG{kCenterPointIntent});
  }

  Late Document() const { return Late(assembly_.Script()); }
  Late Joints() const { return Document()(L"AssemblyJoints"); }

  // Where B's transform takes the origin of its part.
  ZmGePoint3d OriginOf(const CComPtr<ComponentOccurrence>& occurrence) const {
    return Get(occurrence, &IKxComponentOccurrence::GetTransform).origin();
  }

  const TestDocument cube_ = NewPart();
  RDxBody* const block_ = AddBlock(cube_, 2, 2, 2);
  const TestDocument assembly_ = NewAssembly();
  const CComPtr<ComponentOccurrence> a_ = assembly_.Place(cube_, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b_ = assembly_.Place(cube_, 5, 0, 0);
};
