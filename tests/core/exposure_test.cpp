/*
 * Checks which kinds of geometry count as exposed once they are flagged as work features or placed
 * in a 3D sketch. Each row starts unexposed and tries both ways in turn.
 */
#include "core/exposure.h"

#include "dsgmodel/geometry3_kinds.h"
#include "support/host_test.h"

namespace {

using ExposureTest = PartTest;

TEST_F(ExposureTest, GeometryIsExposedAsAWorkFeatureOrInASketch) {
  RDxSketch3d* sketch = part_.Create<RDxSketch3d>();
  const struct {
    RDxGeometry3* geometry;
    bool asWorkFeature;
    bool inSketch;
  } cases[] = {
      {part_.Create<RDxPoint3>(), true, true},      {part_.Create<RDxLine3>(), true, true},
      {part_.Create<RDxPlane>(), true, false},      {part_.Create<RDxCircle3>(), false, true},
      {part_.Create<RDxRefSpline3>(), false, true}, {part_.Create<RDxTorus>(), false, false},
      {part_.Create<RDxVector3>(), false, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.geometry->GetMeta().Name());
    EXPECT_TRUE(KxIsUnexposedGeometry(row.geometry));
    part_.Edit([&] { row.geometry->SetWorkFlag(RDxWorkFlag::kWork, true); });
    // Exposed and unexposed are opposites, so the two values must differ.
    EXPECT_NE(KxIsUnexposedGeometry(row.geometry), row.asWorkFeature);
    // Takes the work flag back, so that the sketch alone decides the next result.
    ASSERT_OK(part_->Undo());
    part_.Edit([&] { row.geometry->SetSketch3d(sketch); });
    EXPECT_NE(KxIsUnexposedGeometry(row.geometry), row.inSketch);
  }
  EXPECT_FALSE(KxIsUnexposedGeometry(nullptr));
  // A node that is not geometry is not called unexposed geometry, and neither is null.
  EXPECT_FALSE(KxIsUnexposedGeometry(sketch));
}

}  // namespace
