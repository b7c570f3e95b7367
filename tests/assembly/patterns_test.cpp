/*
 * Drives circular, rectangular and feature based occurrence patterns through the script interface
 * and checks where their copies stand. Most checks rest on two readings: PlaceOf, for the bolt
 * that starts at (4, 0, 0), and the mass, which grows by 2 g for each block that is not
 * suppressed. Edits go in through the pattern, its parameters or its elements, and the tests then
 * ask that held objects keep their identity, that one undo takes back an edit with its regrowth,
 * and that refused calls leave things as they were. One long test compares a pattern edited at
 * random with one built afresh.
 */
#include <algorithm>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "assembly/patterns_fixture.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/parameters/parameter.h"
#include "idl/parameters/units.h"
#include "support/transients.h"

namespace {

using testing::DoubleNear;

// Twice this is 4 sin 60 deg, the y of the bolt, at radius 4, after a turn of 60 or 120 deg; its x
// is then 2 or -2.
constexpr double kRoot3 = 1.7320508075688772;

// Elements count from 1 and the first stands at the bolt, so element n is turned by (n - 1) times
// the angle: element 3 by 180 deg, from (4, 0, 0) to (-4, 0, 0). third and copy are held through
// the later edits to show that regrowth keeps the objects of elements that remain.
TEST_F(PatternFixture, ACircularPatternPlacesRealCopiesThatRegrowWithTheirCount) {
  // Four at a quarter turn each about Z.
  const Late pattern = AddCircular(4, L"90 deg");
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kCircularOccurrencePatternObject);
  EXPECT_EQ(Patterns()(L"Count").Integer(), 1);
  EXPECT_NEAR(pattern(L"Count")(L"Value").Number(), 4, 1e-12);
  EXPECT_NEAR(pattern(L"AngleOffset")(L"Value").Number(), std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(pattern(L"PositioningMethod").Integer(), kIncrementalPatternCompute);
  EXPECT_TRUE(IsSameObject(Patterns()(L"Item", 1).Object(), pattern.Object()));
  EXPECT_TRUE(IsSameObject(Patterns()(L"Item", pattern(L"Name")).Object(), pattern.Object()));

  const Late elements = pattern(L"OccurrencePatternElements");
  EXPECT_EQ(elements(L"Count").Integer(), 4);
  // Names are matched without regard to case: the element is called Element:3.
  const Late third = elements(L"Item", L"element:3");
  EXPECT_EQ(third(L"Index").Integer(), 3);
  EXPECT_EQ(third(L"Name").Text(), L"Element:3");
  EXPECT_EQ(third(L"Occurrences")(L"Count").Integer(), 1);
  EXPECT_THAT(PlaceOf(third), IsPoint(-4, 0, 0));
  // A point 1 cm along the block's x shows that the copy is turned and not just moved: (5, 0, 0)
  // goes to (0, 5, 0).
  EXPECT_THAT(PlaceOf(elements(L"Item", 2), {1, 0, 0}), IsPoint(0, 5, 0));
  EXPECT_THAT(PlaceOf(elements(L"Item", 1)), IsPoint(4, 0, 0));
  EXPECT_NEAR(Mass(), 0.008, 1e-12);

  // A new angle, then a count through its parameter: element 3 keeps its object and occurrence.
  const Late copy = third(L"Occurrences")(L"Item", 1);
  ASSERT_OK(pattern(L"AngleOffset").Put(L"Expression", L"60 deg"));
  ASSERT_OK(pattern(L"Count").Put(L"Expression", L"6"));
  EXPECT_EQ(elements(L"Count").Integer(), 6);
  EXPECT_EQ(third(L"Index").Integer(), 3);
  // Element 3 is now turned by 2 x 60 = 120 deg, and element 6 below by 300 deg.
  EXPECT_THAT(PlaceOf(third), IsPoint(-2, 2 * kRoot3, 0));
  EXPECT_TRUE(IsSameObject(third(L"Occurrences")(L"Item", 1).Object(), copy.Object()));
  EXPECT_THAT(PlaceOf(elements(L"Item", 6)), IsPoint(2, -2 * kRoot3, 0));
  EXPECT_NEAR(Mass(), 0.012, 1e-12);

  // A suppressed element leaves the mass, and cannot be made independent.
  ASSERT_OK(elements(L"Item", 2).Put(L"Suppressed", true));
  EXPECT_EQ(pattern(L"SuppressionState").Integer(), kPatternPartiallySuppressed);
  EXPECT_NEAR(Mass(), 0.010, 1e-12);
  // Suppressed and independent shut each other out; AnIndependentElementStaysWhereItStands tries
  // them in the other order.
  EXPECT_HR(elements(L"Item", 2).Put(L"Independent", true), E_FAIL);

  // The natural direction is the reversal flag's negation; the count stays the same parameter.
  const Late count = pattern(L"Count");
  ASSERT_OK(pattern.Put(L"AxisEntityNaturalDirection", false));
  EXPECT_FALSE(pattern(L"AxisEntityNaturalDirection").Flag());
  EXPECT_TRUE(IsSameObject(pattern(L"Count").Object(), count.Object()));
  EXPECT_NEAR(count(L"Value").Number(), 6, 1e-12);
  // Turned the other way, element 3 stands at -120 deg, so only its y changes sign.
  EXPECT_THAT(PlaceOf(third), IsPoint(-2, -2 * kRoot3, 0));

  // Deleting takes the copies; undo brings them back.
  ASSERT_OK(pattern(L"Delete").Result());
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);
  EXPECT_HR(third(L"Name").Result(), E_FAIL);
  // The bolt outlives its pattern, so its 2 g stay. After the undo the mass is that of five blocks
  // out of six: the suppression of element 2 has come back as well.
  EXPECT_NEAR(Mass(), 0.002, 1e-12);
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Patterns()(L"Count").Integer(), 1);
  EXPECT_NEAR(Mass(), 0.010, 1e-12);
  EXPECT_EQ(third(L"Name").Text(), L"Element:3");
}

