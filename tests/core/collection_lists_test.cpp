// A collection keeps its last list until the model changes: after each kind of change, what it
// answers is what a new list gives.

#include <optional>
#include <vector>

#include "paramcore/node.h"
#include "sketch/placed_sketch_test.h"

namespace {

// Declared ahead because ListChange names this class in its function pointers, while the class
// itself takes ListChange as its parameter.
class CollectionListsTest;

// A change made once the collection has listed its entries, and what it must answer then.
struct ListChange {
  const char* name;
  // A pointer to a member function, so that the collection is fetched from the fixture only when
  // the test runs, after `before`.
  Late (CollectionListsTest::*collection)() const;
  void (*before)(CollectionListsTest& test);  // Before the list is made; may be null.
  void (*change)(CollectionListsTest& test);
  void (*check)(CollectionListsTest& test, const Late& collection);
};

class CollectionListsTest : public PlacedSketchTest,
                            public testing::WithParamInterface<ListChange> {
 public:
  // Static, so that the cases can be listed without a fixture, and a member, so that the lambdas
  // inside it may use the protected helpers and fields.
  static std::vector<ListChange> Changes();

 protected:
  Late Lines() const { return sketch_(L"SketchLines"); }
  Late Planes() const { return model_(L"WorkPlanes"); }
  Late Sketches() const { return sketches_; }

  // Asks for every entry by number, so that the list is made and used.
  static void Walk(const Late& collection) {
    const LONG count = Count(collection);
    for (LONG index = 1; index <= count; ++index) {
      // A fatal failure here leaves only this helper, and the test that called it goes on.
      ASSERT_OK(collection(L"Item", index).Result());
    }
  }

  // Checks the number of entries, their order and their identity. Asking for one past the end must
  // fail, so an entry left over from a longer list would show.
  static void ExpectItems(const Late& collection, const std::vector<Late>& items) {
    ASSERT_EQ(Count(collection), static_cast<LONG>(items.size()));
    for (std::size_t position = 0; position < items.size(); ++position) {
      EXPECT_TRUE(Same(collection(L"Item", static_cast<LONG>(position + 1)), items[position]))
          << "item " << position + 1;
    }
    EXPECT_HR(collection(L"Item", static_cast<LONG>(items.size() + 1)).Result(), E_INVALIDARG);
  }

  // The two lines are drawn in this order while the fixture is built. The second is thus the
  // latest change to the part, the one that a single undo takes back.
  const Late first_ = Line(sketch_, 0, 0, 1, 0);
  const Late second_ = Line(sketch_, 0, 1, 1, 1);
  // Set only by the "Edit" case, whose line must not exist until the list has been made.
  std::optional<Late> added_;
  std::vector<Late> basePlanes_ = {BasePlane(1), BasePlane(2), BasePlane(3)};
};

std::vector<ListChange> CollectionListsTest::Changes() {
  return {
      {"Edit", &CollectionListsTest::Lines, nullptr,
       [](CollectionListsTest& test) { test.added_.emplace(test.Line(test.sketch_, 0, 2, 1, 2)); },
       [](CollectionListsTest& test, const Late& lines) {
         test.ExpectItems(lines, {test.first_, test.second_, *test.added_});
       }},
      {"Undo", &CollectionListsTest::Lines, nullptr,
       [](CollectionListsTest& test) { ASSERT_OK(test.part_->Undo()); },
       [](CollectionListsTest& test, const Late& lines) {
         test.ExpectItems(lines, {test.first_});
       }},
      {"Redo", &CollectionListsTest::Lines,
       [](CollectionListsTest& test) { ASSERT_OK(test.part_->Undo()); },
       [](CollectionListsTest& test) { ASSERT_OK(test.part_->Redo()); },
       [](CollectionListsTest& test, const Late& lines) {
         // The undo ran before the list was made, so the list held first_ alone, and the redo has
         // to bring second_ back into it.
         test.ExpectItems(lines, {test.first_, test.second_});
       }},
      {"Deletion", &CollectionListsTest::Lines, nullptr,
       [](CollectionListsTest& test) { ASSERT_OK(test.second_(L"Delete").Result()); },
       [](CollectionListsTest& test, const Late& lines) {
         test.ExpectItems(lines, {test.first_});
       }},
      {"Close", &CollectionListsTest::Lines, nullptr,
       [](CollectionListsTest& test) { ASSERT_OK(test.part_->Close()); },
       [](CollectionListsTest&, const Late& lines) {
         // The collection is still held after its document has closed. It must fail, and not
         // answer from the list that it kept.
         EXPECT_HR(lines(L"Count").Result(), E_FAIL);
         EXPECT_HR(lines(L"Item", 1).Result(), E_FAIL);
       }},
      {"BrowserVisibility", &CollectionListsTest::Planes,
       [](CollectionListsTest& test) {
         // Confirms the start: the three base planes, then the fixture's own plane. Otherwise the
         // check afterwards would also pass if that plane had never been listed.
         std::vector<Late> planes = test.basePlanes_;
         planes.push_back(test.plane_);
         test.ExpectItems(test.Planes(), planes);
       },
       [](CollectionListsTest& test) {
         // Works on the node behind the plane. The plane is not deleted, only taken out of the
         // browser, yet the collection must no longer list it.
         auto* plane = NodeOf<RDxNode>(test.plane_.Object());
         test.part_.Edit([&] { plane->RemoveFromBrowser(nullptr); });
       },
       [](CollectionListsTest& test, const Late& planes) {
         test.ExpectItems(planes, test.basePlanes_);
       }},
      {"Name", &CollectionListsTest::Sketches,
       [](CollectionListsTest& test) {
         // Asks by the old name before the rename, so that a name remembered from this lookup
         // would show up in the check.
         EXPECT_TRUE(test.Same(test.sketches_(L"Item", L"Sketch1"), test.sketch_));
       },
       [](CollectionListsTest& test) { ASSERT_OK(test.sketch_.Put(L"Name", L"Lid")); },
       [](CollectionListsTest& test, const Late& sketches) {
         // The entries are the same as before and only the name has changed, so the new name must
         // be found and the old one refused.
         test.ExpectItems(sketches, {test.sketch_});
         EXPECT_TRUE(test.Same(sketches(L"Item", L"Lid"), test.sketch_));
         EXPECT_HR(sketches(L"Item", L"Sketch1").Result(), E_INVALIDARG);
       }},
  };
}

// The name of each case becomes part of its test's name, so it has to be unique and may not
// contain spaces.
INSTANTIATE_TEST_SUITE_P(EachKindOfChange, CollectionListsTest,
                         testing::ValuesIn(CollectionListsTest::Changes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(CollectionListsTest, FollowTheChange) {
  const ListChange& change = GetParam();
  if (change.before) {
    change.before(*this);
  }
  // Fetched once, before the change, and used again after it: this very object has to notice that
  // its list is out of date.
  const Late collection = (this->*change.collection)();
  // The first walk makes the list and the second can use the one that was kept, so the change
  // meets a list already in use.
  Walk(collection);
  Walk(collection);

  change.change(*this);
  change.check(*this, collection);
}

}  // namespace
