/*
 * Builds three documents that together show profiles in a part, through an occurrence and in a
 * drawing. The part comes first because the assembly places it. Calls are checked without
 * stopping, since the function has to return a scene.
 */
#include "sketch/profiles_scene.h"

#include "sketch/sketch_test.h"
#include "support/solids.h"

Scene ProfilesScene() {
  const TestDocument part = NewPart();
  AddBlock(part, 4, 2, 1);
  const Late sketch(part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part)));
  EXPECT_OK(sketch(L"ProjectedCuts")(L"Add").Result());
  EXPECT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", At(1, 1), 0.5).Result());
  // The line meets no other drawn curve, so it bounds no region and serves the open profile, while
  // the circle closes by itself.
  EXPECT_OK(sketch(L"SketchLines")(L"AddByTwoPoints", At(6, 0), At(6, 2)).Result());
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late openProfile = sketch(L"Profiles")(L"AddOpenProfile");

  const TestDocument drawing = NewDrawing();
  const Late drawn = Late(drawing.Script())(L"AddView", 0, 0)(L"Sketches")(L"Add");
  EXPECT_OK(drawn(L"SketchCircles")(L"AddByCenterRadius", At(0, 0), 1).Result());
  const Late fill = drawn(L"SketchFillRegions")(L"Add", drawn(L"Profiles")(L"AddRegionProfile"));

  const TestDocument assembly = NewAssembly();
  return {{part, assembly, drawing},
          {profile.As<IUnknown>(), openProfile.As<IUnknown>(), fill.As<IUnknown>(),
           assembly.Place(part, 10, 0, 0)}};
}
