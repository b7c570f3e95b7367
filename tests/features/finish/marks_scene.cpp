#include "features/finish/marks_scene.h"

#include "idl/features/surfaces/unwrap.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"

Scene MarksScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const RDxBody* block = AddBlock(part, 4, 2, 1);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", 3));
  const Late lines = sketch(L"SketchLines");
  lines(L"AddAsTwoPointRectangle", host(L"Point2d", 1.0, 0.5), host(L"Point2d", 3.0, 1.5));
  const Late geometry = host(L"NewCollection");
  geometry(L"Add", lines(L"Item", 1));
  geometry(L"Add", lines(L"Item", 2));
  const Late marks = script(L"PartFeatures")(L"MarkFeatures");
  const Late inMemory =
      marks(L"CreateMarkDefinition", geometry, script(L"GetMarkStyle", L"Engraved"));
  const Late mark = marks(L"Add", inMemory);
  EXPECT_OK(mark.Result());
  const Late live = mark(L"Definition");

  const Late faces = host(L"NewFaceCollection");
  faces(L"Add", ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[0]));
  faces(L"Add", ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[1]));
  const Late unwraps = script(L"PartFeatures")(L"UnwrapFeatures");
  const Late unwrapping =
      unwraps(L"CreateDefinition", faces, CComVariant(), LONG{kUnwrapOrientation2}, CComVariant(),
              CComVariant(), false, false);
  const Late unwrap = unwraps(L"Add", unwrapping);
  EXPECT_OK(unwrap.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly},
          {inMemory.As<IUnknown>(), inMemory(L"Item", 1).As<IUnknown>(), live.As<IUnknown>(),
           live(L"Item", 1).As<IUnknown>(), unwrapping.As<IUnknown>(),
           unwrap(L"Definition").As<IUnknown>(), occurrence.p}};
}
