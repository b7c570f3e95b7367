/*
 * Builds a part with coils, embosses and a decal, and an assembly that shows the part through one
 * occurrence. One circle profile, in a sketch at height 1 like the top of the block, feeds the
 * coils and the embosses. The features are made in a fixed order, since a reader finds them by
 * their place in the collections. The part is filled first, then placed, and both documents go out
 * with the occurrence.
 */
#include "features/sketched/emboss_scene.h"

#include "app/sketch_builder.h"
#include "idl/features/sketched/decal.h"
#include "idl/features/sketched/emboss.h"
#include "idl/features/swept/coil.h"
#include "idl/sketch/images.h"
#include "idl/sketch/planar_sketch.h"
#include "support/late.h"
#include "support/picture_file.h"
#include "support/results.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

CComPtr<Point2d> At(double x, double y) {
  return Transient<Point2d>(ZmGePoint2d(x, y));
}

}  // namespace

Scene EmbossScene() {
  const TestDocument part = NewPart();
  RDxBody* block = AddBlock(part, 4, 2, 1);
  const Late sketch(
      part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part, ZmGeMatrix3d::translation({0, 0, 1}))));
  EXPECT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", At(2, 1), 0.5).Result());
  // The line at y = 3 lies clear of the circle, which spans y = 0.5 to 1.5, so a coil can turn
  // about it.
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", At(0, 3), At(4, 3));
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late planes = Late(part.Script())(L"WorkPlanes");
  const Late axis =
      Late(part.Script())(L"WorkAxes")(L"AddByTwoPlanes", planes(L"Item", 1), planes(L"Item", 2));

  const Late features = Late(part.Script())(L"PartFeatures");
  const Late coils = features(L"CoilFeatures");
  const LONG join = kJoinOperation;
  // COM's mark for an argument left out, which lets the arguments after it keep their places.
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  EXPECT_OK(coils(L"AddSpiralCoil", profile, axis, 0.5, 3, join, false, false).Result());
  // The one coil about a sketch line instead of the work axis; its 0.1 is read back by the scene's
  // test.
  EXPECT_OK(coils(L"AddCoil1", profile, line, 0.5, 3, join, true, false, 0.1, true).Result());
  EXPECT_OK(coils(L"AddCoil2", profile, axis, 3, 2, join, false, true, missing, false, missing,
                  missing, true)
                .Result());
  EXPECT_OK(
      coils(L"AddCoil3", profile, axis, 0.5, 2, LONG{kNewBodyOperation}, false, false).Result());

  const Late embosses = features(L"EmbossFeatures");
  const CComPtr<IDispatch> top = ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[1]);
  const LONG forward = kDefaultExtentDirection;
  EXPECT_OK(embosses(L"AddKind1", profile, L"2 mm", forward, 0.1, top).Result());
  EXPECT_OK(embosses(L"AddKind2", profile, 0.1, LONG{kReversedExtentDirection}).Result());
  EXPECT_OK(embosses(L"AddKind3", profile, 0.1, LONG{kSymmetricExtentDirection}).Result());

  // The picture keeps the file's bytes, so the file may go.
  const PictureFile file;
  const Late image = sketch(L"SketchImages")(L"Add", file.Name(), At(-3, -4), false);
  EXPECT_OK(features(L"DecalFeatures")(L"AddDecal", image, top, true, false).Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // Readers index these lists: the part is document 0, the assembly document 1, the occurrence
  // object 0.
  return {{part, assembly}, {occurrence}};
}
