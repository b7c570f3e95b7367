/*
 * Drives model states as a script client does and checks the model beneath them. A switch moves
 * data both ways: the state that is left keeps what the model had, and the row of the state that
 * is entered is written into the parameters and the suppression of features, as one undo step. The
 * active row therefore reads and edits the live model, while another row holds text until its
 * state is activated. Cells and columns go stale once something else changes the table, but state
 * and row objects live on, and their keys and paths lead back to them.
 */
#include "tabledriven/model_states_test.h"

#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "apikit/reference_key.h"
#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "objpaths/pathed_object.h"
#include "objstore/representation.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/real.h"
#include "tabledriven/row_keys.h"
#include "tablemodel/model_states.h"

namespace {

// A Null differs from the VT_EMPTY of a fresh CComVariant, which is also tried as an index below.
// Setting vt is enough, as VT_NULL carries no data.
CComVariant NullVariant() {
  CComVariant value;
  value.vt = VT_NULL;
  return value;
}

// Follows one state from its creation to its deletion, each step building on the last. The volumes
// in these tests fit 6 times the length plus 1 for the boss: 6 * 2 + 1 = 13 under the master, and
// 6 * 3 = 18 under Long, whose row suppresses the boss.
TEST_F(ModelStatesTest, StatesSwitchThePartAndUndoSwitchesBack) {
  // One state, the master, and no table yet.
  EXPECT_EQ(States()(L"Type").Integer(), kModelStatesObject);
  EXPECT_EQ(States()(L"Count").Integer(), 1);
  EXPECT_EQ(States()(L"Item", LONG{1})(L"ModelStateType").Integer(), kPrimaryModelStateType);
  ASSERT_OK(Table().Result());
  EXPECT_FALSE(Table().Object());

  // A second state; the master cannot go.
  const Late state = States()(L"Add", L"Long");
  ASSERT_OK(state.Result());
  EXPECT_EQ(States()(L"Count").Integer(), 2);
  // A lookup ignores case and gives the very object that Add returned, so clients can compare
  // states by identity.
  EXPECT_EQ(States()(L"Item", L"LONG").Object(), state.Object());
  EXPECT_HR(States()(L"Item", LONG{1})(L"Delete").Result(), E_FAIL);

  // Columns for the parameter and the feature, filled from the model.
  const Late columns = Table()(L"Columns");
  // The column of the names is there from the start, so the first parameter or feature added gets
  // index 2.
  EXPECT_EQ(columns(L"Count").Integer(), 1);
  EXPECT_EQ(columns(L"Add", length_, LONG{0})(L"Index").Integer(), 2);
  EXPECT_EQ(columns(L"Add", boss_, LONG{0})(L"Index").Integer(), 3);
  EXPECT_EQ(columns(L"Count").Integer(), 3);
  EXPECT_EQ(Table()(L"Rows")(L"Count").Integer(), 2);

  // The other state's row keeps its own values; the model stays as it is.
  const Late row = Table()(L"Rows")(L"Item", L"Long");
  const Late lengthCell = row(L"Item", LONG{2});
  EXPECT_EQ(lengthCell(L"Value").Text(), L"20 mm");
  ASSERT_OK(lengthCell.Put(L"Value", L"30 mm"));
  EXPECT_EQ(lengthCell(L"Value").Text(), L"30 mm");
  ASSERT_OK(row(L"Item", LONG{3}).Put(L"Value", L"Suppressed"));
  EXPECT_DOUBLE_EQ(Length(), 2.0);
  EXPECT_NEAR(Volume().Number(), 13, 1e-9);

  // Activation sets the parameter and the suppression; mass follows.
  ASSERT_OK(state(L"Activate").Result());
  EXPECT_EQ(States()(L"ActiveModelState").Object(), state.Object());
  EXPECT_DOUBLE_EQ(Length(), 3.0);
  EXPECT_TRUE(boss_(L"Suppressed").Flag());
  EXPECT_NEAR(Volume().Number(), 18, 1e-9);

  // Undo takes the activation back whole; a cell held across it is stale.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(States()(L"ActiveModelState")(L"Name").Text(), L"Master");
  EXPECT_DOUBLE_EQ(Length(), 2.0);
  EXPECT_FALSE(boss_(L"Suppressed").Flag());
  EXPECT_NEAR(Volume().Number(), 13, 1e-9);
  EXPECT_HR(lengthCell(L"Value").Result(), E_FAIL);
  EXPECT_EQ(ErrorInfoDescription(),
            L"ModelStateTableCell.Value failed: the cell was taken before the table changed: "
            L"take it again");
  // The 30 mm was written in an undo step of its own before the activation, so undoing the
  // activation alone leaves it in the row.
  EXPECT_EQ(Table()(L"Rows")(L"Item", L"Long")(L"Item", LONG{2})(L"Value").Text(), L"30 mm");

  // The first column renames a state, but not the master.
  ASSERT_OK(Table()(L"Rows")(L"Item", L"Long")(L"Item", LONG{1}).Put(L"Value", L"Longer"));
  // The state object taken at the start follows the rename, because it stands for the state and
  // not for its name.
  EXPECT_EQ(state(L"Name").Text(), L"Longer");
  EXPECT_HR(Table()(L"Rows")(L"Item", LONG{1})(L"Item", LONG{1}).Put(L"Value", L"M"), E_INVALIDARG);

  // A copy is made only for a client who can receive it.
  const CComPtr<ModelState> typed = state.As<ModelState>();
  ASSERT_TRUE(typed);
  EXPECT_HR(typed->Copy(CComBSTR(L""), nullptr), E_INVALIDARG);
  EXPECT_EQ(States()(L"Count").Integer(), 2);
  ASSERT_OK(state(L"Delete").Result());
  EXPECT_EQ(States()(L"Count").Integer(), 1);
  EXPECT_HR(state(L"Name").Result(), E_FAIL);
}

// A parameter that both states give the same value is left as it is by every switch, so that the
// undo history of many switches holds what they change and no copy of what stays.
TEST_F(ModelStatesTest, ASwitchWritesOnlyWhatDiffers) {
  const Late state = AddLongState();
  // The new column is filled from the model, so both rows start with the same 3 mm and no switch
  // has a reason to touch Wid.
  const Late width =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Wid", L"3 mm", L"mm");
  ASSERT_OK(Table()(L"Columns")(L"Add", width, LONG{0}).Result());
  ASSERT_OK(Table()(L"Rows")(L"Item", L"Long")(L"Item", LONG{2}).Put(L"Value", L"4 cm"));
  const RDxReal* kept = NodeOf<RDxReal>(width.Object());
  ASSERT_TRUE(kept);
  // The value alone could not tell a rewrite of 3 mm from no write at all, so the stamp of the
  // parameter's node is compared before and after the switches.
  const std::uint64_t stamp = kept->ChangeStamp();
  const Late master = States()(L"Item", L"Master");
  for (int round = 0; round < 3; ++round) {
    ASSERT_OK(state(L"Activate").Result());
    EXPECT_DOUBLE_EQ(Length(), 4.0);
    ASSERT_OK(master(L"Activate").Result());
    EXPECT_DOUBLE_EQ(Length(), 2.0);
  }
  EXPECT_EQ(width(L"Value").Number(), 0.3);
  EXPECT_EQ(kept->ChangeStamp(), stamp);
  // The last of the six switches entered the master, so one undo leads back to Long and its 4 cm.
  ASSERT_OK(part_.Script()->Undo());
  EXPECT_DOUBLE_EQ(Length(), 4.0);
}

// A body that comes back to a shape that it had shares the one that the undo history holds, so
// that each switch keeps no copy of its own; every undo and redo measures as before.
TEST_F(ModelStatesTest, ASwitchBackSharesTheShapeThatItHad) {
  const Late state = AddLongState();
  ASSERT_OK(Table()(L"Rows")(L"Item", L"Long")(L"Item", LONG{2}).Put(L"Value", L"4 cm"));
  const RDxBody* body = NodeOf<RDxFeature>(base_.Object())->GetStartedBody();
  ASSERT_TRUE(body);
  // Shapes are compared by address, since equal volumes would not show that one is shared. This
  // relies on the undo history keeping the earlier shapes alive; a freed address could otherwise
  // turn up again for a new shape.
  const MIxShape* master = body->GetUndrilledShape();
  const Late masterState = States()(L"Item", L"Master");
  ASSERT_OK(state(L"Activate").Result());
  const MIxShape* longer = body->GetUndrilledShape();
  EXPECT_NE(longer, master);
  for (int round = 0; round < 3; ++round) {
    ASSERT_OK(masterState(L"Activate").Result());
    EXPECT_EQ(body->GetUndrilledShape(), master);
    EXPECT_NEAR(Volume().Number(), 13, 1e-9);
    ASSERT_OK(state(L"Activate").Result());
    EXPECT_EQ(body->GetUndrilledShape(), longer);
    EXPECT_NEAR(Volume().Number(), 25, 1e-9);
  }
  // The same numbers reached by an edit of the parameter share it too.
  ASSERT_OK(length_.Put(L"Expression", L"2 cm"));
  EXPECT_EQ(body->GetUndrilledShape(), master);
  ASSERT_OK(length_.Put(L"Expression", L"3 cm"));
  EXPECT_NEAR(Volume().Number(), 19, 1e-9);

  // The history holds nine steps: one switch to Long, six in the loop and two edits. From 19, the
  // undos give 13 and 25 for the edits and then alternate; the seventh stops at 13, after the
  // first return to the master, with two steps still not undone.
  const std::vector<double> backwards = {13, 25, 13, 25, 13, 25, 13};
  for (const double volume : backwards) {
    ASSERT_OK(part_.Script()->Undo());
    EXPECT_NEAR(Volume().Number(), volume, 1e-9);
  }
  // The last entry of the list is the volume that the model has now, so the walk back starts one
  // before it. Six redos lead from 25 to the 13 of the first edit, and the redo after the loop
  // brings back the 19 of the second.
  for (auto volume = backwards.rbegin() + 1; volume != backwards.rend(); ++volume) {
    ASSERT_OK(part_.Script()->Redo());
    EXPECT_NEAR(Volume().Number(), *volume, 1e-9);
  }
  ASSERT_OK(part_.Script()->Redo());
  EXPECT_NEAR(Volume().Number(), 19, 1e-9);
}

// The master is active at first, so writing 25 mm to its cell sets the parameter to 2.5 at once.
// After the switch the same holds for Long: its 4 cm reaches the model without another activation,
// while the master's row keeps 25 mm for the way back.
TEST_F(ModelStatesTest, TheActiveRowShowsAndEditsTheModel) {
  const Late state = AddLongState();
  const Late master = Table()(L"Rows")(L"Item", LONG{1});
  const Late length = master(L"Item", LONG{2});
  ASSERT_OK(length.Put(L"Value", L"25 mm"));
  EXPECT_DOUBLE_EQ(Length(), 2.5);
  EXPECT_EQ(length(L"Value").Text(), L"25 mm");
  // A feature's cell takes Suppressed, as other tests show, but not just any word.
  EXPECT_HR(master(L"Item", LONG{3}).Put(L"Value", L"Halfway"), E_INVALIDARG);

  // The leaving state keeps what the model had; the new one is written into it.
  ASSERT_OK(state(L"Activate").Result());
  EXPECT_EQ(Table()(L"Rows")(L"Item", LONG{1})(L"Item", LONG{2})(L"Value").Text(), L"25 mm");
  ASSERT_OK(Table()(L"Rows")(L"Item", L"Long")(L"Item", LONG{2}).Put(L"Value", L"4 cm"));
  EXPECT_DOUBLE_EQ(Length(), 4.0);
  ASSERT_OK(States()(L"Item", L"Master")(L"Activate").Result());
  EXPECT_DOUBLE_EQ(Length(), 2.5);
  EXPECT_EQ(Table()(L"Rows")(L"Item", L"Long")(L"Item", LONG{2})(L"Value").Text(), L"4 cm");
}

// A cell of a length follows the rules of the parameter's own expression, whether the write goes
// to the live model or only to a stored row.
TEST_F(ModelStatesTest, ALengthsCellRefusesWhatItsExpressionRefuses) {
  AddLongState();
  // These are a unit of the wrong kind, an unknown name, a word that only a feature's column
  // takes, two unfinished expressions and an empty text.
  const wchar_t* const refused[] = {L"5 kg", L"abc", L"Suppressed", L"3 kg + ", L"", L"1 mm *"};
  // Row 1 is the active master and row 2 the inactive Long. The stored row must be as strict, or a
  // bad text would surface only when its state is activated.
  for (const int row : {1, 2}) {
    const Late cell = Table()(L"Rows")(L"Item", LONG{row})(L"Item", LONG{2});
    for (const wchar_t* text : refused) {
      SCOPED_TRACE(testing::Message() << "row " << row << ": " << text);
      // Counted anew for each text, so that a refused write which leaves even an empty undo step
      // is pinned to the text that caused it.
      const std::size_t undoSteps = part_.Database().UndoCount();
      EXPECT_HR(cell.Put(L"Value", text), E_INVALIDARG);
      EXPECT_NE(KxFailureReason(E_INVALIDARG).find(L"Len"), std::wstring::npos);
      EXPECT_EQ(cell(L"Value").Text(), L"20 mm");
      EXPECT_EQ(part_.Database().UndoCount(), undoSteps);
    }
  }
  EXPECT_DOUBLE_EQ(Length(), 2.0);

  // What the parameter takes, a cell takes: another parameter and a unit of the same kind.
  ASSERT_OK(Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Extra", L"5 mm", L"mm")
                .Result());
  const Late cell = Table()(L"Rows")(L"Item", L"Long")(L"Item", LONG{2});
  ASSERT_OK(cell.Put(L"Value", L"Extra * 2 + 1 in"));
  ASSERT_OK(States()(L"Item", L"Long")(L"Activate").Result());
  // Extra is 5 mm, so "Extra * 2" gives 1 cm and the inch adds 2.54, in all 3.54 cm. The sum goes
  // through unit conversion, hence a tolerance and not an exact match.
  EXPECT_NEAR(Length(), 1 + 2.54, 1e-12);
}

// A text that was valid when written can stop evaluating later: here Extra is deleted while Long's
// row still refers to it. Activation must then be all or nothing, so the suppression in the same
// row, which could be applied by itself, must not reach the model either.
TEST_F(ModelStatesTest, AnExpressionThatDoesNotEvaluateLeavesTheModel) {
  const Late state = AddLongState();
  const Late row = Table()(L"Rows")(L"Item", L"Long");
  const Late extra =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Extra", L"5 mm", L"mm");
  ASSERT_OK(row(L"Item", LONG{3}).Put(L"Value", L"Suppressed"));
  ASSERT_OK(row(L"Item", LONG{2}).Put(L"Value", L"Extra * 3"));
  ASSERT_OK(extra(L"Delete").Result());
  // Taken after the preparing edits, so that it measures the failed activation alone: a partial
  // switch that was rolled back must not remain as a step for the user to undo.
  const std::size_t undoSteps = part_.Database().UndoCount();

  EXPECT_TRUE(FAILED(state(L"Activate").Result()));
  EXPECT_EQ(States()(L"ActiveModelState")(L"Name").Text(), L"Master");
  EXPECT_FALSE(boss_(L"Suppressed").Flag());
  EXPECT_DOUBLE_EQ(Length(), 2.0);
  EXPECT_EQ(part_.Database().UndoCount(), undoSteps);
}

// Objects taken from the table before a write through one of its cells stay usable after it, so a
// client can fill a row from cells that it already holds. An edit that does not go through the
// table ends that for cells and columns alike.
TEST_F(ModelStatesTest, CellsGoStaleWithOtherEditsButNotWithTheirOwnWrites) {
  AddLongState();
  const Late row = Table()(L"Rows")(L"Item", L"Long");
  const Late length = row(L"Item", LONG{2});
  const Late boss = row(L"Item", LONG{3});
  const Late column = Table()(L"Columns")(L"Item", LONG{2});
  ASSERT_OK(length.Put(L"Value", L"30 mm"));
  EXPECT_EQ(boss(L"Value").Text(), L"Unsuppressed");
  EXPECT_EQ(column(L"Key").Text(), L"Len");

  // The same text in other letters writes nothing.
  const std::size_t undoSteps = part_.Database().UndoCount();
  // The comparison with the stored text ignores case, so this write succeeds without an undo step.
  ASSERT_OK(length.Put(L"Value", L"30 MM"));
  EXPECT_EQ(part_.Database().UndoCount(), undoSteps);

  // An edit elsewhere makes them stale; asked again, they are new and current.
  ASSERT_OK(length_.Put(L"Expression", L"22 mm"));
  EXPECT_HR(length(L"Value").Result(), E_FAIL);
  EXPECT_HR(column(L"Index").Result(), E_FAIL);
  // The row object outlived the edit and can be asked for the cell again. It gives a new object,
  // not the old one revived, so a client that holds a stale cell has to replace it.
  const Late again = row(L"Item", LONG{2});
  EXPECT_NE(again.Object(), length.Object());
  EXPECT_EQ(again(L"Value").Text(), L"30 mm");
  EXPECT_EQ(Table()(L"Rows")(L"Item", LONG{1})(L"Item", L"Len")(L"Value").Text(), L"22 mm");
}

// An index counts from 1 and a name ignores case. An object found by index is the same as the one
// found by name.
TEST_F(ModelStatesTest, LooksUpStatesRowsAndColumns) {
  AddLongState();
  const Late rows = Table()(L"Rows");
  EXPECT_EQ(rows(L"Item", LONG{2}).Object(), rows(L"Item", L"Long").Object());
  EXPECT_EQ(rows(L"Item", L"Long")(L"Index").Integer(), 2);
  EXPECT_EQ(rows(L"Item", L"Long")(L"MemberName").Text(), L"Long");
  EXPECT_EQ(States()(L"Item", L"master")(L"Name").Text(), L"Master");

  struct Case {
    Late item;
    HRESULT expected;
  };
  // A string is taken as a name even if it looks like a number, so "2" finds no state although
  // there are two. In the table an unknown name gives E_FAIL, but an index out of range, an empty
  // name or an empty variant gives E_INVALIDARG; the states give E_INVALIDARG for an unknown name
  // as well.
  const Case cases[] = {
      {States()(L"Item", LONG{0}), E_INVALIDARG},
      {States()(L"Item", LONG{3}), E_INVALIDARG},
      {States()(L"Item", L"2"), E_INVALIDARG},
      {rows(L"Item", L"Short"), E_FAIL},
      {rows(L"Item", L""), E_INVALIDARG},
      {rows(L"Item", LONG{3}), E_INVALIDARG},
      {Table()(L"Columns")(L"Item", LONG{0}), E_INVALIDARG},
      {Table()(L"Columns")(L"Item", L"Width"), E_FAIL},
      {rows(L"Item", L"Long")(L"Item", CComVariant()), E_INVALIDARG},
      {rows(L"Item", L"Long")(L"Item", LONG{4}), E_INVALIDARG},
  };
  for (const Case& each : cases) {
    EXPECT_HR(each.item.Result(), each.expected);
  }

  // A column object of the table finds its cell in any row.
  const Late column = Table()(L"Columns")(L"Item", L"Boss");
  EXPECT_EQ(rows(L"Item", L"Long")(L"Item", column)(L"Value").Text(), L"Unsuppressed");
  EXPECT_EQ(column(L"Heading").Text(), L"Boss");
  // A column counts its cells, one for each row: the master's and Long's.
  EXPECT_EQ(column(L"Count").Integer(), 2);
  // Neither a Null nor an object that is no parameter or feature, here the part itself, can head a
  // column.
  EXPECT_HR(Table()(L"Columns")(L"Add", NullVariant()).Result(), E_INVALIDARG);
  EXPECT_HR(Table()(L"Columns")(L"Add", Part()).Result(), E_INVALIDARG);
}

// A state may bear a name that the table uses for a heading. The lookup must still give the
// state's row at index 2, and cells reached through the row and through the column must be the
// same place: 30 mm written by one way is read by the other.
TEST_F(ModelStatesTest, AStateNamedAsTheHeadingKeepsItsOwnRow) {
  States()(L"Add", L"Member");
  ASSERT_OK(Table()(L"Columns")(L"Add", length_, LONG{0}).Result());
  const Late row = Table()(L"Rows")(L"Item", L"Member");
  EXPECT_EQ(row(L"Index").Integer(), 2);
  const Late cell = row(L"Item", LONG{2});
  EXPECT_EQ(cell(L"Row").Integer(), 2);
  EXPECT_EQ(cell(L"Value").Text(), L"20 mm");
  ASSERT_OK(cell.Put(L"Value", L"30 mm"));
  EXPECT_EQ(Table()(L"Columns")(L"Item", L"Len")(L"Item", LONG{2})(L"Value").Text(), L"30 mm");
  EXPECT_DOUBLE_EQ(Length(), 2.0);
}

// States and table rows are two views of one list, so a copy or a deletion made through either
// shows in the other.
TEST_F(ModelStatesTest, StatesAreCopiedRenamedAndDeletedInStep) {
  const Late state = AddLongState();
  const Late copy = state(L"Copy", L"");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Name").Text(), L"Long1");
  EXPECT_EQ(States()(L"Count").Integer(), 3);
  // Another state's name in other letters counts as taken. Unlike Copy, which makes up a name when
  // given none, a rename refuses an empty one.
  EXPECT_HR(copy.Put(L"Name", L"long"), E_INVALIDARG);
  EXPECT_HR(copy.Put(L"Name", L""), E_INVALIDARG);

  const Late substitute = States()(L"Add", L"Simple", L"Long", true);
  EXPECT_EQ(substitute(L"ModelStateType").Integer(), kSubstituteModelStateType);
  // Only a Boolean True made a substitute above; the number 1 in the same place gives a primary
  // state.
  EXPECT_EQ(States()(L"Add", L"Other", L"Long", LONG{1})(L"ModelStateType").Integer(),
            kPrimaryModelStateType);
  EXPECT_HR(States()(L"Add", L"Stray", L"None").Result(), E_INVALIDARG);

  // A row can be copied and deleted too; the active state cannot go.
  const Late rowCopy = Table()(L"Rows")(L"Item", L"Long")(L"Copy", L"Longest");
  EXPECT_EQ(rowCopy(L"MemberName").Text(), L"Longest");
  ASSERT_OK(rowCopy(L"Delete").Result());
  EXPECT_HR(rowCopy(L"MemberName").Result(), E_FAIL);
  ASSERT_OK(state(L"Activate").Result());
  EXPECT_HR(state(L"Delete").Result(), E_FAIL);
  // The first undo takes back the activation and the second the deletion of Longest. The refused
  // Delete between them left no step, or two undos would not reach that far.
  ASSERT_OK(Part()(L"Undo").Result());
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Table()(L"Rows")(L"Item", L"Longest")(L"MemberName").Text(), L"Longest");
}

