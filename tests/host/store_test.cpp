#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "apikit/call_boundary.h"
#include "objstore/database.h"
#include "objstore/exception.h"
#include "objstore/field.h"
#include "objstore/list.h"
#include "objstore/map.h"
#include "objstore/object_list.h"
#include "support/host_test.h"

namespace {

using testing::ElementsAre;

// Has one of each kind of field.
class Ledger : public RSeIDed {
  RSE_OBJECT(Ledger, RSeIDed);

  RSeField<int> number{this};
  RSeList<int> list{this};
  RSeMap<int, int> map{this};
  RSeObjectList<Ledger> others{this};
  RSeObjectList<Ledger> readers{this, RSeStamping::kLeavesStamp};
};

RSE_DEFINE_OBJECT(Ledger);

// A value whose copies fail while `failing` is set, as they would when memory runs out.
struct Fragile {
  static inline bool failing = false;

  explicit Fragile(int number) : value(number) {}
  Fragile(const Fragile& other) : value(other.value) {
    if (failing)
      throw std::bad_alloc();
  }
  Fragile(Fragile&& other) : Fragile(static_cast<const Fragile&>(other)) {}
  Fragile& operator=(const Fragile& other) {
    if (failing)
      throw std::bad_alloc();
    value = other.value;
    return *this;
  }
  Fragile& operator=(Fragile&& other) { return *this = static_cast<const Fragile&>(other); }

  int value;
};

class FragileMap : public RSeIDed {
  RSE_OBJECT(FragileMap, RSeIDed);

  RSeMap<int, Fragile> map{this};
};

RSE_DEFINE_OBJECT(FragileMap);

class StoreTest : public LeakCheckedTest {
 protected:
  Ledger* NewLedger() {
    Ledger* ledger = nullptr;
    EXPECT_OK(database_->Transact(L"Create", [&] { ledger = database_->Create<Ledger>(); }));
    return ledger;
  }

