#include <cmath>
#include <cstddef>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "components/derived_part_test.h"

namespace {

constexpr wchar_t kFollow[] = L"Update Derived Part";

// The source holds a parameter "W" of 6 mm, which the part derives as a copy, beside a parameter
// "Own" of 1 mm of its own.
class DerivedUndoTest : public DerivedPartTest {
 protected:
  DerivedUndoTest() { EXPECT_OK(component_.Result()); }

  static Late Parameters(const TestDocument& document) {
    return Late(document.Script())(L"Parameters")(L"UserParameters");
  }
  static void Write(const TestDocument& document, const wchar_t* name, int millimetres) {
    ASSERT_OK(Parameters(document)(L"Item", name)
                  .Put(L"Expression", (std::to_wstring(millimetres) + L" mm").c_str()));
  }
  static int Read(const TestDocument& document, const wchar_t* name) {
    const double centimetres =
        Late(document.Script())(L"Parameters")(L"Item", name)(L"Value").Number();
    return static_cast<int>(std::lround(centimetres * 10));
  }
  static void Undo(const TestDocument& document) { ASSERT_OK(document->Undo()); }
  static void Redo(const TestDocument& document) { ASSERT_OK(document->Redo()); }
  LONG Health() const { return component_(L"HealthStatus").Integer(); }
  std::size_t Steps() const { return part_.Database().UndoCount(); }