// A state that delegates to another reports it both as its delegate and as its source, and is
// counted among the other's children. No state can delegate to itself, and HasDelegate cannot be
// set to True, because that would not say to whom; the link is made by SetDelegateModelState and
// ended here from the other's side.
TEST_F(ModelStatesTest, StatesDelegateToOthers) {
  const Late state = AddLongState();
  const Late other = States()(L"Add", L"Other");
  const Late master = States()(L"Item", LONG{1});
  EXPECT_FALSE(other(L"HasDelegate").Flag());
  EXPECT_HR(other(L"SetDelegateModelState", other).Result(), E_FAIL);
  ASSERT_OK(other(L"SetDelegateModelState", state).Result());
  EXPECT_EQ(other(L"DelegateModelState").Object(), state.Object());
  EXPECT_EQ(other(L"SourceModelState").Object(), state.Object());
  EXPECT_EQ(state(L"ChildModelStates")(L"Count").Integer(), 1);
  EXPECT_EQ(master(L"ChildModelStates")(L"Count").Integer(), 0);
  EXPECT_HR(other.Put(L"HasDelegate", true), E_INVALIDARG);
  ASSERT_OK(state(L"ClearChildDelegates").Result());
  EXPECT_FALSE(other(L"HasDelegate").Flag());
}

