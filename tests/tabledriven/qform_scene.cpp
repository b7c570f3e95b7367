#include "tabledriven/qform_scene.h"

#include "app/family_builder.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/real.h"
#include "support/late.h"

// The factory of a family of two members, its table's rows, columns and cells, and a member with
// its document.
Scene QFormScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  EXPECT_OK(document(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Len", L"20 mm", L"mm")
                .Result());
  auto* length = KxMetaCast<RDxReal>(RDxDesignUnit::Of(&part.Fragment())->FindParameter(L"Len"));
  KxSeedFamilyFactory(part, {length}, {{L"Bolt-20", {L"20 mm"}}, {L"Bolt-30", {L"30 mm"}}});
  const Late factory = document(L"qFormFactory");
  const Late row = factory(L"TableRows")(L"Item", LONG{2});
  const Late column = factory(L"TableColumns")(L"Item", LONG{2});
  const Late cell = row(L"Item", LONG{2});
  EXPECT_OK(cell.Result());
  const Late member = factory(L"CreateMember", LONG{1});
  EXPECT_OK(member.Result());
  // The member's document is the scene's too, so that what a trial edits there is taken back, and
  // it closes with the factory.
  const TestDocument memberDocument(member(L"Parent")(L"Document").As<HostDocument>());
  return {
      {part, memberDocument},
      {factory.Object().p, factory(L"TableRows").Object().p, factory(L"TableColumns").Object().p,
       row.Object().p, column.Object().p, cell.Object().p}};
}
