#pragma once

#include "idl/assembly/constraints.h"
#include "idl/geometry.h"
#include "support/host_test.h"
#include "support/late.h"
#include "support/solids.h"

// A centimetre assembly with two placements of a 2 cm cube: A grounded at the origin, B at
// (5, 0, 0). Faces are seen through their occurrences.
class ConstraintFixture : public HostTest {
 protected:
  ConstraintFixture();

  // The face of a block, by its place in the block's list, seen through the occurrence.
  CComPtr<IDispatch> FaceOf(ComponentOccurrence* occurrence, std::size_t face) const;

  // Where the occurrence takes the origin of its part.
  static ZmGePoint3d OriginOf(ComponentOccurrence* occurrence);

  CComPtr<MateConstraint> AddMate(double offset) const;

  const TestDocument part_ = NewPart();
  RDxBody* const cube_ = AddBlock(part_, 2, 2, 2);
  const TestDocument assembly_ = NewAssembly();
  const CComPtr<ComponentOccurrence> a_ = assembly_.Place(part_, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b_ = assembly_.Place(part_, 5, 0, 0);
  const CComPtr<AssemblyConstraints> constraints_ =
      assembly_.Collection<AssemblyConstraints>(&_IKxCalvoraPvtFactory::GetAssemblyConstraints);

  // A block's faces are its bottom, top, front, right, back and left.
  static constexpr std::size_t kBottom = 0;
  static constexpr std::size_t kTop = 1;
  static constexpr std::size_t kRight = 3;
  static constexpr std::size_t kLeft = 5;
};