// Settings are kept as they are given, except that ModeSetting refuses a code that it does not
// know. Members without an answer differ in how they say so: some fail with E_NOTIMPL,
// TableSpreadsheet with E_FAIL, and FactoryDocument and Document give no object, although
// DocumentIfLoaded gives the part.
TEST_F(ModelStatesTest, SettingsAndWhatTheHostDoesNotTell) {
  AddLongState();
  EXPECT_EQ(States()(L"ModeSetting").Integer(), kModelStatesFirstMode);
  EXPECT_OK(States().Put(L"ModeSetting", LONG{kModelStatesSecondMode}));
  EXPECT_EQ(States()(L"ModeSetting").Integer(), kModelStatesSecondMode);
  EXPECT_HR(States().Put(L"ModeSetting", LONG{7}), E_INVALIDARG);
  EXPECT_HR(States()(L"TableSpreadsheet").Result(), E_FAIL);
  EXPECT_HR(States()(L"TableServiceCall58", LONG{1}).Result(), E_NOTIMPL);

  const Late state = States()(L"Item", L"Long");
  ASSERT_OK(state.Put(L"StateSetting", LONG{5}));
  EXPECT_EQ(state(L"StateSetting").Integer(), 5);
  EXPECT_HR(state(L"StateInfo").Result(), E_NOTIMPL);
  EXPECT_HR(state(L"NotImplemented").Result(), E_NOTIMPL);
  EXPECT_FALSE(state(L"FactoryDocument").Object());
  EXPECT_FALSE(state(L"Document").Object());
  EXPECT_EQ(state(L"DocumentIfLoaded").Object(), Part().Object());
  EXPECT_OK(state(L"CompanionObject").Result());

  const Late column = Table()(L"Columns")(L"Item", LONG{2});
  ASSERT_OK(column.Put(L"ColumnSetting", LONG{9}));
  // Read back through a column that is asked for again, not through the object that was written.
  EXPECT_EQ(Table()(L"Columns")(L"Item", LONG{2})(L"ColumnSetting").Integer(), 9);
}

}  // namespace

