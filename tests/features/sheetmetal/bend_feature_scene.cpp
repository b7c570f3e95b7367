/*
 * Builds a part with a bend feature and a face that has its own bend, then places the part in an
 * assembly. One edge collection, taken from the first face's body, serves both bends and the
 * unadded definition.
 */
#include "features/sheetmetal/bend_feature_scene.h"

#include "support/late.h"
#include "support/test_document.h"

Scene BendFeaturesScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 6.0, 0.0),
                         host(L"Point2d", 9.0, 2.0));
  const Late profiles = sketch(L"Profiles");
  const Late features = script(L"PartFeatures");
  const Late faces = features(L"FaceFeatures");
  // The body whose edge is taken below exists only after this Add.
  faces(L"Add", faces(L"CreateFaceFeatureDefinition", profiles(L"AddRegionProfile")));
  const Late edges = host(L"NewEdgeCollection");
  edges(L"Add", script(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 1));
  const Late bends = features(L"BendFeatures");
  const Late bend = bends(L"Add", bends(L"CreateBendDefinition", edges));
  const Late bent = faces(L"CreateFaceFeatureDefinition", profiles(L"AddRegionProfile"));
  // Edges are what give the new face a bend, so they are set before it is added.
  bent(L"BendDefinition").Put(L"Edges", edges);
  faces(L"Add", bent);
  const Late definition = bends(L"CreateBendDefinition", edges);
  // Copied from the added bend, since a client's own options answer Copy with E_NOTIMPL.
  const Late copy = bend(L"Definition")(L"BendOptions")(L"Copy");
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // Order matters: the scene's test reads documents[0] as the part and objects[3] as the
  // occurrence.
  return {{part, assembly},
          {definition.Object().p, definition(L"BendOptions").Object().p, copy.Object().p,
           occurrence.p}};
}
