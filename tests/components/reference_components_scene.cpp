#include "components/reference_components_scene.h"

#include "support/late.h"

Scene ReferenceComponentsScene() {
  const TestDocument part = NewPart();
  const Late hub = Late(part.Script())(L"ReferenceComponents");
  EXPECT_OK(hub.Result());
  return {{part}, {hub.Object().p}};
}
