#include "features/part_features_scene.h"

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
  if (SUCCEEDED(extrusions.Result())) {
    for (const wchar_t* distance : {L"2 cm", L"1 cm"}) {
      const Late definition = extrusions(L"CreateDefinition", profile, LONG{kNewBodyOperation});
      EXPECT_OK(definition(L"UseDistance", distance, LONG{0x5201}).Result());
      EXPECT_OK(extrusions(L"Add", definition).Result());
    }
  }
  const CComPtr<EndOfFeatures> marker = part.Wrap<EndOfFeatures>(part.Fragment().GetStopNode());

  const TestDocument assembly = NewAssembly();
  return {{part, assembly}, {features.As<IUnknown>(), marker, assembly.Place(part, 10, 0, 0)}};
}