TEST_F(PatternFixture, APatternRegrowsWhenAnotherParameterChangesItsCount) {
  const Late n =
      Document()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"N", L"4", L"ul");
  ASSERT_OK(n.Result());
  const Late pattern = AddCircular(4, L"60 deg");
  ASSERT_OK(pattern.Result());
  // From here the count depends on N, so an edit of N alone has to reach the pattern.
  ASSERT_OK(pattern(L"Count").Put(L"Expression", L"N"));
  const Late elements = pattern(L"OccurrencePatternElements");
  EXPECT_EQ(elements(L"Count").Integer(), 4);
  const Late third = elements(L"Item", 3);
  const Late copy = third(L"Occurrences")(L"Item", 1);

  // Up: the elements that remain keep their occurrences, and the new ones stand in their places.
  ASSERT_OK(n.Put(L"Expression", L"6"));
  EXPECT_NEAR(pattern(L"Count")(L"Value").Number(), 6, 1e-12);
  EXPECT_EQ(elements(L"Count").Integer(), 6);
  EXPECT_TRUE(IsSameObject(third(L"Occurrences")(L"Item", 1).Object(), copy.Object()));
  EXPECT_THAT(PlaceOf(third), IsPoint(-2, 2 * kRoot3, 0));
  // Elements 5 and 6 are turned by 240 and 300 deg.
  EXPECT_THAT(PlaceOf(elements(L"Item", 5)), IsPoint(-2, -2 * kRoot3, 0));
  EXPECT_THAT(PlaceOf(elements(L"Item", 6)), IsPoint(2, -2 * kRoot3, 0));
  EXPECT_NEAR(Mass(), 0.012, 1e-12);

  // Down: the rest go.
  ASSERT_OK(n.Put(L"Value", 2.0));
  EXPECT_EQ(elements(L"Count").Integer(), 2);
  // Element 3 went with the count of 2, so its held object fails; the undos below bring back the
  // same object with the same occurrence.
  EXPECT_HR(third(L"Name").Result(), E_FAIL);
  EXPECT_NEAR(Mass(), 0.004, 1e-12);

  // Each edit is one step, its regrowth with it.
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(elements(L"Count").Integer(), 6);
  // The first undo took N from 2 back to 6, and this one takes it to 4. If regrowth were a step of
  // its own, two undos would not reach 4.
  ASSERT_OK(assembly_->Undo());
  EXPECT_NEAR(n(L"Value").Number(), 4, 1e-12);
  EXPECT_EQ(elements(L"Count").Integer(), 4);
  EXPECT_TRUE(IsSameObject(third(L"Occurrences")(L"Item", 1).Object(), copy.Object()));
  EXPECT_THAT(PlaceOf(third), IsPoint(-2, 2 * kRoot3, 0));
  EXPECT_NEAR(Mass(), 0.008, 1e-12);

  // A count below 1 leaves the elements as they were and the pattern unwell.
  ASSERT_OK(n.Put(L"Expression", L"0"));
  EXPECT_EQ(elements(L"Count").Integer(), 4);
  EXPECT_EQ(pattern(L"HealthStatus").Integer(), kSickHealth);
  ASSERT_OK(n.Put(L"Expression", L"3"));
  EXPECT_EQ(elements(L"Count").Integer(), 3);
  EXPECT_EQ(pattern(L"HealthStatus").Integer(), kUpToDateHealth);
}

