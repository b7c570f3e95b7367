#include "components/reference_components_scene.h"

#include <string>

#include "compmodel/derived_components.h"
#include "dsgmodel/sketch/sketch.h"
#include "support/late.h"

// A part that derives another at a uniform scale, seen directly and through an occurrence, with
// the reference feature of its body, and again as a work surface; the definitions of each kind with
// the entities of their folders.
Scene ReferenceComponentsScene() {
  // Each build's source has a name of its own, since the scene's documents may still be open.
  static int built = 0;
  const std::wstring name = L"reference-components-source-" + std::to_wstring(++built);
  const CComBSTR sourceName(name);
  const TestDocument source = NewPart();
  EXPECT_OK(source->put_FullFileName(sourceName));
  EXPECT_OK(Late(source.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
  EXPECT_OK(Late(source.Script())(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Width",
                                                                    L"3 cm", L"cm")
                .Result());
  // What a derived part brings as reference objects: a sketch with a line, a work point and a 3D
  // sketch with a line.
  const Late sourceScript(source.Script());
  const Late sketch = sourceScript(L"Sketches")(L"Add", sourceScript(L"WorkPlanes")(L"Item", 3));
  const Late host(RunningHost().p);
  const auto at = [&](double x, double y, double z) { return host(L"Point", x, y, z); };
  EXPECT_OK(sketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                   host(L"Point2d", 1.0, 0.0))
                .Result());
  EXPECT_OK(sourceScript(L"WorkPoints")(L"AddFixed", at(1, 2, 3)).Result());
  EXPECT_OK(sourceScript(L"Sketches3D")(L"Add")(L"SketchLines3D")(L"AddByTwoPoints", at(0, 0, 0),
                                                                  at(1, 1, 1))
                .Result());
  const TestDocument part = NewPart();
  const Late hub = Late(part.Script())(L"ReferenceComponents");
  const Late components = hub(L"DerivedPartComponents");
  const Late uniform = components(L"CreateDefinition", sourceName);
  EXPECT_OK(uniform.Put(L"ScaleFactor", 2.0));
  const Late component = components(L"Add", uniform);
  EXPECT_OK(component.Result());
  auto* derived = part.Fragment().GetNodes().Items<RDxDerivedPart>().front();
  // Its body derived again, alone, as a work surface that its own reference feature brings.
  const Late sheets = components(L"CreateDefinition", sourceName);
  EXPECT_OK(sheets(L"ExcludeAll").Result());
  EXPECT_OK(sheets.Put(L"BodiesInclusion", LONG{0x6A01}));
  EXPECT_OK(sheets.Put(L"DeriveStyle", LONG{0x13B04}));
  const Late sheeted = components(L"Add", sheets);
  EXPECT_OK(sheeted.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(derived, occurrence);
  const Late definition = component(L"Definition");
  const Late transform = components(L"CreateTransformDef", sourceName);
  const Late system = components(L"CreateCoordinateSystemDef", sourceName);
  const Late bodies = definition(L"BodyEntities");
  return {
      {source, part, assembly},
      {hub.Object().p, components.Object().p, proxy.p, definition.Object().p, transform.Object().p,
       system.Object().p, bodies.Object().p, bodies(L"Item", LONG{1}).Object().p,
       component(L"DerivedSketches")(L"Item", LONG{1}).Object().p,
       component(L"DerivedSketches3D")(L"Item", LONG{1}).Object().p,
       component(L"DerivedFolder9Objects")(L"Item", LONG{1}).Object().p,
       component(L"DerivedSolidFeature").Object().p,
       sheeted(L"SurfaceReferenceFeatures")(L"Item", LONG{1}).Object().p,
       Late(part.Script())(L"WorkSurfaces")(L"Item", LONG{1}).Object().p}};
}