  const Late component_ = [this] {
    EXPECT_OK(Parameters(source_)(L"AddByExpression", L"W", L"6 mm", L"mm").Result());
    EXPECT_OK(Parameters(part_)(L"AddByExpression", L"Own", L"1 mm", L"mm").Result());
    return Components()(L"Add", Components()(L"CreateDefinition", L"source"));
  }();
};

// Only the follow that answered the step that the source undoes is taken back; a follow that the
// part made since for another of its steps stays, and the component with it.
TEST_F(DerivedUndoTest, TheSourcesUndoTakesBackOnlyTheFollowThatAnsweredThatStep) {
  const std::size_t added = Steps();
  Write(source_, L"W", 1);
  EXPECT_EQ(Read(part_, L"W"), 1);
  EXPECT_EQ(part_.Database().UndoName(), kFollow);
  // A step of the source that moves no copy is no step of the part.
  ASSERT_OK(Late(source_.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
  EXPECT_EQ(Steps(), added + 1);
  Undo(part_);
  EXPECT_EQ(Read(part_, L"W"), 6);
  EXPECT_EQ(Health(), kOutOfDateHealth);
  // The source given the value that it holds changes nothing, and the copies stay behind.
  const std::size_t sourceSteps = source_.Database().UndoCount();
  Write(source_, L"W", 1);
  EXPECT_EQ(source_.Database().UndoCount(), sourceSteps);
  EXPECT_EQ(Steps(), added);
  EXPECT_EQ(part_.Database().RedoCount(), 1u);
  EXPECT_EQ(Health(), kOutOfDateHealth);

  Undo(source_);
  EXPECT_EQ(Read(part_, L"W"), 1);
  EXPECT_EQ(Health(), kUpToDateHealth);
  Undo(source_);
  EXPECT_EQ(Read(part_, L"W"), 6);
  EXPECT_EQ(Health(), kUpToDateHealth);
  EXPECT_EQ(Steps(), added + 2);
  // The part's undo takes back its last follow, and its component stays.
  Undo(part_);
  EXPECT_EQ(Read(part_, L"W"), 1);
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
  EXPECT_EQ(Health(), kOutOfDateHealth);
}

// A follow made for the source's redo is the one that the source's next undo takes back.
TEST_F(DerivedUndoTest, AFollowMadeForTheSourcesRedoGoesWithItsNextUndo) {
  const std::size_t added = Steps();
  Write(source_, L"W", 1);
  Undo(source_);
  EXPECT_EQ(Steps(), added);
  EXPECT_EQ(part_.Database().RedoCount(), 1u);
  Write(part_, L"Own", 2);
  Redo(source_);
  EXPECT_EQ(Read(part_, L"W"), 1);
  EXPECT_EQ(Steps(), added + 2);

  Undo(source_);
  EXPECT_EQ(Read(part_, L"W"), 6);
  EXPECT_EQ(Health(), kUpToDateHealth);
  EXPECT_EQ(Steps(), added + 1);
  // The part's own edit is its last step again.
  Undo(part_);
  EXPECT_EQ(Read(part_, L"Own"), 1);
  EXPECT_EQ(Read(part_, L"W"), 6);
  EXPECT_EQ(Health(), kUpToDateHealth);
}

// Both documents undone back to where they stood when the component was added, the copies are
// as the source is, and read so.
TEST_F(DerivedUndoTest, BothDocumentsBackWhereTheComponentWasAddedReadUpToDate) {
  const std::size_t added = Steps();
  Write(source_, L"W", 1);
  Write(part_, L"Own", 2);
  Undo(source_);
  EXPECT_EQ(Steps(), added + 3);
  Undo(part_);
  EXPECT_EQ(Read(part_, L"W"), 1);
  EXPECT_EQ(Health(), kOutOfDateHealth);
  Undo(part_);
  Undo(part_);
  EXPECT_EQ(Steps(), added);
  EXPECT_EQ(Read(part_, L"W"), 6);
  EXPECT_EQ(Health(), kUpToDateHealth);
}

// A shadow of both documents: the source's steps, the part's own and its follows, and which
// follow answered which step of the source. Each value is in millimetres.
class DerivedUndoShadow {
 public:
  struct SourceStep {
    int id;
    int before;
    int after;
  };
  struct TargetStep {
    int id;
    bool follow;
    int before;  // Of the copy for a follow, of "Own" otherwise.
    int after;
  };

  int w = 6;
  int copy = 6;
  int own = 1;
  std::vector<SourceStep> sourceDone, sourceUndone;
  std::vector<TargetStep> targetDone, targetUndone;

  void WriteSource(int value) {
    if (value == w)
      return;
    sourceDone.push_back({++ids_, w, value});
    sourceUndone.clear();
    w = value;
    if (FollowMade())
      answers_.insert({targetDone.back().id, sourceDone.back().id});
  }
  void UndoSource() {
    const SourceStep step = sourceDone.back();
    sourceDone.pop_back();
    sourceUndone.push_back(step);
    w = step.before;
    if (Answers(targetDone, step))
      MoveTop(targetDone, targetUndone, false);
    FollowMade();
  }
  void RedoSource() {
    const SourceStep step = sourceUndone.back();
    sourceUndone.pop_back();
    sourceDone.push_back(step);
    w = step.after;
    if (Answers(targetUndone, step))
      MoveTop(targetUndone, targetDone, true);
    if (FollowMade())
      answers_.insert({targetDone.back().id, step.id});
  }
  void WriteOwn(int value) {
    if (value == own)
      return;
    targetDone.push_back({++ids_, false, own, value});
    targetUndone.clear();
    own = value;
  }
  void UndoTarget() { MoveTop(targetDone, targetUndone, false); }
  void RedoTarget() { MoveTop(targetUndone, targetDone, true); }

  // Names the states that the two histories have reached.
  std::pair<int, int> States() const {
    return {sourceDone.empty() ? 0 : sourceDone.back().id,
            targetDone.empty() ? 0 : targetDone.back().id};
  }

 private:
  bool Answers(const std::vector<TargetStep>& steps, const SourceStep& step) const {
    return !steps.empty() && steps.back().follow && answers_.contains({steps.back().id, step.id});
  }
  void MoveTop(std::vector<TargetStep>& from, std::vector<TargetStep>& to, bool forward) {
    const TargetStep step = from.back();
    from.pop_back();
    to.push_back(step);
    (step.follow ? copy : own) = forward ? step.after : step.before;
  }
  // The copy brought up to the source, in a step of its own where it differs.
  bool FollowMade() {
    if (copy == w)
      return false;
    targetDone.push_back({++ids_, true, copy, w});
    targetUndone.clear();
    copy = w;
    return true;
  }

  int ids_ = 0;
  std::set<std::pair<int, int>> answers_;
};

// Random edits, undo and redo of either document, writes of the values they hold among them, each
// held against the shadow: the values, both histories, and the component's health, which is up
// to date after every change of the source, out of date where the copy differs, and as it was
// whenever both documents come back to states where it was up to date.
class DerivedUndoWalkTest : public DerivedUndoTest, public testing::WithParamInterface<unsigned> {};

TEST_P(DerivedUndoWalkTest, RandomEditsUndoAndRedoOfBothDocumentsKeepToTheShadow) {
  constexpr int kMoves = 300;
  const std::size_t sourceBase = source_.Database().UndoCount();
  const std::size_t targetBase = Steps();
  std::mt19937 random(GetParam());
  DerivedUndoShadow shadow;
  std::set<std::pair<int, int>> upToDate{shadow.States()};
  for (int move = 0; move < kMoves && !HasFailure(); ++move) {
    const int kind = std::uniform_int_distribution<int>(0, 6)(random);
    const int value = std::uniform_int_distribution<int>(1, 4)(random);
    const LONG before = Health();
    std::wstring step;
    std::optional<LONG> expected;
    if (kind == 0 || (kind == 1 && shadow.sourceDone.empty())) {
      // Half of the writes give the source the value that it holds.
      const int written = value % 2 == 0 ? shadow.w : value;
      step = L"W = " + std::to_wstring(written);
      expected = written == shadow.w ? before : kUpToDateHealth;
      Write(source_, L"W", written);
      shadow.WriteSource(written);
    } else if (kind == 1) {
      step = L"source undo";
      expected = kUpToDateHealth;
      Undo(source_);
      shadow.UndoSource();
    } else if (kind == 2 && !shadow.sourceUndone.empty()) {
      step = L"source redo";
      expected = kUpToDateHealth;
      Redo(source_);
      shadow.RedoSource();
    } else if (kind <= 3) {
      const int written = value % 2 == 0 ? shadow.own : value;
      step = L"Own = " + std::to_wstring(written);
      expected = before;
      Write(part_, L"Own", written);
      shadow.WriteOwn(written);
    } else if (kind <= 5 && !shadow.targetDone.empty()) {
      step = L"part undo";
      if (!shadow.targetDone.back().follow)
        expected = before;
      Undo(part_);
      shadow.UndoTarget();
    } else if (!shadow.targetUndone.empty()) {
      step = L"part redo";
      if (!shadow.targetUndone.back().follow)
        expected = before;
      Redo(part_);
      shadow.RedoTarget();
    } else {
      continue;
    }
    SCOPED_TRACE(L"move " + std::to_wstring(move) + L": " + step);
    EXPECT_EQ(Read(source_, L"W"), shadow.w);
    EXPECT_EQ(Read(part_, L"W"), shadow.copy);
    EXPECT_EQ(Read(part_, L"Own"), shadow.own);
    EXPECT_EQ(source_.Database().UndoCount(), sourceBase + shadow.sourceDone.size());
    EXPECT_EQ(source_.Database().RedoCount(), shadow.sourceUndone.size());
    EXPECT_EQ(Steps(), targetBase + shadow.targetDone.size());
    EXPECT_EQ(part_.Database().RedoCount(), shadow.targetUndone.size());
    if (!shadow.targetDone.empty()) {
      EXPECT_EQ(part_.Database().UndoName() == kFollow, shadow.targetDone.back().follow);
    }
    const LONG health = Health();
    if (shadow.copy != shadow.w)
      expected = kOutOfDateHealth;
    else if (upToDate.contains(shadow.States()))
      expected = kUpToDateHealth;
    if (expected) {
      EXPECT_EQ(health, *expected);
    }
    if (health == kUpToDateHealth)
      upToDate.insert(shadow.States());
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DerivedUndoWalkTest, testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
