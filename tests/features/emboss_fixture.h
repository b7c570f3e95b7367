#pragma once

#include "app/sketch_builder.h"
#include "idl/features/coil.h"
#include "idl/features/decal.h"
#include "idl/features/emboss.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/profiles.h"
#include "idl/workfeatures/work_axes.h"
#include "support/host_test.h"
#include "support/solids.h"
#include "support/transients.h"

// A part with a 4 x 2 x 1 block, a sketch on its top holding a circle and a line, the closed
// profile of the circle, and a work axis along Z.
class SketchedFeatureTest : public PartTest {
 protected:
  static CComPtr<Point2d> At(double x, double y) { return Transient<Point2d>(ZmGePoint2d(x, y)); }

  Late Features() const { return Late(part_.Script())(L"PartFeatures"); }
  Late Coils() const { return Features()(L"CoilFeatures"); }
  Late Embosses() const { return Features()(L"EmbossFeatures"); }
  Late Decals() const { return Features()(L"DecalFeatures"); }

  // A closed profile of another sketch of the part.
  Late OtherProfile() const {
    const Late other(part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_)));
    EXPECT_OK(other(L"SketchCircles")(L"AddByCenterRadius", At(0, 0), 0.25).Result());
    return other(L"Profiles")(L"AddRegionProfile");
  }

  RDxBody* const block_ = AddBlock(part_, 4, 2, 1);
  const Late sketch_{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 1})))};
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", At(2, 1), 0.5);
  const Late line_ = sketch_(L"SketchLines")(L"AddByTwoPoints", At(0, 3), At(4, 3));
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  const Late planes_ = Late(part_.Script())(L"WorkPlanes");
  const Late axis_ = Late(part_.Script())(L"WorkAxes")(L"AddByTwoPlanes", planes_(L"Item", 1),
                                                       planes_(L"Item", 2));
};