// Fitted, the angle is the whole sweep. A full turn gives 360 / 4 = 90 deg, since dividing by 3
// would put the last block on the first. A half turn gives 180 / (4 - 1) = 60 deg, with element 4
// at its end; with five blocks the step is 45 deg and element 3 stands at 90 deg.
TEST_F(PatternFixture, AFittedCircularPatternSplitsItsAngle) {
  const Late pattern = AddCircular(4, L"360 deg");
  ASSERT_OK(pattern.Result());
  ASSERT_OK(pattern.Put(L"PositioningMethod", 5));
  EXPECT_EQ(pattern(L"PositioningMethod").Integer(), kFittedPatternCompute);
  // A full turn is split by the count.
  EXPECT_THAT(PlaceOf(pattern(L"OccurrencePatternElements")(L"Item", 2)), IsPoint(0, 4, 0));
  // Any other sweep by the count less one.
  ASSERT_OK(pattern(L"AngleOffset").Put(L"Expression", L"180 deg"));
  EXPECT_THAT(PlaceOf(pattern(L"OccurrencePatternElements")(L"Item", 2)),
              IsPoint(2, 2 * kRoot3, 0));
  EXPECT_THAT(PlaceOf(pattern(L"OccurrencePatternElements")(L"Item", 4)), IsPoint(-4, 0, 0));
  // A count's value is routed as its expression is: five over the half turn.
  ASSERT_OK(pattern(L"Count").Put(L"Value", 5.0));
  EXPECT_EQ(pattern(L"OccurrencePatternElements")(L"Count").Integer(), 5);
  EXPECT_THAT(PlaceOf(pattern(L"OccurrencePatternElements")(L"Item", 3)), IsPoint(0, 4, 0));
}

// Four columns along X, 3 cm apart, and three rows along Y, 5 cm apart. OccurrencePatternElement
// takes the row first and the column second: row 3 of column 4 has the number (4 - 1) x 3 + 3 =
// 12, and row 1 of column 2 has (2 - 1) x 3 + 1 = 4.
TEST_F(PatternFixture, ARectangularPatternNumbersItsElementsByColumnThenRow) {
  const Late pattern = Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 3.0, 4,
                                  YAxis(), true, 5.0, 3);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kRectangularOccurrencePatternObject);
  const Late elements = pattern(L"OccurrencePatternElements");
  EXPECT_EQ(elements(L"Count").Integer(), 12);
  // (column − 1) × rows + row.
  EXPECT_EQ(pattern(L"OccurrencePatternElement", 3, 4)(L"Index").Integer(), 12);
  EXPECT_EQ(pattern(L"OccurrencePatternElement", 1, 2)(L"Index").Integer(), 4);
  // Row 4 of three rows: the pair is refused, not wrapped into the next column.
  EXPECT_HR(pattern(L"OccurrencePatternElement", 4, 1).Result(), E_INVALIDARG);
  // Three columns and two rows on from the bolt: x is 4 + 3 x 3 = 13 and y is 2 x 5 = 10.
  EXPECT_THAT(PlaceOf(elements(L"Item", 12)), IsPoint(13, 10, 0));
  EXPECT_NEAR(Mass(), 0.024, 1e-12);

  // The row count is routed to the pattern, which regrows.
  ASSERT_OK(pattern(L"RowCount").Put(L"Expression", L"1"));
  // With a single row an element's number is its column, so number 4 passes from row 1 of column 2
  // to row 1 of column 4.
  EXPECT_EQ(elements(L"Count").Integer(), 4);
  EXPECT_THAT(PlaceOf(elements(L"Item", 4)), IsPoint(13, 0, 0));
  ASSERT_OK(pattern(L"ColumnOffset").Put(L"Expression", L"2 cm"));
  // 4 + 3 x 2 = 10; once the column is flipped below, 4 - 3 x 2 = -2.
  EXPECT_THAT(PlaceOf(elements(L"Item", 4)), IsPoint(10, 0, 0));
  // A count of 0 put straight into the pattern's parameter is refused, and the four elements stay.
  EXPECT_HR(pattern(L"ColumnCount").Put(L"Expression", L"0"), E_INVALIDARG);
  EXPECT_EQ(elements(L"Count").Integer(), 4);

  // Flipped, the column runs the other way.
  ASSERT_OK(pattern.Put(L"ColumnEntityNaturalDirection", false));
  EXPECT_FALSE(pattern(L"ColumnEntityNaturalDirection").Flag());
  EXPECT_THAT(PlaceOf(elements(L"Item", 4)), IsPoint(-2, 0, 0));
}