namespace {

// The script calls in these tests never produce an alternate state, so its row is added to the
// model's own table, inside an edit of the part.
TEST_F(ModelStatesTest, AlternatesComeFromTheModelAndFamiliesListNone) {
  AddLongState();
  RDxDeselTable* table = RDxDeselTable::Of(RDxDesignUnit::Of(&part_.Fragment()));
  ASSERT_TRUE(table);
  part_.Edit([&] { table->AddRow(L"Sketchy", UFKxRepKind::kAlternate); });
  EXPECT_EQ(States()(L"Item", L"Sketchy")(L"ModelStateType").Integer(), kAlternateModelStateType);
  EXPECT_EQ(States()(L"Count").Integer(), 3);

  // As a family's factory the part lists no states: the count falls to 0 and Long is refused,
  // though its row was there a moment before. The master can still be found by name, and
  // ActiveModelState succeeds with no object instead of failing.
  part_.Service(&CKxDocument::GetRepresentation).SetRole(UFKxRep::Role::kFamilyFactory);
  EXPECT_EQ(States()(L"Count").Integer(), 0);
  EXPECT_EQ(States()(L"Item", L"Master")(L"Name").Text(), L"Master");
  EXPECT_HR(States()(L"Item", L"Long").Result(), E_INVALIDARG);
  ASSERT_OK(States()(L"ActiveModelState").Result());
  EXPECT_FALSE(States()(L"ActiveModelState").Object());
}

}  // namespace

