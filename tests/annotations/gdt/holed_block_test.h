#pragma once

#include "annotations/annotation_test.h"
#include "annotations/gdt/host_block_entities.h"
#include "app/sketch_builder.h"
#include "idl/features/extents.h"
#include "idl/sketch/planar_sketch.h"

// A 4 x 3 x 2 cm block from the origin with a 10 mm hole through it at (2, 1.5); a new part
// works in millimetres.
class HoledBlockTest : public AnnotationTest {
 protected:
  // The hole's wall, as the block is now.
  MIxFACE Wall() const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(solid_)) {
      if (face.RoundSurface()) {
        return face;
      }
    }
    return {};
  }
  MIxFACE Top() const { return FaceOf(solid_, {0, 0, 2}, {0, 0, 1}); }

  RDxBody* const solid_ = AddBlock(part_, 4, 3, 2);
  const Late hole_ = [this] {
    const Late sketch(
        part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2}))));
    const Late centres = Late(host_.p)(L"NewCollection");
    centres(L"Add", sketch(L"SketchPoints")(L"Add", Late(host_.p)(L"Point2d", 2.0, 1.5)));
    return Document()(L"PartFeatures")(L"HoleFeatures")(L"AddThroughAllHole1", centres, L"10 mm",
                                                        LONG{kDefaultExtentDirection});
  }();
};