// A count given what it holds, by its expression or its value, changes nothing and is no step:
// the redo list is kept. One more column adds its elements where they belong.
TEST_F(PatternFixture, ACountGivenWhatItHoldsIsNoStep) {
  const Late pattern = Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 3.0, 4,
                                  YAxis(), true, 5.0, 2);
  ASSERT_OK(pattern(L"ColumnOffset").Put(L"Expression", L"2 cm"));
  // The undo leaves one entry to redo, which a new step would wipe out. Together with the undo
  // count taken next, it shows whether an edit was recorded.
  ASSERT_OK(assembly_->Undo());
  const std::size_t steps = assembly_.Database().UndoCount();
  for (const wchar_t* count : {L"ColumnCount", L"RowCount"}) {
    for (const wchar_t* property : {L"Expression", L"Value"}) {
      const Late parameter = pattern(count);
      ASSERT_OK(parameter.Put(property, parameter(property).Value())) << count << L"." << property;
      EXPECT_EQ(assembly_.Database().UndoCount(), steps) << count << L"." << property;
      EXPECT_EQ(assembly_.Database().RedoCount(), 1u) << count << L"." << property;
    }
  }
  // There is still something to redo only because the loop recorded no step; the column offset is
  // 2 cm again.
  ASSERT_OK(assembly_->Redo());
  const Late elements = pattern(L"OccurrencePatternElements");
  const ZmGePoint3d last = PlaceOf(elements(L"Item", 8));
  ASSERT_OK(pattern(L"ColumnCount").Put(L"Expression", L"5"));
  EXPECT_EQ(elements(L"Count").Integer(), 10);
  // Compared exactly and not within a tolerance: a further column may not disturb the copies
  // already there.
  EXPECT_EQ(PlaceOf(elements(L"Item", 8)), last);
  // The fifth column stands at 4 + 4 x 2 = 12 and brings one element for each of the two rows.
  EXPECT_THAT(PlaceOf(elements(L"Item", 9)), IsPoint(12, 0, 0));
  EXPECT_THAT(PlaceOf(elements(L"Item", 10)), IsPoint(12, 5, 0));
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(elements(L"Count").Integer(), 8);
}

