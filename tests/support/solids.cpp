/*
 * Puts solids into a test's part in two ways: straight into the model, or through the automation
 * interface as a script would.
 */
#include "support/solids.h"

#include "dsgmodel/part.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "support/host_test.h"

RDxBody* AddSolid(const TestDocument& part, const std::optional<MIxShape>& shape) {
  RDxBody* body = nullptr;
  // The root must be an RDxPart, so assemblies and drawings do not do here.
  TestDocument::Check(KxMetaCast<RDxPart>(&part.Root())->AddSolid(shape, body));
  return body;
}

RDxBody* AddBlock(const TestDocument& part, double dx, double dy, double dz) {
  return AddSolid(part, MIxMakeBlock({dx, dy, dz}));
}

Late ExtrudeBlock(const TestDocument& part, double dx, double dy, const wchar_t* distance) {
  const Late document(part.Script());
  const Late host(RunningHost());
  const Late sketch = document(L"Sketches")(L"Add", document(L"WorkPlanes")(L"Item", L"XY Plane"));
  // The rectangle comes before the region profile, which is taken from what the sketch holds.
  EXPECT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                                   host(L"Point2d", dx, dy))
                .Result());
  // The answer is returned unchecked, so a test may also expect a refusal.
  return document(L"PartFeatures")(L"ExtrudeFeatures")(
      L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), distance,
      LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
}
