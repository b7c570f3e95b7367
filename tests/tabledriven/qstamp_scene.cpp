#include "tabledriven/qstamp_scene.h"

#include "app/qstamp_builder.h"
#include "support/late.h"

// A part with a placed qStamp: its templates and the descriptor of one.
Scene QStampScene() {
  const TestDocument part = NewPart();
  KxSeedqStampTemplate(L"scene-stamp.qst", L"Stamp");
  KxSeedqStamp(part, L"scene-stamp.qst");
  const Late descriptors =
      Late(part.Script())(L"ReferenceComponents")(L"qStampTemplateDescriptors");
  const Late descriptor = descriptors(L"Item", LONG{1});
  EXPECT_OK(descriptor.Result());
  return {{part}, {descriptors.Object().p, descriptor.Object().p}};
}