// A rectangular pattern walked through seeded edits of its counts, offsets and suppression, with
// undo and redo, places each copy after each step bit for bit where a pattern built afresh with the
// same values places it, lists the same elements by the same names and numbers, and weighs the
// same; some steps are not read, so that the next read follows several edits. A copy moved by hand
// goes back at the next count.
TEST_F(PatternFixture, APatternPlacesAfterEachEditWhatOneBuiltAfreshPlaces) {
  // The values from which a pattern is built afresh. The walk keeps one in step with the live
  // pattern, so an edit has to change both.
  struct Shape {
    LONG columns = 3;
    LONG rows = 2;
    std::wstring columnOffset = L"3 cm";
    std::wstring rowOffset = L"5 cm";
    bool suppressed = false;
  };
  // Builds the pattern in whichever document it is given, so the live pattern and its twins come
  // from the same call.
  const auto add = [&](const Late& document, const Late& components, const Shape& shape) {
    const Late made = document(L"OccurrencePatterns")(
        L"AddRectangularPattern", components, document(L"WorkAxes")(L"Item", L"X Axis"), true,
        shape.columnOffset.c_str(), shape.columns, document(L"WorkAxes")(L"Item", L"Y Axis"), true,
        shape.rowOffset.c_str(), shape.rows);
    EXPECT_OK(made.Result());
    if (shape.suppressed) {
      EXPECT_OK(made(L"Suppress").Result());
    }
    return made;
  };
  // Each element's place and name, and where its first occurrence stands.
  struct Seen {
    std::vector<ZmGeMatrix3d> placed;
    std::vector<std::wstring> names;
    double mass = 0;
  };
  // Reads at once what the comparison needs; for a twin, that is before its document goes out of
  // scope in fresh.
  const auto placements = [](const Late& document, const Late& made) {
    Seen seen;
    const Late elements = made(L"OccurrencePatternElements");
    for (LONG index = 1; index <= elements(L"Count").Integer(); ++index) {
      const Late element = elements(L"Item", index);
      const Late occurrence = element(L"Occurrences")(L"Item", 1);
      seen.placed.push_back(
          Get(occurrence.As<IKxComponentOccurrence>(), &IKxComponentOccurrence::GetTransform));
      seen.names.push_back(std::to_wstring(element(L"Index").Integer()) + L" " +
                           element(L"Name").Text() + L" " + occurrence(L"Name").Text());
    }
    seen.mass = document(L"MassProperties")(L"Mass").Number();
    return seen;
  };
  // The twin is not set up by the fixture's constructor, so its units are set here. It places the
  // same part at the same spot, without which neither the bits nor the names could agree.
  const auto fresh = [&](const Shape& shape) {
    const TestDocument twin = NewAssembly();
    const Late document(twin.Script());
    EXPECT_OK(document(L"UnitsOfMeasure").Put(L"LengthUnits", kCentimeterUnit));
    const Late components = Late(host_)(L"NewCollection");
    EXPECT_OK(components(L"Add", Late(twin.Place(part_, 4, 0, 0))).Result());
    return placements(document, add(document, components, shape));
  };
  // Bytes are compared and not values, so even a zero of the other sign counts as a difference.
  // The sizes come first because this form of std::equal reads the right range as far as the left
  // one goes.
  const auto same = [](const Seen& left, const Seen& right) {
    return left.placed.size() == right.placed.size() &&
           std::equal(
               left.placed.begin(), left.placed.end(), right.placed.begin(),
               [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; }) &&
           left.names == right.names && std::memcmp(&left.mass, &right.mass, sizeof(double)) == 0;
  };

  Shape shape;
  const Late pattern = add(Document(), Components(), shape);
  ASSERT_OK(pattern(L"ColumnCount").Put(L"Expression", L"4"));
  // Element 4 is row 2 of column 2 and belongs at (7, 5, 0); the identity matrix throws its copy
  // to the origin. The count of 5 must put it back, since the fresh pattern knows nothing of the
  // move.
  const Late moved = pattern(L"OccurrencePatternElements")(L"Item", 4)(L"Occurrences")(L"Item", 1);
  ASSERT_OK(moved.As<ComponentOccurrence>()->put_Transformation(Transient<Matrix>(ZmGeMatrix3d())));
  shape.columns = 5;
  ASSERT_OK(pattern(L"ColumnCount").Put(L"Expression", L"5"));
  ASSERT_TRUE(same(placements(Document(), pattern), fresh(shape)));

  // A fixed seed repeats the same walk from run to run, though another standard library may draw
  // other numbers from it.
  std::mt19937 random(65);
  // Two stacks that follow the document's undo and redo lists. The last of undone is the present
  // shape. Its first is the shape at the start and is never popped, as undoing past it would take
  // back the edits made above the loop.
  std::vector<Shape> undone{shape};
  std::vector<Shape> redone;
  for (int step = 0; step < 120; ++step) {
    const int kind = std::uniform_int_distribution(0, 7)(random);
    const int value = std::uniform_int_distribution(1, 5)(random);
    // About one step in three goes unread, so regrowth is at times first looked at after several
    // edits. The last step asks to be read whatever is drawn.
    const bool read = step == 119 || std::uniform_int_distribution(0, 2)(random) > 0;
    Shape next = shape;
    // An undo moves the present shape to redone and takes up the one beneath it; a redo does the
    // reverse. With nothing to undo or redo, kinds 5 and 6 fall through to the last branch and are
    // passed over.
    if (kind == 5 && undone.size() > 1) {
      ASSERT_OK(assembly_->Undo());
      redone.push_back(shape);
      undone.pop_back();
      shape = undone.back();
    } else if (kind == 6 && !redone.empty()) {
      ASSERT_OK(assembly_->Redo());
      shape = redone.back();
      redone.pop_back();
      undone.push_back(shape);
    } else if (kind == 7) {
      // Deleted and brought back: the same shape, and a redo list of the deletion alone, which
      // the walk does not redo.
      ASSERT_OK(pattern(L"Delete").Result());
      ASSERT_OK(assembly_->Undo());
      redone.clear();
    } else {
      HRESULT edited = S_OK;
      // A count that is already held makes no step in the document, so no shape may be pushed for
      // it, or later undos would be matched with the wrong shapes. Such a draw meets no branch and
      // is passed over.
      if (kind == 0 && value != next.columns) {
        next.columns = value;
        edited = pattern(L"ColumnCount").Put(L"Expression", std::to_wstring(value).c_str());
      } else if (kind == 1 && (value + 1) / 2 != next.rows) {
        // Draws of 1 to 5 become 1, 1, 2, 2 and 3 rows.
        next.rows = (value + 1) / 2;
        edited = pattern(L"RowCount").Put(L"Value", static_cast<double>(next.rows));
      } else if (kind == 2 || kind == 3) {
        // offset refers into next, so assigning it changes the shape that will be recorded. A draw
        // of 3 gives the text 3.5 cm.
        std::wstring& offset = kind == 2 ? next.columnOffset : next.rowOffset;
        const std::wstring text = std::to_wstring(value) + L".5 cm";
        if (text == offset)
          continue;
        offset = text;
        edited =
            pattern(kind == 2 ? L"ColumnOffset" : L"RowOffset").Put(L"Expression", offset.c_str());
      } else if (kind == 4) {
        next.suppressed = !next.suppressed;
        edited = pattern(next.suppressed ? L"Suppress" : L"Unsuppress").Result();
      } else {
        // Passes over the checks as well as the bookkeeping, as this step has changed nothing.
        continue;
      }
      // The shape is recorded only once the edit has gone through. redone is emptied with it
      // because a new edit empties the document's redo list too.
      ASSERT_OK(edited) << step;
      shape = next;
      undone.push_back(shape);
      redone.clear();
    }
    // A suppressed pattern is not computed, so copies grown meanwhile wait until it is brought
    // back.
    if (read && !shape.suppressed) {
      ASSERT_TRUE(same(placements(Document(), pattern), fresh(shape)))
          << "step " << step << ", kind " << kind;
    } else if (read) {
      // Of a suppressed pattern only the mass is compared, with a twin that is suppressed as well.
      const double mass = Mass();
      const double twin = fresh(shape).mass;
      EXPECT_EQ(std::memcmp(&mass, &twin, sizeof mass), 0) << "step " << step;
    }
    // The state is checked whether or not the step was read.
    EXPECT_EQ(pattern(L"SuppressionState").Integer(),
              shape.suppressed ? kPatternSuppressed : kPatternUnsuppressed)
        << step;
  }
}

