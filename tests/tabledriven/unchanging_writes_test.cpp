// A write that leaves the document as it was makes no undo step, whichever road it takes.

#include <functional>

#include "tabledriven/model_states_test.h"

namespace {

using UnchangingWritesTest = ModelStatesTest;

TEST_F(UnchangingWritesTest, AreNoUndoStepsByEveryRoad) {
  const Late long_ = AddLongState();
  const Late twice =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Twice", L"Len * 2", L"mm");
  const Late rows = Table()(L"Rows");
  const Late circles =
      Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"))(L"SketchCircles");
  const struct {
    const char* what;
    std::function<HRESULT()> write;
  } writes[] = {
      {"a state's cell to its text",
       [&] { return rows(L"Item", L"Long")(L"Item", LONG{2}).Put(L"Value", L"20 mm"); }},
      {"the active state's cell to its text",
       [&] { return rows(L"Item", LONG{1})(L"Item", LONG{2}).Put(L"Value", L"20 mm"); }},
      {"a feature's cell to its suppression",
       [&] { return rows(L"Item", L"Long")(L"Item", LONG{3}).Put(L"Value", L"Unsuppressed"); }},
      {"a state's first cell to its name",
       [&] { return rows(L"Item", L"Long")(L"Item", LONG{1}).Put(L"Value", L"Long"); }},
      {"a state's first cell to its name in other letters",
       [&] { return rows(L"Item", L"Long")(L"Item", LONG{1}).Put(L"Value", L"LONG"); }},
      {"the active state's Activate",
       [&] { return States()(L"ActiveModelState")(L"Activate").Result(); }},
      {"a state's Name to its name", [&] { return long_.Put(L"Name", L"Long"); }},
      {"a parameter's Expression to its own", [&] { return length_.Put(L"Expression", L"20 mm"); }},
      {"an Expression that names another parameter",
       [&] { return twice.Put(L"Expression", L"Len * 2"); }},
  };
  double x = 0;
  for (const auto& [what, write] : writes) {
    SCOPED_TRACE(what);
    ASSERT_OK(circles(L"AddByCenterRadius", Point(x += 3, 0), 1.0).Result());
    const LONG count = circles(L"Count").Integer();
    const std::size_t steps = part_.Database().UndoCount();
    ASSERT_OK(write());
    EXPECT_EQ(part_.Database().UndoCount(), steps);
    // Undo takes back the last edit that changed the document: the circle.
    ASSERT_OK(Part()(L"Undo").Result());
    EXPECT_EQ(circles(L"Count").Integer(), count - 1);
  }
  EXPECT_DOUBLE_EQ(Length(), 2.0);
  EXPECT_NEAR(twice(L"Value").Number(), 4.0, 1e-12);

  // A state's first cell given its name in other letters writes nothing; its Name takes a change
  // of case as a change, and one step.
  EXPECT_EQ(long_(L"Name").Text(), L"Long");
  const std::size_t steps = part_.Database().UndoCount();
  ASSERT_OK(long_.Put(L"Name", L"long"));
  EXPECT_EQ(part_.Database().UndoCount(), steps + 1);
  EXPECT_EQ(long_(L"Name").Text(), L"long");
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(long_(L"Name").Text(), L"Long");
}

}  // namespace
