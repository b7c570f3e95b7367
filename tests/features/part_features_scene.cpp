/*
 * Builds a part from a sketched rectangle, extrudes its profile twice and places the part in a new
 * assembly. The sketch must exist before the profile, and the profile before the extrusions that
 * share it. The returned list holds the hub first, then the factory's result list if extrusions
 * could be made, then the marker and the occurrence.
 */
#include "features/part_features_scene.h"

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "idl/features/part_features.h"
#include "paramcore/stop_node.h"
#include "support/late.h"

Scene PartFeaturesScene() {
  const TestDocument part = NewPart();
  const Late document(part.Script());
  const Late sketch = document(L"Sketches")(L"Add", document(L"WorkPlanes")(L"Item", 3));
  EXPECT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(RunningHost())(L"Point2d", 0, 0),
                                   Late(RunningHost())(L"Point2d", 4, 2))
                .Result());
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");

  const Late features = document(L"PartFeatures");
  const Late extrusions = features(L"ExtrudeFeatures");
  std::vector<CComPtr<IUnknown>> objects = {features.As<IUnknown>()};
  // A failed request for the collection is no test failure: the scene then goes on with one object
  // less.
  if (SUCCEEDED(extrusions.Result())) {
    const auto add = [&](const wchar_t* distance) {
      const Late definition = extrusions(L"CreateDefinition", profile, LONG{kNewBodyOperation});
      EXPECT_OK(definition(L"UseDistance", distance, LONG{0x5201}).Result());
      return extrusions(L"Add", definition);
    };
    EXPECT_OK(add(L"2 cm").Result());
    const Late last = add(L"1 cm");
    EXPECT_OK(last.Result());
    // The features that made a body, as the private factory lists them.
    const MIxBODY body = NodeOf<RDxFeature>(last.Object())->GetOutputBody()->GetEntity();
    // The factory takes the body handle by address, so it needs a named local.
    objects.push_back(Get(part.Factory(), &_IKxCalvoraPvtFactory::GetPartResultFeatures, &body));
  }
  objects.push_back(part.Wrap<EndOfFeatures>(part.Fragment().GetStopNode()));

  const TestDocument assembly = NewAssembly();
  objects.push_back(assembly.Place(part, 10, 0, 0));
  return {{part, assembly}, objects};
}