// At 90 deg element 2 stands at (0, 4, 0), and it keeps that place while the angle goes to 45 deg.
// Once it is no longer independent it takes the place that the pattern now gives it: 4 cos 45 deg,
// or 2 root 2, in both x and y.
TEST_F(PatternFixture, AnIndependentElementStaysWhereItStands) {
  const Late pattern = AddCircular(4, L"90 deg");
  const Late second = pattern(L"OccurrencePatternElements")(L"Item", 2);
  ASSERT_OK(second.Put(L"Independent", true));
  EXPECT_TRUE(second(L"Independent").Flag());
  EXPECT_HR(second.Put(L"Suppressed", true), E_FAIL);
  ASSERT_OK(pattern(L"AngleOffset").Put(L"Expression", L"45 deg"));
  EXPECT_THAT(PlaceOf(second), IsPoint(0, 4, 0));
  ASSERT_OK(second.Put(L"Independent", false));
  EXPECT_THAT(PlaceOf(second), IsPoint(2 * std::numbers::sqrt2, 2 * std::numbers::sqrt2, 0));
}

TEST_F(PatternFixture, APatternSeenThroughAnOccurrenceHandsOutWhatItFollowsAsSeenThere) {
  const Late pattern = AddCircular(3, L"90 deg");
  const Late center = Document()(L"WorkPoints")(L"Item", 1);
  ASSERT_OK(pattern.Put(L"BasePoint", center));
  EXPECT_TRUE(IsSameObject(pattern(L"BasePoint").Object(), center.Object()));
  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> seen = top.Place(assembly_, 0, 0, 10);
  const Late proxy = Late(seen)(L"CreateGeometryProxy", pattern);
  EXPECT_EQ(proxy(L"Type").Integer(), kCircularOccurrencePatternProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"ContainingOccurrence").Object(), seen.p));
  // The axis and the base point come back as proxies in the same occurrence. The count is a
  // parameter and comes back as the very object that the pattern itself gives.
  EXPECT_TRUE(IsSameObject(proxy(L"AxisEntity")(L"ContainingOccurrence").Object(), seen.p));
  EXPECT_TRUE(IsSameObject(proxy(L"BasePoint")(L"ContainingOccurrence").Object(), seen.p));
  EXPECT_TRUE(IsSameObject(proxy(L"Count").Object(), pattern(L"Count").Object()));
  EXPECT_EQ(proxy(L"OccurrencePatternElements")(L"Item", 2)(L"Components")(L"Count").Integer(), 1);
}

// A pattern needs something to repeat. An empty collection is refused with E_FAIL when it replaces
// the components, and with E_INVALIDARG when a pattern is first made. The refusal leaves the
// components and elements as they were.
TEST_F(PatternFixture, ARedefinitionKeepsSomeComponents) {
  const Late empty = Late(host_)(L"NewCollection");
  const Late circular = AddCircular(3, L"90 deg");
  EXPECT_HR(circular.Put(L"ParentComponents", empty), E_FAIL);
  const Late rectangular =
      Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 3.0, 2);
  EXPECT_HR(rectangular.Put(L"ParentComponents", empty), E_FAIL);
  EXPECT_EQ(circular(L"ParentComponents")(L"Count").Integer(), 1);
  EXPECT_EQ(rectangular(L"OccurrencePatternElements")(L"Count").Integer(), 2);
}