  std::unique_ptr<RSeDatabase> database_ = std::make_unique<RSeDatabase>();
  Ledger* const ledger_ = NewLedger();
};

TEST_F(StoreTest, UndoAndRedoRestoreEveryKindOfField) {
  const auto state = [&] {
    return std::tuple(*ledger_->number, ledger_->list.Items(),
                      std::map(ledger_->map.begin(), ledger_->map.end()));
  };
  ASSERT_OK(ledger_->Transact(L"Fill", [&] {
    ledger_->list.Assign({1, 2, 3});
    ledger_->map.Set(1, 10);
    ledger_->map.Set(2, 20);
  }));
  const auto before = state();
  ASSERT_OK(ledger_->Transact(L"Change", [&] {
    ledger_->number.Set(4);
    ledger_->number.Set(5);
    ledger_->list.Remove(1);
    ledger_->list.Insert(1, 7);
    ledger_->list.SetAt(0, 9);
    ledger_->map.Erase(1);
    ledger_->map.Set(2, 21);
  }));
  const auto after = state();
  EXPECT_THAT(ledger_->list.Items(), ElementsAre(9, 7, 3));
  EXPECT_EQ(database_->UndoName(), L"Change");

  for (int round = 0; round < 2; ++round) {
    ASSERT_OK(database_->Undo());
    EXPECT_EQ(state(), before);
    ASSERT_OK(database_->Redo());
    EXPECT_EQ(state(), after);
  }
  const auto redoNames = [&] {
    std::vector<std::wstring> names;
    for (std::size_t index = 0; index < database_->RedoCount(); ++index)
      names.emplace_back(database_->RedoName(index));
    return names;
  };
  ASSERT_OK(database_->Undo());
  ASSERT_OK(database_->Undo());
  EXPECT_THAT(redoNames(), ElementsAre(L"Fill", L"Change"));
  EXPECT_EQ(database_->RedoName(2), L"");
  ASSERT_OK(database_->Redo());
  EXPECT_THAT(redoNames(), ElementsAre(L"Change"));
  NewLedger();
  EXPECT_THAT(redoNames(), ElementsAre());
  EXPECT_HR(database_->Redo(), S_FALSE);
}

TEST_F(StoreTest, AFailedTransactionLeavesNothingBehind) {
  RSeRef<Ledger> made;
  const auto failBy = [&](auto ending) {
    return ledger_->Transact(L"Fail", [&]() -> HRESULT {
      ledger_->number.Set(1);
      made = database_->Create<Ledger>();
      return ending();
    });
  };
  EXPECT_HR(failBy([] { return E_ACCESSDENIED; }), E_ACCESSDENIED);
  EXPECT_HR(failBy([]() -> HRESULT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
  EXPECT_HR(failBy([]() -> HRESULT { throw std::runtime_error("broken"); }), E_FAIL);

  RSe::RefuseEdits(true);
  EXPECT_HR(failBy([] { return S_OK; }), E_FAIL);
  RSe::RefuseEdits(false);
  EXPECT_THROW(ledger_->number.Set(1), RSeException);

  EXPECT_EQ(*ledger_->number, 0);
  EXPECT_TRUE(made.IsDeleted());
  EXPECT_EQ(database_->UndoName(), L"Create");
}

// Taking a map's change back needs no memory, so a rollback, an undo or a redo cannot stop half-way
// and lose the entry that it was putting back.
TEST_F(StoreTest, AMapChangeIsTakenBackWhateverMemoryIsLeft) {
  FragileMap* fragile = nullptr;
  ASSERT_OK(database_->Transact(L"Fill", [&] {
    fragile = database_->Create<FragileMap>();
    fragile->map.Set(1, Fragile(10));
  }));
  const auto valueAt = [&](int key) {
    const Fragile* found = fragile->map.Find(key);
    return found ? found->value : -1;
  };
  const auto starved = [&](auto step) {
    Fragile::failing = true;
    const HRESULT result = step();
    Fragile::failing = false;
    return result;
  };

  const HRESULT failed = database_->Transact(L"Fail", [&]() -> HRESULT {
    fragile->map.Set(1, Fragile(20));
    fragile->map.Erase(1);
    fragile->map.Set(2, Fragile(30));
    Fragile::failing = true;
    return E_FAIL;
  });
  Fragile::failing = false;
  EXPECT_HR(failed, E_FAIL);
  EXPECT_FALSE(database_->InTransaction());
  EXPECT_EQ(valueAt(1), 10);
  EXPECT_EQ(valueAt(2), -1);

  ASSERT_OK(database_->Transact(L"Change", [&] {
    fragile->map.Set(1, Fragile(20));
    fragile->map.Set(2, Fragile(30));
  }));
  EXPECT_OK(starved([&] { return database_->Undo(); }));
  EXPECT_EQ(valueAt(1), 10);
  EXPECT_EQ(valueAt(2), -1);
  EXPECT_OK(starved([&] { return database_->Redo(); }));
  EXPECT_EQ(valueAt(1), 20);
  EXPECT_EQ(valueAt(2), 30);
}

TEST_F(StoreTest, AnInnerTransactionRollsBackAloneAndUndoesWithTheOuter) {
  RSeRef<Ledger> made;
  ASSERT_OK(database_->Begin(L"Outer"));
  made = database_->Create<Ledger>();
  made->list.Append(1);
  EXPECT_HR(made->Transact(L"Inner",
                           [&] {
                             made->list.Append(2);
                             return E_FAIL;
                           }),
            E_FAIL);
  ASSERT_OK(made->Transact(L"Inner", [&] { made->list.Append(3); }));
  made->list.Insert(0, 4);
  EXPECT_HR(database_->Undo(), E_FAIL);
  ASSERT_OK(database_->Commit());

  ASSERT_OK(database_->Undo());
  EXPECT_FALSE(made);
  ASSERT_OK(database_->Redo());
  EXPECT_THAT(made->list.Items(), ElementsAre(4, 1, 3));
}

TEST_F(StoreTest, TheTransactionIdMovesWithCommittedStepsUndoAndRedoOnly) {
  std::uint64_t id = database_->TransactionId();
  const auto moved = [&] { return std::exchange(id, database_->TransactionId()) != id; };

  ASSERT_OK(database_->Begin(L"Outer"));
  ledger_->number.Set(1);
  ASSERT_OK(ledger_->Transact(L"Inner", [&] { ledger_->number.Set(2); }));
  EXPECT_FALSE(moved());
  ASSERT_OK(database_->Commit());
  EXPECT_TRUE(moved());

  EXPECT_HR(database_->Transact(L"Refused",
                                [&] {
                                  ledger_->number.Set(3);
                                  return E_FAIL;
                                }),
            E_FAIL);
  ASSERT_OK(database_->Transact(L"Nothing", [] {}));
  EXPECT_FALSE(moved());

  ASSERT_OK(database_->Undo());
  EXPECT_TRUE(moved());
  ASSERT_OK(database_->Redo());
  EXPECT_TRUE(moved());
  EXPECT_EQ(database_->Undo(), S_OK);
  EXPECT_EQ(database_->Undo(), S_OK);
  EXPECT_TRUE(moved());
  EXPECT_EQ(database_->Undo(), S_FALSE);
  EXPECT_FALSE(moved());
}

// A state's serial comes back with undo and redo, is known within the transaction that reaches
// it, and never comes back once its step is given up; the change count stays for what changes
// nothing, and moves with undo and redo.
TEST_F(StoreTest, StatesAreNamedByTheirSerialsAndChangesCounted) {
  const std::uint64_t first = database_->StateSerial();
  std::uint64_t within = 0;
  ASSERT_OK(ledger_->Transact(L"One", [&] {
    EXPECT_EQ(database_->StateSerial(), first);
    ledger_->number.Set(1);
    within = database_->StateSerial();
  }));
  const std::uint64_t one = database_->StateSerial();
  EXPECT_EQ(one, within);
  EXPECT_NE(one, first);

  std::uint64_t changes = database_->ChangeCount();
  ASSERT_OK(ledger_->Transact(L"Same", [&] { ledger_->number.Set(1); }));
  EXPECT_EQ(database_->ChangeCount(), changes);
  EXPECT_EQ(database_->StateSerial(), one);

  ASSERT_OK(database_->Undo());
  EXPECT_EQ(database_->StateSerial(), first);
  EXPECT_EQ(database_->RedoSerial(), one);
  EXPECT_GT(database_->ChangeCount(), changes);
  changes = database_->ChangeCount();
  ASSERT_OK(database_->Redo());
  EXPECT_EQ(database_->StateSerial(), one);
  EXPECT_EQ(database_->RedoSerial(), 0u);
  EXPECT_GT(database_->ChangeCount(), changes);

  // Another step in place of one undone reaches a state of its own.
  ASSERT_OK(database_->Undo());
  ASSERT_OK(ledger_->Transact(L"Two", [&] { ledger_->number.Set(2); }));
  const std::uint64_t two = database_->StateSerial();
  EXPECT_NE(two, one);
  EXPECT_NE(two, first);
  ASSERT_OK(database_->Undo());
  EXPECT_EQ(database_->StateSerial(), first);
  EXPECT_EQ(database_->RedoSerial(), two);
}

// A change stamps what it changes above every stamp before it, but for a list that leaves the
// stamp; the store counts each time it plays changes back, which stamps nothing.
TEST_F(StoreTest, ChangesAreStampedAndPlaybacksCounted) {
  Ledger* const other = NewLedger();
  std::uint64_t playbacks = database_->PlaybackCount();
  const auto played = [&] {
    return std::exchange(playbacks, database_->PlaybackCount()) != playbacks;
  };
  const auto stampedBy = [&](Ledger* ledger, const std::function<void()>& edit) {
    const std::uint64_t before = database_->LastStamp();
    const std::uint64_t otherStamp = other->ChangeStamp();
    EXPECT_OK(database_->Transact(L"Edit", [&] { edit(); }));
    EXPECT_EQ(other->ChangeStamp(), otherStamp);
    return ledger->ChangeStamp() > before;
  };
  EXPECT_GT(other->ChangeStamp(), ledger_->ChangeStamp());
  EXPECT_TRUE(stampedBy(ledger_, [&] { ledger_->number.Set(1); }));
  EXPECT_TRUE(stampedBy(ledger_, [&] { ledger_->others.Append(other); }));
  EXPECT_FALSE(stampedBy(ledger_, [&] { ledger_->readers.Append(other); }));
  EXPECT_FALSE(played());

  const std::uint64_t stamp = ledger_->ChangeStamp();
  EXPECT_HR(database_->Transact(L"Refused",
                                [&] {
                                  ledger_->number.Set(2);
                                  return E_FAIL;
                                }),
            E_FAIL);
  EXPECT_TRUE(played());
  EXPECT_GT(ledger_->ChangeStamp(), stamp);
  EXPECT_HR(database_->Transact(L"Refused", [] { return E_FAIL; }), E_FAIL);
  EXPECT_FALSE(played());
  // Undo and redo stamp what they change back, and only that, in the order that they change it,
  // so what follows the stamps follows them.
  const std::uint64_t unstamped = database_->UnstampedPlaybackCount();
  const auto stampedByPlayback = [&](HRESULT (RSeDatabase::*replay)()) {
    const std::uint64_t before = database_->LastStamp();
    const std::uint64_t otherStamp = other->ChangeStamp();
    EXPECT_OK(((*database_).*replay)());
    EXPECT_EQ(other->ChangeStamp(), otherStamp);
    std::span<const RSeIDed* const> objects;
    EXPECT_TRUE(database_->StampedSince(before, objects));
    return std::vector(objects.begin(), objects.end());
  };
  ASSERT_OK(database_->Transact(L"Edit", [&] { ledger_->number.Set(4); }));
  EXPECT_FALSE(played());
  EXPECT_THAT(stampedByPlayback(&RSeDatabase::Undo), ElementsAre(ledger_));
  EXPECT_TRUE(played());
  // The list of readers leaves its owner's stamp.
  EXPECT_THAT(stampedByPlayback(&RSeDatabase::Undo), testing::IsEmpty());
  EXPECT_THAT(stampedByPlayback(&RSeDatabase::Redo), testing::IsEmpty());
  EXPECT_THAT(stampedByPlayback(&RSeDatabase::Redo), ElementsAre(ledger_));
  EXPECT_TRUE(played());
  EXPECT_EQ(database_->UnstampedPlaybackCount(), unstamped);
  database_->Close();
  EXPECT_TRUE(played());
  EXPECT_NE(database_->UnstampedPlaybackCount(), unstamped);
}

TEST_F(StoreTest, TheObjectsStampedSinceAStampAreListedInTheOrderOfTheirStamps) {
  Ledger* const other = NewLedger();
  const auto stampedSince = [&](std::uint64_t stamp) {
    std::span<const RSeIDed* const> objects;
    EXPECT_TRUE(database_->StampedSince(stamp, objects));
    return std::vector(objects.begin(), objects.end());
  };
  const std::uint64_t before = database_->LastStamp();
  ASSERT_OK(database_->Transact(L"Edit", [&] {
    ledger_->number.Set(1);
    other->list.Append(2);
    ledger_->readers.Append(other);
    ledger_->others.Append(other);
  }));
  EXPECT_THAT(stampedSince(before), ElementsAre(ledger_, other, ledger_));
  EXPECT_THAT(stampedSince(database_->LastStamp()), testing::IsEmpty());

  // Only the latest stamps are kept: a stamp from before many more is not answered.
  ASSERT_OK(database_->Transact(L"Many", [&] {
    for (int number = 0; number < 40'000; ++number) {
      other->number.Set(number);
    }
  }));
  std::span<const RSeIDed* const> objects;
  EXPECT_FALSE(database_->StampedSince(before, objects));
  // One that is still kept after the oldest were let go is answered whole, in order.
  const std::uint64_t recent = database_->LastStamp();
  const std::uint64_t kept = recent - 8'000;
  ASSERT_OK(database_->Transact(L"Edit", [&] { ledger_->number.Set(3); }));
  EXPECT_THAT(stampedSince(recent), ElementsAre(ledger_));
  const std::vector<const RSeIDed*> since = stampedSince(kept);
  ASSERT_EQ(since.size(), 8'001);
  EXPECT_EQ(std::ranges::count(since, other), 8'000);
  EXPECT_EQ(since.back(), ledger_);
}

// Each database whose revision moved after a moment is listed once for each run of its changes
// that no later moment divides, undo and close included; a moment from before many more runs is not
// answered.
TEST_F(StoreTest, TheDatabasesRevisedSinceAMomentAreListedInTheOrderOfTheirChanges) {
  RSeDatabase other;
  Ledger* copy = nullptr;
  ASSERT_OK(other.Transact(L"Create", [&] { copy = other.Create<Ledger>(); }));
  const auto revisedSince = [&](std::uint64_t moment) {
    std::span<const RSeObjID> databases;
    EXPECT_TRUE(RSeDatabase::RevisedSince(moment, databases));
    return std::vector(databases.begin(), databases.end());
  };
  const RSeObjID mine = database_->DatabaseID();
  const RSeObjID others = other.DatabaseID();
  const std::uint64_t before = RSeDatabase::RevisionMoment();
  EXPECT_THAT(revisedSince(before), testing::IsEmpty());
  ASSERT_OK(database_->Transact(L"Edit", [&] {
    ledger_->number.Set(1);
    ledger_->list.Append(2);
  }));
  ASSERT_OK(other.Transact(L"Edit", [&] { copy->number.Set(1); }));
  ASSERT_OK(database_->Undo());
  EXPECT_THAT(revisedSince(before), ElementsAre(mine, others, mine));
  const std::uint64_t divided = RSeDatabase::RevisionMoment();
  ASSERT_OK(database_->Redo());
  other.Close();
  EXPECT_THAT(revisedSince(divided), ElementsAre(mine, others));
  EXPECT_THAT(revisedSince(before), ElementsAre(mine, others, mine, mine, others));

  for (int number = 0; number < 40'000; ++number) {
    RSeDatabase::RevisionMoment();
    ASSERT_OK(database_->Transact(L"Edit", [&] { ledger_->number.Set(number); }));
  }
  std::span<const RSeObjID> databases;
  EXPECT_FALSE(RSeDatabase::RevisedSince(before, databases));
  EXPECT_THAT(revisedSince(RSeDatabase::RevisionMoment()), testing::IsEmpty());
}

// What hears of an undo or redo within a client's call and cannot follow it in another database
// fails the call: the step is taken back with the other's edits, and both are as they were.
TEST_F(StoreTest, AnUndoOrRedoGoesWithTheCallThatFails) {
  RSeDatabase other;
  Ledger* copy = nullptr;
  ASSERT_OK(other.Transact(L"Create", [&] { copy = other.Create<Ledger>(); }));
  // Copies the ledger's number into the other database, and fails the call while `failing` is
  // set, as memory that runs out would.
  struct Follower : RSeTxdSubjNonTxdObserver {
    Follower(Ledger& subject, Ledger& copy)
        : RSeTxdSubjNonTxdObserver(subject), subject(subject), copy(copy) {}
    void OnChanged() noexcept override {
      if (*copy.number == *subject.number)
        return;
      EXPECT_OK(copy.Transact(L"Follow", [&] { copy.number.Set(*subject.number); }));
      if (failing)
        RSeDatabase::FailCall(E_OUTOFMEMORY);
    }
    Ledger& subject;
    Ledger& copy;
    bool failing = false;
  } follower(*ledger_, *copy);
  ASSERT_OK(ledger_->Transact(L"Change", [&] { ledger_->number.Set(1); }));
  EXPECT_EQ(*copy->number, 1);
  const auto inCall = [](auto step) {
    RSeDatabase::EnterCall();
    return RSeDatabase::LeaveCall(step());
  };
  const auto state = [&] {
    return std::tuple(*ledger_->number, database_->UndoCount(), database_->RedoCount(),
                      database_->TransactionId(), *copy->number, other.UndoCount());
  };

  follower.failing = true;
  auto before = state();
  EXPECT_HR(inCall([&] { return database_->Undo(); }), E_OUTOFMEMORY);
  EXPECT_EQ(state(), before);

  follower.failing = false;
  ASSERT_OK(inCall([&] { return database_->Undo(); }));
  EXPECT_EQ(*copy->number, 0);
  follower.failing = true;
  before = state();
  EXPECT_HR(inCall([&] { return database_->Redo(); }), E_OUTOFMEMORY);
  EXPECT_EQ(state(), before);
}

// A transaction whose every change puts back the value that it takes out leaves the document as it
// was, and is no step: the next undo takes back the edit before it. A value is the same only to its
// last bit.
TEST_F(StoreTest, WhatLeavesEveryValueAsItWasIsNoStep) {
  ASSERT_OK(ledger_->Transact(L"Fill", [&] {
    ledger_->number.Set(7);
    ledger_->list.Assign({1, 2});
  }));
  const std::size_t undos = database_->UndoCount();
  const std::uint64_t transaction = database_->TransactionId();
  ASSERT_OK(ledger_->Transact(L"Same", [&] {
    ledger_->number.Set(7);
    ledger_->list.Assign({1, 2});
    EXPECT_EQ(database_->PendingTransactionId(), transaction);
  }));
  EXPECT_EQ(database_->UndoCount(), undos);
  EXPECT_EQ(database_->TransactionId(), transaction);

  // A change and its reverse are two changes, and a step.
  ASSERT_OK(ledger_->Transact(L"There and back", [&] {
    ledger_->number.Set(8);
    ledger_->number.Set(7);
  }));
  EXPECT_EQ(database_->UndoCount(), undos + 1);
  ASSERT_OK(database_->Undo());

  RSeField<double> zero{ledger_, 0.0};
  ASSERT_OK(ledger_->Transact(L"Sign", [&] { zero.Set(-0.0); }));
  EXPECT_EQ(database_->UndoCount(), undos + 1);
  ASSERT_OK(database_->Undo());
  EXPECT_FALSE(std::signbit(*zero));
  ASSERT_OK(database_->Undo());
  EXPECT_EQ(*ledger_->number, 0);
}

// The calls inside a client's call that succeed leave what they edited to the outermost call,
// which alone ends it: taken back when it fails, one step when it succeeds.
TEST_F(StoreTest, TheOutermostCallEndsWhatTheCallsInsideItEdited) {
  const std::size_t undos = database_->UndoCount();
  const auto change = [&](int number) {
    KxEnterCall();
    EXPECT_OK(ledger_->Transact(L"Change", [&] { ledger_->number.Set(number); }));
    EXPECT_OK(KxLeaveCall(S_OK));
  };

  KxEnterCall();
  change(1);
  change(2);
  EXPECT_HR(KxLeaveCall(E_FAIL), E_FAIL);
  EXPECT_EQ(*ledger_->number, 0);
  EXPECT_EQ(database_->UndoCount(), undos);

  KxEnterCall();
  change(3);
  change(4);
  EXPECT_OK(KxLeaveCall(S_OK));
  EXPECT_EQ(*ledger_->number, 4);
  ASSERT_EQ(database_->UndoCount(), undos + 1);
  ASSERT_OK(database_->Undo());
  EXPECT_EQ(*ledger_->number, 0);
}

// Whatever a call inside a client's call did, in whichever database, and whatever an observer that
// heard of it did in a call of its own inside it, goes when the outermost call fails and stays as
// one step of each database when it succeeds; a failure heard of after the edit fails the call
// however its member ends.
TEST_F(StoreTest, WhatTheCallsInsideACallDidGoesOrStaysWithIt) {
  // Copies the number of what it watches into its copy, in a call of its own, while it follows.
  struct Copier : RSeTxdSubjNonTxdObserver {
    Copier(Ledger& subject, Ledger& copy)
        : RSeTxdSubjNonTxdObserver(subject), subject(subject), copy(copy) {}
    void OnChanged() noexcept override {
      if (!following || *copy.number == *subject.number)
        return;
      KxEnterCall();
      EXPECT_OK(KxLeaveCall(copy.Transact(L"Copy", [&] { copy.number.Set(*subject.number); })));
    }
    Ledger& subject;
    Ledger& copy;
    bool following = false;
  };
  struct Case {
    const char* what;
    std::function<HRESULT(Ledger& ledger, Ledger& copy)> nested;
    bool follows;
    // What the outermost call that succeeds returns, and then the numbers of the ledger and its
    // copy, and how many steps each database has to undo and to redo.
    HRESULT succeeded;
    std::tuple<int, int, std::size_t, std::size_t, std::size_t> after;
  };
  const auto change = [](Ledger& ledger, int number) {
    return ledger.Transact(L"Change", [&] { ledger.number.Set(number); });
  };
  const Case cases[] = {
      {"an edit in another database",
       [&](Ledger&, Ledger& copy) { return change(copy, 5); },
       false,
       S_OK,
       {1, 5, 2, 2, 0}},
      {"an undo",
       [](Ledger& ledger, Ledger&) { return ledger.Database()->Undo(); },
       false,
       S_OK,
       {0, 0, 1, 1, 1}},
      {"an edit that an observer follows",
       [&](Ledger& ledger, Ledger&) { return change(ledger, 2); },
       true,
       S_OK,
       {2, 2, 3, 2, 0}},
      {"an edit that fails the call after it",
       [&](Ledger& ledger, Ledger&) {
         EXPECT_OK(change(ledger, 3));
         RSeDatabase::FailCall(E_OUTOFMEMORY);
         return S_OK;
       },
       false,
       E_OUTOFMEMORY,
       {1, 0, 2, 1, 0}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    RSeDatabase mine;
    RSeDatabase other;
    Ledger* ledger = nullptr;
    Ledger* copy = nullptr;
    ASSERT_OK(mine.Transact(L"Create", [&] { ledger = mine.Create<Ledger>(); }));
    ASSERT_OK(other.Transact(L"Create", [&] { copy = other.Create<Ledger>(); }));
    ASSERT_OK(change(*ledger, 1));
    Copier copier(*ledger, *copy);
    copier.following = given.follows;
    const auto state = [&] {
      return std::tuple(*ledger->number, *copy->number, mine.UndoCount(), other.UndoCount(),
                        mine.RedoCount());
    };
    const auto call = [&](HRESULT ending) {
      KxEnterCall();
      KxEnterCall();
      EXPECT_OK(KxLeaveCall(given.nested(*ledger, *copy)));
      return KxLeaveCall(ending);
    };

    const auto before = state();
    EXPECT_HR(call(E_FAIL), E_FAIL);
    EXPECT_EQ(state(), before);
    EXPECT_HR(call(S_OK), given.succeeded);
    EXPECT_EQ(state(), given.after);
    // The call ended all that it held: what is edited outside a call is a step by itself.
    copier.following = false;
    ASSERT_OK(change(*ledger, 7));
    EXPECT_EQ(mine.UndoCount(), std::get<2>(given.after) + 1);
  }
}

// A database that a call edited, or undid a step of, may be closed or destroyed before the call
// ends, by the call or by what hears of its ending: the call ends what is left.
TEST_F(StoreTest, ADatabaseGoneDuringACallIsLeftOutOfItsEnding) {
  // Destroys the database when it hears that its watched ledger's edits were taken back.
  struct Destroyer : RSeTxnObserver {
    void OnTransaction(RSeDatabase& database, RSeTxnEvent event) noexcept override {
      if (&database == watched && event == RSeTxnEvent::kAborted)
        doomed.reset();
    }
    RSeDatabase* watched = nullptr;
    std::unique_ptr<RSeDatabase> doomed;
  };
  enum class Gone { kClosedInTheCall, kDestroyedInTheCall, kDestroyedAsTheCallEnds };
  for (const Gone gone :
       {Gone::kClosedInTheCall, Gone::kDestroyedInTheCall, Gone::kDestroyedAsTheCallEnds}) {
    for (const bool undoing : {false, true}) {
      for (const HRESULT ending : {E_FAIL, S_OK}) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(gone) << " " << undoing << " " << std::hex << ending);
        Destroyer destroyer;
        destroyer.doomed = std::make_unique<RSeDatabase>();
        RSeDatabase& doomed = *destroyer.doomed;
        Ledger* other = nullptr;
        ASSERT_OK(doomed.Transact(L"Create", [&] { other = doomed.Create<Ledger>(); }));
        const std::size_t undos = database_->UndoCount();

        KxEnterCall();
        ASSERT_OK(ledger_->Transact(L"Change", [&] { ledger_->number.Set(1); }));
        KxEnterCall();
        if (undoing) {
          EXPECT_OK(KxLeaveCall(doomed.Undo()));
        } else {
          EXPECT_OK(KxLeaveCall(other->Transact(L"Change", [&] { other->number.Set(2); })));
        }
        if (gone == Gone::kClosedInTheCall)
          doomed.Close();
        if (gone == Gone::kDestroyedInTheCall)
          destroyer.doomed.reset();
        if (gone == Gone::kDestroyedAsTheCallEnds)
          destroyer.watched = database_.get();
        EXPECT_HR(KxLeaveCall(ending), ending);

        EXPECT_EQ(*ledger_->number, SUCCEEDED(ending) ? 1 : 0);
        EXPECT_EQ(database_->UndoCount(), undos + (SUCCEEDED(ending) ? 1 : 0));
        if (SUCCEEDED(ending)) {
          ASSERT_OK(database_->Undo());
        }
      }
    }
  }
}

TEST_F(StoreTest, ReferencesKeepTheirIdentityAndOutliveTheDatabase) {
  const RSeFatTransactedRef first(ledger_);
  const RSeFatTransactedRef second(NewLedger());
  ASSERT_OK(ledger_->Transact(L"Erase", [&] { ledger_->Erase(); }));
  EXPECT_FALSE(first.HasTarget());
  EXPECT_EQ(database_->Find(first.ObjID()), nullptr);
  EXPECT_TRUE(RSeFatTransactedRef() < first && first < second);

  ASSERT_OK(database_->Undo());
  EXPECT_EQ(first.As<Ledger>(), ledger_);
  EXPECT_EQ(database_->Find(first.ObjID()), ledger_);
  EXPECT_EQ(RSeDatabase().Find(first.ObjID()), nullptr);

  database_.reset();
  EXPECT_TRUE(first.IsDeleted() && second.IsDeleted() && first < second);
}

TEST_F(StoreTest, ClosingWithinATransactionFailsIt) {
  EXPECT_HR(ledger_->Transact(L"Close", [&] { database_->Close(); }), E_FAIL);
  EXPECT_HR(database_->Begin(L"Later"), E_FAIL);
}

TEST_F(StoreTest, ALongObjectListAgreesWithAVector) {
  std::vector<Ledger*> expected;
  std::mt19937 random;
  RSeObjectList<Ledger>& list = ledger_->others;
  const auto expectAgreement = [&] {
    ASSERT_EQ(list.Items(), expected);
    for (std::size_t index = 0; index < expected.size(); ++index) {
      ASSERT_EQ(list.IndexOf(expected[index]), index);
    }
  };
  ASSERT_OK(ledger_->Transact(L"Fill", [&] {
    while (expected.size() < 2000) {
      const std::size_t index = random() % (expected.size() + 1);
      list.Insert(index, *expected.insert(expected.begin() + index, database_->Create<Ledger>()));
    }
  }));
  expectAgreement();

  // A walk reads by position, whatever blocks the list has come to keep its objects in since.
  auto walk = list.begin();
  for (std::size_t index = 0; index < 1500; ++walk, ++index) {
    ASSERT_EQ(*walk, expected[index]);
  }
  ASSERT_OK(ledger_->Transact(L"Lead", [&] {
    for (int added = 0; added < 700; ++added) {
      list.Insert(0, *expected.insert(expected.begin(), database_->Create<Ledger>()));
    }
  }));
  EXPECT_EQ(*walk, expected[1500]);
  EXPECT_EQ(*++walk, expected[1501]);

  ASSERT_OK(ledger_->Transact(L"Empty", [&] {
    std::vector<Ledger*> order = expected;
    std::ranges::shuffle(order, random);
    for (Ledger* ledger : order) {
      EXPECT_TRUE(list.Remove(ledger));
    }
  }));
  EXPECT_TRUE(list.empty());
  ASSERT_OK(database_->Undo());
  expectAgreement();
}

// Whoever read a list's first objects knows them unchanged while its count of reshapes stays: it
// stays at an append at the end alone, made or redone, and moves at every other change, made,
// undone, redone or rolled back alike.
// It rearranges at the same changes, but for taking its last object out.
TEST_F(StoreTest, AnObjectListReshapesAtEveryChangeButAnAppendAtItsEnd) {
  RSeObjectList<Ledger>& list = ledger_->others;
  Ledger* const first = NewLedger();
  Ledger* const second = NewLedger();
  Ledger* const third = NewLedger();
  const auto edit = [&](auto change) {
    return ledger_->Transact(L"Edit", [&] {
      change();
      return S_OK;
    });
  };
  const auto undo = [&] { return database_->Undo(); };
  const auto redo = [&] { return database_->Redo(); };
  const struct {
    const char* name;
    std::function<HRESULT()> change;
    bool reshapes;
    bool rearranges;
    std::vector<Ledger*> after;
    HRESULT result = S_OK;
  } steps[] = {
      {"append", [&] { return edit([&] { list.Append(first); }); }, false, false, {first}},
      {"append again",
       [&] { return edit([&] { list.Append(second); }); },
       false,
       false,
       {first, second}},
      {"undo an append", undo, true, false, {first}},
      {"redo it", redo, false, false, {first, second}},
      {"insert ahead",
       [&] { return edit([&] { list.Insert(0, third); }); },
       true,
       true,
       {third, first, second}},
      {"undo the insertion", undo, true, true, {first, second}},
      {"redo the insertion", redo, true, true, {third, first, second}},
      {"remove the last",
       [&] { return edit([&] { list.Remove(second); }); },
       true,
       false,
       {third, first}},
      {"undo it, which appends", undo, false, false, {third, first, second}},
      {"remove the first",
       [&] { return edit([&] { list.Remove(third); }); },
       true,
       true,
       {first, second}},
      {"remove the middle",
       [&] { return edit([&] { list.Remove(first); }); },
       true,
       true,
       {second}},
      {"a failed append",
       [&] {
         return ledger_->Transact(L"Fail", [&] {
           list.Append(third);
           return E_FAIL;
         });
       },
       true,
       false,
       {second},
       E_FAIL},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const std::uint64_t before = list.Reshapes();
    const std::uint64_t arranged = list.Rearrangements();
    EXPECT_HR(step.change(), step.result);
    EXPECT_EQ(list.Reshapes() != before, step.reshapes);
    EXPECT_EQ(list.Rearrangements() != arranged, step.rearranges);
    EXPECT_EQ(list.Items(), step.after);
  }
}

TEST_F(StoreTest, AnObserverHearsOnlyOfItsSubjectsDatabase) {
  struct Counter : RSeTxdSubjNonTxdObserver {
    using RSeTxdSubjNonTxdObserver::RSeTxdSubjNonTxdObserver;
    void OnChanged() noexcept override { ++changes; }
    int changes = 0;
  } counter(*ledger_);

  ASSERT_OK(RSeDatabase().Transact(L"Elsewhere", [] {}));
  NewLedger();
  ASSERT_OK(database_->Undo());
  ASSERT_OK(database_->Redo());
  EXPECT_EQ(counter.changes, 3);
}

}  // namespace
