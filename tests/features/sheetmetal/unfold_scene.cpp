/*
 * Builds a sheet-metal part through the script interface and drops to model nodes where a bend has
 * to be recorded or the flat pattern's copy looked up. SeedBend writes a bend straight into the
 * model; UnfoldScene draws a rectangle, makes a face of it and has the bends recorded before the
 * unfold, which needs them to exist. The refold comes after that, since it takes its bend from the
 * unfold. The scene's objects are found by position: unfold, refold, occurrence, flat copy.
 */
#include "features/sheetmetal/unfold_scene.h"

#include "apikit/document_support.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "sheetmodel/flat_pattern_sketches.h"
#include "sheetmodel/parent_features.h"
#include "support/late.h"
#include "support/solids.h"

MBxBendRecord* SeedBend(const TestDocument& part, IDispatch* face, std::size_t inner,
                        std::size_t outer) {
  const auto* group = NodeOf<MBxFaceFeature>(face);
  RDxFeature* plate = group ? group->GetPlate() : nullptr;
  EXPECT_TRUE(plate && plate->GetOutputBody());
  // EXPECT_TRUE reports a failure but lets the function run on, so this return is what keeps a
  // null plate or body from being dereferenced below.
  if (!plate || !plate->GetOutputBody()) {
    return nullptr;
  }
  const std::vector<MIxFACE> sides = PartsOf<MIxFACE>(plate->GetOutputBody());
  MBxBendRecord* record = nullptr;
  // The callers count from 1 and the vector from 0, so 3 and 4 pick sides[2] and sides[3]. With
  // at(), a 0 wraps to a huge index and throws, as does a number past the last face.
  EXPECT_OK(part.Service(&_IKxTarvelonDocumentSupport::GetSheetMetalFeatureService)
                .AddBendRecord(*plate, sides.at(inner - 1), sides.at(outer - 1), false, record));
  return record;
}

Scene UnfoldScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late plane = script(L"WorkPlanes")(L"Item", L"XY Plane");
  const Late sketch = script(L"Sketches")(L"Add", plane);
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late features = script(L"PartFeatures");
  const Late faces = features(L"FaceFeatures");
  const Late face = faces(
      L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  SeedBend(part, face.Object(), 1, 2);
  SeedBend(part, face.Object(), 3, 4);
  const Late carried = script(L"Sketches")(L"Add", plane);
  carried(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 1.0, 1.0),
                          host(L"Point2d", 2.0, 1.0));
  const Late sketches = host(L"NewCollection");
  sketches(L"Add", carried);
  const Late stationary = face(L"Faces")(L"Item", 1);
  // The empty variant holds the place of the bends so that the sketches can come third; bends
  // given as nothing mean both recorded ones.
  const Late unfold = features(L"UnfoldFeatures")(L"Add", stationary, CComVariant(), sketches);
  const Late bends = host(L"NewCollection");
  // Only the first bend is refolded, so the second stays flat.
  bends(L"Add", unfold(L"Bends")(L"Item", 1));
  const Late refold = features(L"RefoldFeatures")(L"Add", stationary, bends);
  // The flat pattern's copy of a marked sketch.
  EXPECT_OK(carried.Put(L"IsFPTransSourceSketch", true));
  const auto* marked = NodeOf<RDxPlanarSketch>(carried.Object());
  const MBxFPTransposeSketchConstraint* copy = marked ? MBxGetFlatPatternCopyOf(*marked) : nullptr;
  EXPECT_TRUE(copy);
  // A missing copy has been reported by now; the scene is still built, with null as its last
  // object.
  const CComPtr<IDispatch> flat =
      copy ? part.Wrap<IDispatch>(copy->GetCopiedSketch()) : CComPtr<IDispatch>();
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {unfold.Object().p, refold.Object().p, occurrence.p, flat.p}};
}
