#include "tabledriven/qstamp_scene.h"

#include <string>

#include "app/qstamp_builder.h"
#include "support/late.h"

namespace {

// A template of a parameter in two variants, and one input of every other kind.
void SeedSceneTemplate() {
  KxqStampTemplate stamp;
  stamp.fileName = L"scene-stamp.qst";
  stamp.sourceName = L"Stamp";
  stamp.definitionFlag = true;
  stamp.definitionText = L"A stamp";
  KxqStampInputModel depth;
  depth.name = L"Depth";
  depth.expression = L"5 mm";
  depth.listItems = {L"5 mm", L"8 mm"};
  stamp.inputs.push_back(depth);
  for (const KxqStampInputKind kind : {KxqStampInputKind::kEntity, KxqStampInputKind::kSketchPlane,
                                       KxqStampInputKind::kWorkPlane, KxqStampInputKind::kVector}) {
    KxqStampInputModel input;
    input.kind = kind;
    input.name = L"Pick";
    stamp.inputs.push_back(input);
  }
  stamp.table.headings = {KxqStampGrid::kMemberHeading, L"Depth"};
  stamp.table.rows = {{L"Small", L"5 mm"}, {L"Large", L"9 mm"}};
  KxSeedqStampTemplate(stamp);
}

}  // namespace

// A part with a placed qStamp, seen directly and through an occurrence: the qStamps, the placed
// one with its definition, inputs and table, a definition of the file with its own, the
// templates and the descriptor of one, and the part's qStamps as components.
Scene QStampScene() {
  const TestDocument part = NewPart();
  SeedSceneTemplate();
  const Late document = Late(part.Script());
  const Late stamps = document(L"PartFeatures")(L"qStampFeatures");
  const Late definition = stamps(L"CreateqStampDefinition", L"scene-stamp.qst");
  const Late placed = stamps(L"Add", definition.Object());
  EXPECT_OK(placed.Result());
  const Late descriptors = document(L"ReferenceComponents")(L"qStampTemplateDescriptors");
  const Late descriptor = descriptors(L"Item", LONG{1});
  EXPECT_OK(descriptor.Result());
  const Late components = document(L"ReferenceComponents")(L"qStampComponents");
  const Late component = components(L"Item", LONG{1});
  EXPECT_OK(component.Result());

  const Late own = placed(L"qStampDefinition");
  const Late ownInputs = own(L"qStampInputs");
  const Late table = own(L"qStampTable");
  const Late row = table(L"Rows")(L"Item", LONG{1});
  const Late fresh = stamps(L"CreateqStampDefinition", L"scene-stamp.qst");
  const Late freshInputs = fresh(L"qStampInputs");
  const Late freshTable = fresh(L"qStampTable");

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  Scene scene{{part, assembly},
              {stamps.Object().p,
               placed.Object().p,
               own.Object().p,
               definition.Object().p,
               descriptors.Object().p,
               descriptor.Object().p,
               components.Object().p,
               component.Object().p,
               ownInputs.Object().p,
               table.Object().p,
               table(L"Columns").Object().p,
               table(L"Columns")(L"Item", LONG{2}).Object().p,
               table(L"Rows").Object().p,
               row.Object().p,
               row(L"Item", LONG{2}).Object().p,
               fresh.Object().p,
               freshInputs.Object().p,
               freshTable.Object().p,
               freshTable(L"Rows")(L"Item", LONG{2})(L"Item", LONG{2}).Object().p,
               occurrence.p}};
  for (LONG index = 1; index <= 5; ++index) {
    scene.objects.push_back(ownInputs(L"Item", index).Object().p);
    scene.objects.push_back(freshInputs(L"Item", index).Object().p);
  }
  return scene;
}

// A sheet-metal part named as a qStamp document, with two qStamps and a punch tool of one
// template: the table that the second qStamp's definition finds (the document's, the first's),
// with a row and a cell, and the punch tool seen as a component.
Scene QStampDocumentScene() {
  const TestDocument part = NewSheetMetalPart();
  SeedSceneTemplate();
  const Late document = Late(part.Script());
  // Each scene's document has a name of its own, as open documents must.
  static int made = 0;
  const std::wstring name = L"scene-document-" + std::to_wstring(++made) + L".qst";
  EXPECT_OK(document.Put(L"FullFileName", name.c_str()));
  const Late stamps = document(L"PartFeatures")(L"qStampFeatures");
  EXPECT_OK(stamps(L"Add", stamps(L"CreateqStampDefinition", L"scene-stamp.qst")).Result());
  const Late second = stamps(L"Add", stamps(L"CreateqStampDefinition", L"scene-stamp.qst"));
  EXPECT_OK(second.Result());
  const Late host = Late(RunningHost().p);
  const Late sketch = document(L"Sketches")(L"Add", document(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late centers = host(L"NewCollection");
  EXPECT_OK(centers(L"Add", sketch(L"SketchPoints")(L"Add", host(L"Point2d", 1.0, 1.0))).Result());
  const Late punches = document(L"PartFeatures")(L"PunchToolFeatures");
  EXPECT_OK(punches(L"Add", centers, punches(L"CreateqStampDefinition", L"scene-stamp.qst"), 0.0)
                .Result());
  const Late components = document(L"ReferenceComponents")(L"qStampComponents");
  const Late punch = components(L"Item", LONG{3});
  EXPECT_OK(punch.Result());
  const Late table = second(L"qStampDefinition")(L"qStampTable");
  const Late row = table(L"Rows")(L"Item", LONG{2});
  EXPECT_OK(row.Result());
  return Scene{{part},
               {components.Object().p, punch.Object().p, table.Object().p,
                table(L"Rows").Object().p, row.Object().p, row(L"Item", LONG{2}).Object().p}};
}
