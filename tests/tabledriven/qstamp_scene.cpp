#include "tabledriven/qstamp_scene.h"

#include "app/qstamp_builder.h"
#include "support/late.h"

// A part with a placed qStamp: the qStamps, the placed one and its definition, a definition of
// the file, the templates and the descriptor of one.
Scene QStampScene() {
  const TestDocument part = NewPart();
  KxSeedqStampTemplate(L"scene-stamp.qst", L"Stamp", true, L"A stamp");
  const Late document = Late(part.Script());
  const Late stamps = document(L"PartFeatures")(L"qStampFeatures");
  const Late definition = stamps(L"CreateqStampDefinition", L"scene-stamp.qst");
  const Late placed = stamps(L"Add", definition.Object());
  EXPECT_OK(placed.Result());
  const Late descriptors = document(L"ReferenceComponents")(L"qStampTemplateDescriptors");
  const Late descriptor = descriptors(L"Item", LONG{1});
  EXPECT_OK(descriptor.Result());
  return {{part},
          {stamps.Object().p, placed.Object().p, placed(L"qStampDefinition").Object().p,
           stamps(L"CreateqStampDefinition", L"scene-stamp.qst").Object().p, descriptors.Object().p,
           descriptor.Object().p}};
}