TEST_F(PatternFixture, RefusesWhatItCannotPattern) {
  // A direction is a work axis or a sketch line of the assembly, or an entity of an occurrence.
  const Late plane = Document()(L"WorkPlanes")(L"Item", L"XY Plane");
  EXPECT_HR(Patterns()(L"AddRectangularPattern", Components(), plane, true, 3.0, 2).Result(),
            E_INVALIDARG);
  EXPECT_HR(
      Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 3.0, 2, plane, true, 1.0, 2)
          .Result(),
      E_INVALIDARG);
  EXPECT_HR(Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, L"90 deg", 0).Result(),
            E_INVALIDARG);
  EXPECT_HR(
      Patterns()(L"AddCircularPattern", Late(host_)(L"NewCollection"), ZAxis(), true, L"90 deg", 3)
          .Result(),
      E_INVALIDARG);
  // While there is no pattern at all an index gives E_FAIL; with one pattern, an index beyond it
  // gives E_INVALIDARG below. The count then shows that the refused calls left nothing behind.
  EXPECT_HR(Patterns()(L"Item", 1).Result(), E_FAIL);
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);
  const Late pattern = AddCircular(3, L"90 deg");
  EXPECT_HR(Patterns()(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_HR(Patterns()(L"Item", L"nothing").Result(), E_INVALIDARG);
  VARIANT broken{};
  broken.vt = 0x7F;
  CComPtr<OccurrencePattern> none;
  EXPECT_HR(Patterns().As<OccurrencePatterns>()->get_Item(broken, &none), DISP_E_BADVARTYPE);
  EXPECT_EQ(none, nullptr);
  EXPECT_HR(pattern.Put(L"Name", L""), E_INVALIDARG);
  ASSERT_OK(pattern.Put(L"Name", L"Bolts"));
  EXPECT_EQ(pattern(L"Name").Text(), L"Bolts");
  EXPECT_TRUE(IsSameObject(Patterns()(L"Item", L"BOLTS").Object(), pattern.Object()));
  EXPECT_HR(pattern(L"OccurrencePatternElements")(L"Item", 4).Result(), E_INVALIDARG);
  EXPECT_EQ(pattern(L"HealthStatus").Integer(), kUpToDateHealth);
  // A pattern's companion is filed under the type of the pattern base, whatever its kind.
  EXPECT_EQ(pattern(L"CompanionObject")(L"Type").Integer(), kOccurrencePatternObject);
  EXPECT_FALSE(pattern(L"IsNested").Flag());
  EXPECT_EQ(pattern(L"ParentOccurrencePatternElement").Object(), nullptr);
  ASSERT_OK(pattern(L"Suppress").Result());
  EXPECT_EQ(pattern(L"SuppressionState").Integer(), kPatternSuppressed);
  // The source is suppressed along with its copies, so nothing is left to weigh.
  EXPECT_NEAR(Mass(), 0, 1e-12);
  ASSERT_OK(pattern(L"Unsuppress").Result());
  EXPECT_NEAR(Mass(), 0.006, 1e-12);
}

// Elements suppressed one by one leave the pattern partly suppressed, however many they are; only
// the pattern suppressed as a whole is suppressed, until one of its elements comes back.
TEST_F(PatternFixture, APatternIsSuppressedOnlyAsAWhole) {
  const Late pattern = AddCircular(3, L"90 deg");
  const Late elements = pattern(L"OccurrencePatternElements");
  for (const LONG index : {1, 2, 3})
    ASSERT_OK(elements(L"Item", index).Put(L"Suppressed", true));
  // The mass is 0 whether the elements are suppressed singly or the pattern as a whole, so only
  // the state tells the two apart.
  EXPECT_NEAR(Mass(), 0, 1e-12);
  EXPECT_EQ(pattern(L"SuppressionState").Integer(), kPatternPartiallySuppressed);

  ASSERT_OK(pattern(L"Suppress").Result());
  EXPECT_EQ(pattern(L"SuppressionState").Integer(), kPatternSuppressed);
  // Suppressing the whole is a step even when its elements were already out: the undo goes back to
  // the partial state, and the redo returns.
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(pattern(L"SuppressionState").Integer(), kPatternPartiallySuppressed);
  ASSERT_OK(assembly_->Redo());
  EXPECT_EQ(pattern(L"SuppressionState").Integer(), kPatternSuppressed);

  ASSERT_OK(elements(L"Item", 2).Put(L"Suppressed", false));
  EXPECT_EQ(pattern(L"SuppressionState").Integer(), kPatternPartiallySuppressed);
  // Only element 2 has come back; 1 and 3 stay suppressed.
  EXPECT_NEAR(Mass(), 0.002, 1e-12);
  ASSERT_OK(pattern(L"Suppress").Result());
  EXPECT_EQ(pattern(L"SuppressionState").Integer(), kPatternSuppressed);
  EXPECT_NEAR(Mass(), 0, 1e-12);
  // Brings back the elements however they were suppressed: all three weigh again, though 1 and 3
  // had been taken out one by one.
  ASSERT_OK(pattern(L"Unsuppress").Result());
  EXPECT_EQ(pattern(L"SuppressionState").Integer(), kPatternUnsuppressed);
  EXPECT_NEAR(Mass(), 0.006, 1e-12);
}

TEST_F(PatternFixture, PatternsAreFoundByTheirNamesAsTheyStand) {
  const Late first = AddCircular(3, L"90 deg");
  const Late second = AddCircular(2, L"45 deg");
  ASSERT_OK(first.Put(L"Name", L"Bolts"));
  // A name that differs from another only by case is accepted, so a search by name can meet two
  // patterns.
  ASSERT_OK(second.Put(L"Name", L"bolts"));
  // Of two names alike but for case the first is found; a number behind a name names nothing.
  EXPECT_TRUE(IsSameObject(Patterns()(L"Item", L"BOLTS").Object(), first.Object()));
  EXPECT_HR(Patterns()(L"Item", L"Bolts2").Result(), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(Patterns()(L"Item", 2).Object(), second.Object()));
}

}  // namespace

