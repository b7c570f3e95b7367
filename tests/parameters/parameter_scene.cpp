/*
 * Builds a scene of a part with many kinds of parameters, the document its copies come from, and a
 * drawing. Most parameters are added by script calls, as a client would; the finish parameter is
 * created in the part's data within an edit. A step that fails is recorded and the building goes
 * on.
 */
#include "parameters/parameter_scene.h"

#include "paramcore/parameters/real.h"
#include "paramcore/units/unit_util.h"
#include "support/late.h"

namespace {

Late AddUserParameters(const Late& hub) {
  const Late users = hub(L"UserParameters");
  users(L"AddByExpression", L"Width", L"25 mm", L"mm").Value();
  users(L"Add", L"Label", L"Lid", L"Text").Value();
  users(L"Add", L"Hollow", true, L"Boolean").Value();
  const Late span = users(L"AddByExpression", L"Span", L"Width * 2", L"mm");
  EXPECT_OK(span.Put(L"Exported", true));
  return span;
}

void AddTable(const Late& hub) {
  const Late host(RunningHost());
  // The cells come first, since the table reads its rows when it is added.
  EXPECT_OK(host(L"SetWorkbookCell", L"sizes.xlsx", L"A1", L"Depth").Result());
  EXPECT_OK(host(L"SetWorkbookCell", L"sizes.xlsx", L"B1", L"40 mm").Result());
  EXPECT_OK(hub(L"ParameterTables")(L"Add", L"sizes.xlsx", L"A1", true).Result());
}

// Scenes are open side by side, and no two documents may have one name.
TestDocument AddSource(const Late& hub) {
  // Counts for the whole run, so a second scene gets source2 while source1 may still be open.
  static int sources = 0;
  const std::wstring name = L"source" + std::to_wstring(++sources);
  const TestDocument source = NewPart();
  const Late script(source.Script());
  // The copier below finds the source by this name.
  EXPECT_OK(script.Put(L"FullFileName", name));
  EXPECT_OK(script(L"Parameters")(L"UserParameters")(L"AddByValue", L"Bore", 1, L"mm").Result());
  EXPECT_OK(hub(L"DerivedParameterTables")(L"Add", name).Result());
  return source;
}

}  // namespace

RDxScalar* SeedFinishParameter(const TestDocument& part, CMxFinishParameterType type,
                               const std::wstring& name) {
  RDxReal* parameter = nullptr;
  part.Edit([&] {
    // The 0.1 is in centimetres whatever the unit, so it shows as 1 mm.
    parameter = part.Fragment().Create<RDxReal>(0.1, *RDxUnitUtil::ParseUnit(L"mm"));
    return CMxFinishUtil::PublishParameter(*parameter, type, name);
  });
  return parameter;
}

Scene ParameterScene() {
  const TestDocument part = NewPart();
  const Late hub = Late(part.Script())(L"Parameters");
  const Late span = AddUserParameters(hub);
  // Neither this parameter nor the next is given a name, so they become d0 and d1.
  EXPECT_OK(hub(L"ModelParameters")(L"AddByExpression", L"30 deg", L"deg").Result());
  EXPECT_OK(hub(L"ReferenceParameters")(L"AddByValue", 2, L"in").Result());
  EXPECT_OK(hub(L"CustomParameterGroups")(L"Add", L"Sizes", L"sizes")(L"Add", span).Result());
  SeedFinishParameter(part, CMxFinishParameterType::kThickness, L"Coat");
  AddTable(hub);
  // The part comes first, and tests rely on it as documents[0].
  return {{part, AddSource(hub), NewDrawing()}};
}
