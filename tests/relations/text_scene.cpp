/*
 * Builds a part, a drawing and an assembly and returns them with objects picked from each. The
 * part's sketch must be filled before the assembly places it, as the occurrence and the sketch's
 * proxy are made from that part. The drawing shares nothing with the other two.
 */
#include "relations/text_scene.h"

#include <filesystem>
#include <fstream>

#include "app/sketch_builder.h"
#include "idl/sketch/planar_sketch.h"
#include "support/late.h"
#include "support/transients.h"

Scene SketchTextScene() {
  // The picture's file stays for the sweep to reload; nothing reads what is in it.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "scene_picture.png";
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the sketch is given its path.
  std::ofstream(file, std::ios::binary) << "not decoded";
  const TestDocument part = NewPart();
  const CComPtr<PlanarSketch> sketch = part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part));
  const Late texts = Late(sketch)(L"TextBoxes");
  const auto at = [](double x, double y) { return Transient<Point2d>(ZmGePoint2d(x, y)); };
  const Late plain = texts(L"AddByRectangle", at(0, 0), at(4, 1), CComBSTR(L"A"));
  const Late framed = texts(L"AddByRectangle", at(0, 3), at(5, 5), CComBSTR(L"B"));
  EXPECT_OK(framed.Put(L"HasBoxGeometry", true));

  const Late image =
      Late(sketch)(L"SketchImages")(L"Add", CComBSTR(file.wstring().c_str()), at(7, 0), true);

  const TestDocument drawing = NewDrawing();
  const Late drawn = Late(drawing.Script())(L"AddView", 0, 0)(L"Sketches")(L"Add");
  EXPECT_OK(drawn(L"SketchCircles")(L"AddByCenterRadius", at(0, 0), 1).Result());
  // The circle drawn above is the closed curve that the profile takes up, and the hatch region in
  // turn needs that profile.
  const Late profile = drawn(L"Profiles")(L"AddRegionProfile");
  const Late hatch = drawn(L"SketchHatchRegions")(L"AddHatchRegion", profile);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly, drawing},
          {sketch, plain.Object().p, occurrence, ProxyOf<IDispatch>(sketch, occurrence), at(1, 2),
           image.Object().p, drawn.Object().p, profile.Object().p, hatch.Object().p}};
}
