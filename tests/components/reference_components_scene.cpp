#include "components/reference_components_scene.h"

#include <string>

#include "compmodel/derived_components.h"
#include "dsgmodel/sketch/sketch.h"
#include "support/late.h"

// A part that derives another at a uniform scale, seen directly and through an occurrence, what it
// brought, with the reference feature of its body, and again as a work surface; the definitions of
// each kind with the entities of their folders.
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
  // sketch with a line, an arc, a spline with a handle, an equation curve and a helix, the last two
  // of which come as their moved shapes alone.
  const Late sourceScript(source.Script());
  const Late sketch = sourceScript(L"Sketches")(L"Add", sourceScript(L"WorkPlanes")(L"Item", 3));
  const Late host(RunningHost().p);
  const auto at = [&](double x, double y, double z) { return host(L"Point", x, y, z); };
  EXPECT_OK(sketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                   host(L"Point2d", 1.0, 0.0))
                .Result());
  const Late point = sourceScript(L"WorkPoints")(L"AddFixed", at(1, 2, 3));
  EXPECT_OK(point.Result());
  // And a coordinate system, and a connection half on the point.
  const Late systems = sourceScript(L"UserCoordinateSystems");
  EXPECT_OK(systems(L"Add", systems(L"CreateDefinition")).Result());
  EXPECT_OK(sourceScript(L"qBindDefinitions")(L"AddMateDefinition", point, 0.0, LONG{0x6103},
                                              at(1, 1, 1), L"Pin", CComVariant())
                .Result());
  const Late sketch3d = sourceScript(L"Sketches3D")(L"Add");
  EXPECT_OK(sketch3d(L"SketchLines3D")(L"AddByTwoPoints", at(0, 0, 0), at(1, 1, 1)).Result());
  EXPECT_OK(sketch3d(L"SketchArcs3D")(L"AddByThreePoints", at(2, 0, 0), at(3, 1, 0), at(4, 0, 0))
                .Result());
  const Late fitPoints = host(L"NewCollection");
  for (const double x : {5.0, 6.0, 7.0}) {
    EXPECT_OK(fitPoints(L"Add", at(x, x - 5, 0)).Result());
  }
  const Late spline = sketch3d(L"SketchSplines3D")(L"Add", fitPoints, LONG{0x6702});
  EXPECT_OK(spline(L"SetHandle", spline(L"FitPoint", LONG{2}), true).Result());
  EXPECT_OK(sketch3d(L"SketchEquationCurves3D")(L"Add", LONG{0x18101}, L"10 * t", L"20 * t", L"5",
                                                0.0, 1.0)
                .Result());
  const Late helices = sketch3d(L"HelicalCurves");
  EXPECT_OK(helices(L"Add", helices(L"CreateConstantShapeDefinition", LONG{0x1C401}, at(9, 0, 0),
                                    at(9, 0, 1), at(10, 0, 0), 2.0, 0.5, 1.0))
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
  const Late copied3d = component(L"DerivedSketches3D")(L"Item", LONG{1});
  const Late copiedSpline = copied3d(L"SketchSplines3D")(L"Item", LONG{1});
  return {{source, part, assembly},
          {hub.Object().p,
           components.Object().p,
           proxy.p,
           definition.Object().p,
           transform.Object().p,
           system.Object().p,
           bodies.Object().p,
           bodies(L"Item", LONG{1}).Object().p,
           component(L"DerivedSketches")(L"Item", LONG{1}).Object().p,
           copied3d.Object().p,
           copied3d(L"SketchArcs3D")(L"Item", LONG{1}).Object().p,
           copiedSpline.Object().p,
           copiedSpline(L"GetHandle", copiedSpline(L"FitPoint", LONG{2})).Object().p,
           copied3d(L"SketchEquationCurves3D")(L"Item", LONG{1}).Object().p,
           copied3d(L"SketchSplines3D")(L"Item", LONG{2}).Object().p,
           component(L"DerivedFolder9Objects")(L"Item", LONG{1}).Object().p,
           component(L"DerivedFolder9Objects")(L"Item", LONG{2}).Object().p,
           component(L"DerivedqBindDefinitions")(L"Item", LONG{1}).Object().p,
           Late(proxy)(L"DerivedqBindDefinitions")(L"Item", LONG{1}).Object().p,
           definition(L"qBindDefinitionEntities")(L"Item", LONG{1}).Object().p,
           component(L"DerivedSolidFeature").Object().p,
           sheeted(L"SurfaceReferenceFeatures")(L"Item", LONG{1}).Object().p,
           Late(part.Script())(L"WorkSurfaces")(L"Item", LONG{1}).Object().p}};
}