namespace {

// Each document has its own collection, so a state added to the assembly leaves the part's count
// at 1. A drawing has no collection at all: asking for it fails, where an empty one might be
// expected.
TEST_F(ModelStatesTest, AnAssemblyHasStatesOfItsOwnAndADrawingNone) {
  const TestDocument assembly = NewAssembly();
  const Late states = Late(assembly.Script())(L"ModelStates");
  EXPECT_EQ(states(L"Count").Integer(), 1);
  EXPECT_NE(states.Object(), States().Object());
  ASSERT_OK(states(L"AddByName", L"Open").Result());
  EXPECT_EQ(states(L"Count").Integer(), 2);
  EXPECT_EQ(States()(L"Count").Integer(), 1);

  const TestDocument drawing = NewDrawing();
  EXPECT_HR(Late(drawing.Script())(L"ModelStates").Result(), E_FAIL);
}

}  // namespace

namespace {

// A row is named by its state's name: its path and its key hold that text, which finds the row
// again after edits of the model and their undo, and nothing while no state bears it.
TEST_F(ModelStatesTest, ARowsKeyIsItsStatesNameAndFindsItAgain) {
  const Late state = AddLongState();
  const Late row = Table()(L"Rows")(L"Item", L"Long");
  FBxPathedObject path;
  ASSERT_OK(As<_IKxObjectSupport>(row.Object())->GetPathedObject(&path));
  const FBxStrIDObject* named = path.Object()->FBxStrIDObj();
  ASSERT_TRUE(named);
  EXPECT_EQ(named->ID(), L"Long");
  EXPECT_EQ(named->Type(), kModelStateTableRowObject);
  EXPECT_OK(row(L"CompanionObject").Result());
  const std::vector<BYTE> key = KeyOf(row.Object());
  EXPECT_TRUE(KeyFindsObject(part_, key, row));

  ASSERT_OK(row(L"Item", LONG{2}).Put(L"Value", L"30 mm"));
  ASSERT_OK(state(L"Activate").Result());
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_TRUE(KeyFindsObject(part_, key, row));

  // Column 1 holds the names, so this renames the state and with it the row's key. The old key
  // then finds nothing, while the row object held here stays valid and gives a new key that finds
  // it.
  ASSERT_OK(row(L"Item", LONG{1}).Put(L"Value", L"Longer"));
  EXPECT_FALSE(part_.Bind(key));
  EXPECT_TRUE(KeyFindsObject(part_, KeyOf(row.Object()), row));
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_TRUE(KeyFindsObject(part_, key, row));
  ASSERT_OK(state(L"Delete").Result());
  EXPECT_FALSE(part_.Bind(key));
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_TRUE(KeyFindsObject(part_, key, row));

  // The key names a row of its own document only.
  const TestDocument other = NewPart();
  EXPECT_FALSE(other.Bind(key));
}

}  // namespace