namespace {

// A plate part whose pin, at (5, 0), a circular pattern feature repeats four times about Z.
Late PinPattern(const TestDocument& part) {
  const Late host = Late(RunningHost().p);
  const Late script = Late(part.Script());
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  EXPECT_OK(
      sketch(L"SketchCircles")(L"AddByCenterRadius", host(L"Point2d", 5.0, 0.0), 0.5).Result());
  const Late features = script(L"PartFeatures");
  const Late pin =
      features(L"ExtrudeFeatures")(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"),
                                   L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late pins = host(L"NewCollection");
  EXPECT_OK(pins(L"Add", pin).Result());
  const Late patterns = features(L"CircularPatternFeatures");
  return patterns(L"AddByDefinition",
                  patterns(L"CreateDefinition", pins, script(L"WorkAxes")(L"Item", 3), VARIANT_TRUE,
                           LONG{4}, L"360 deg", VARIANT_TRUE));
}

// The bolt takes the feature's turns and need not stand on a pin. From the plate's axis at (10, 0)
// the bolt at (4, 0) lies at (-6, 0). A quarter turn takes it to (0, -6), which is (10, -6) in the
// assembly, and a half turn to (6, 0), which is (16, 0).
TEST_F(PatternFixture, AFeatureBasedPatternPlacesOneElementAtEachOccurrenceOfTheFeature) {
  const TestDocument plate = NewPart();
  const Late feature = PinPattern(plate);
  ASSERT_OK(feature.Result());
  const CComPtr<ComponentOccurrence> placed = assembly_.Place(plate, 10, 0, 0);
  const Late seen = Late(placed)(L"CreateGeometryProxy", feature);
  const Late pattern = Patterns()(L"AddFeatureBasedPattern", Components(), seen);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kFeatureBasedOccurrencePatternObject);
  const Late elements = pattern(L"OccurrencePatternElements");
  EXPECT_EQ(elements(L"Count").Integer(), 4);
  // The quarter turn about the plate's Z axis, which stands at (10, 0).
  EXPECT_THAT(PlaceOf(elements(L"Item", 2)), IsPoint(10, -6, 0));
  EXPECT_THAT(PlaceOf(elements(L"Item", 3)), IsPoint(16, 0, 0));
  // An axis is an object of the wrong kind and gives E_INVALIDARG; no object at all gives E_FAIL.
  EXPECT_HR(Patterns()(L"AddFeatureBasedPattern", Components(), ZAxis()).Result(), E_INVALIDARG);
  EXPECT_HR(Patterns()(L"AddFeatureBasedPattern", Components(), CComPtr<IDispatch>()).Result(),
            E_FAIL);
}

// The feature that a pattern follows is the part's own, seen through the occurrence: what a client
// edits through it changes the part, and what it refuses says why.
TEST_F(PatternFixture, TheFollowedFeatureIsEditedInItsPart) {
  const TestDocument plate = NewPart();
  const Late feature = PinPattern(plate);
  ASSERT_OK(feature.Result());
  const Late placed(assembly_.Place(plate, 10, 0, 0));
  const Late pattern =
      Patterns()(L"AddFeatureBasedPattern", Components(), placed(L"CreateGeometryProxy", feature));
  ASSERT_OK(pattern.Result());
  const Late followed = pattern(L"FeaturePattern");
  ASSERT_OK(followed.Result());
  // What the pattern hands out is a view through the placed plate, whose native object is the
  // part's own feature. The edits made through followed below must therefore show on feature.
  EXPECT_TRUE(IsSameObject(followed(L"NativeObject").Object(), feature.Object()));
  EXPECT_TRUE(IsSameObject(followed(L"ContainingOccurrence").Object(), placed.Object()));

  ASSERT_OK(followed(L"PatternElements")(L"Item", 2).Put(L"Suppressed", true));
  EXPECT_TRUE(feature(L"PatternElements")(L"Item", 2)(L"Suppressed").Flag());
  ASSERT_OK(followed.Put(L"Suppressed", true));
  EXPECT_TRUE(feature(L"Suppressed").Flag());
  const Late refused = followed(L"SetRenderStyle", LONG{0}, CComVariant());
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  // The text names the feature's class and member, and the argument at fault, though the call came
  // through the occurrence.
  EXPECT_EQ(refused.Description(),
            L"CircularPatternFeature.SetRenderStyle failed: source is an unknown code");
}

}  // namespace

namespace {

// The other block is grounded, so the copy is the side that a mate would have to move. The
// constraint is accepted all the same, and the copy stays where the pattern puts it, half a turn
// from the bolt at (-4, 0, 0).
TEST_F(PatternFixture, AConstraintNeverMovesACopy) {
  const Late pattern = AddCircular(2, L"180 deg");
  const Late copy = pattern(L"OccurrencePatternElements")(L"Item", 2)(L"Occurrences")(L"Item", 1);
  const CComPtr<ComponentOccurrence> fixed = assembly_.Place(part_, 0, 10, 0);
  ASSERT_OK(fixed->put_Grounded(VARIANT_TRUE));
  // The copy's right face, at x = -3, mated to the fixed block's left face, at x = 0.
  const auto face = [&](const CComPtr<ComponentOccurrence>& occurrence, std::size_t index) {
    return Late(
        ProxyOf<IDispatch>(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[index]), occurrence)
            .p);
  };
  const CComPtr<ComponentOccurrence> copied = copy.As<ComponentOccurrence>();
  const Late mate = Document()(L"AssemblyConstraints")(L"AddMate", face(copied, 3), face(fixed, 5),
                                                       0.0, LONG{0x6101}, LONG{0x6101});
  ASSERT_OK(mate.Result());
  EXPECT_THAT(PlaceOf(pattern(L"OccurrencePatternElements")(L"Item", 2)), IsPoint(-4, 0, 0));
}

}  // namespace