namespace {

// A state is named by the id of its representation: its path and its key hold that id, which
// leads back to the state after a rename, an activation and the undo of its deletion, and to
// nothing while the document has no such state, nor in another document.
TEST_F(ModelStatesTest, AStatesPathAndKeyAreItsIdAndFindItAgain) {
  const Late state = AddLongState();
  UFKxFactoryRow* row = nullptr;
  // The id is read from the model's own row, so that the path is checked against a source other
  // than the script object.
  ASSERT_OK(part_.Factory()->GetLODRowOfModelState(state.As<IUnknown>(), &row));
  FBxPathedObject path;
  ASSERT_OK(As<_IKxObjectSupport>(state.Object())->GetPathedObject(&path));
  const FBxIntIDObject* numbered = path.Object()->FBxIntIDObj();
  ASSERT_TRUE(numbered);
  EXPECT_EQ(numbered->ID(), row->GetLODRepID());
  EXPECT_NE(numbered->ID(), kMasterRepID);
  EXPECT_EQ(numbered->Type(), kModelStateObject);
  CComPtr<ModelState> found;
  ASSERT_OK(part_.Factory()->GetObjectFromPathedObject(path, KX_IID_AND_OUT(&found)));
  EXPECT_EQ(CComQIPtr<IUnknown>(found), state.As<IUnknown>());
  EXPECT_OK(state(L"CompanionObject").Result());
  EXPECT_EQ(state(L"CompanionObject").Object(), state(L"CompanionObject").Object());

  const Late master = States()(L"Item", LONG{1});
  const std::vector<BYTE> key = KeyOf(state.Object());
  EXPECT_TRUE(KeyFindsObject(part_, key, state));
  EXPECT_TRUE(KeyFindsObject(part_, KeyOf(master.Object()), master));
  // The master has a key like any other state, and the two must differ, or a stored key could lead
  // to the wrong state.
  EXPECT_NE(KeyOf(master.Object()), key);

  ASSERT_OK(state.Put(L"Name", L"Longer"));
  ASSERT_OK(state(L"Activate").Result());
  // Unlike a row's key, which holds the name, this one is the same bytes after the rename.
  EXPECT_EQ(KeyOf(state.Object()), key);
  EXPECT_TRUE(KeyFindsObject(part_, key, state));
  // Two undos take back the activation and then the rename, which gives Long its old name again.
  ASSERT_OK(Part()(L"Undo").Result());
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(state(L"Name").Text(), L"Long");
  EXPECT_TRUE(KeyFindsObject(part_, key, state));

  ASSERT_OK(state(L"Delete").Result());
  EXPECT_FALSE(part_.Bind(key));
  EXPECT_HR(part_.Factory()->GetObjectFromPathedObject(path, KX_IID_AND_OUT(&found)), E_FAIL);
  // A deleted state gives no key at all, though its object is still held; a key handed out earlier
  // merely finds nothing until the deletion is undone.
  KxOwnedKey none;
  EXPECT_HR(As<IKxReferenceKey>(state.Object())->get_Key(0, none.SizeOut(), none.BytesOut()),
            E_FAIL);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_TRUE(KeyFindsObject(part_, key, state));

  // The model's own record of a state names none.
  EXPECT_HR(part_.Factory()->GetObjectFromPathedObject(FBxPathedObject(FBxIDedObject(row)),
                                                       KX_IID_AND_OUT(&found)),
            E_FAIL);
  const TestDocument other = NewPart();
  EXPECT_FALSE(other.Bind(key));
  // The code tells the two misses apart: a path of this document whose state is gone gives E_FAIL,
  // and a path that belongs to another document gives E_INVALIDARG.
  EXPECT_HR(other.Factory()->GetObjectFromPathedObject(path, KX_IID_AND_OUT(&found)), E_INVALIDARG);
}

}  // namespace
