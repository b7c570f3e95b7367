#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "objstore/change.h"
#include "objstore/edit.h"
#include "objstore/interface_set.h"
#include "objstore/object.h"
#include "objstore/observer.h"
#include "objstore/segment.h"
#include "platform/export.h"

// An object that must be brought up to date before the open transaction commits.
struct RSeStaleObject {
  RSeIDed* object;
  bool edited;  // By the operation itself, and not as a consequence of it.
};

// The objects of one document, and the history of their changes.
class KX_HOST_API RSeDatabase {
 public:
  using Updater = HRESULT (*)(std::span<const RSeStaleObject> stale);

  RSeDatabase();
  RSeDatabase(const RSeDatabase&) = delete;
  RSeDatabase& operator=(const RSeDatabase&) = delete;
  ~RSeDatabase();

  // Needs an open transaction. Nodes are made through `RDxFragment::Create`.
  template <class T, class... Arguments>
  T* Create(Arguments&&... arguments) {
    return Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
  }

  template <class T>
  T* Adopt(std::unique_ptr<T> object) {
    T* adopted = object.get();
    Store(std::move(object));
    return adopted;
  }

  // Null for an object that is deleted or of another database. An object's number is its id
  // within the database, from 1.
  RSeIDed* Find(RSeObjID id) const;
  RSeIDed* FindByNumber(std::uint32_t number) const;
  static std::uint32_t NumberOf(RSeObjID id) { return static_cast<std::uint32_t>(id); }
  bool Issued(RSeObjID id) const { return id - NumberOf(id) == idBase_; }

  // The document that holds this database, uncounted; null once closed.
  IUnknown* GetOwner() const { return closed_ ? nullptr : owner_; }
  void SetOwner(IUnknown* owner) { owner_ = owner; }

  // No other database of the process has the same one.
  RSeObjID DatabaseID() const { return idBase_; }

  RSeSegment& Segment() { return segment_; }
  IFxInterfaceSet& Interfaces() { return interfaces_; }

  // Runs `edit`, then updates what it made stale: all of it happens, or none. A failure or an
  // exception rolls back and is the result. Transactions nest; the outermost is one undo step,
  // unless each of its changes left its value as it was: what leaves the document as it was is
  // no step.
  HRESULT Transact(std::wstring_view name, RSeEdit edit);

  // The same in separate steps. A commit that fails has aborted.
  HRESULT Begin(std::wstring_view name);
  HRESULT Commit();
  void Abort();
  bool InTransaction() const { return !savepoints_.empty(); }

  // S_FALSE when there is no such step; E_FAIL within a transaction or once closed.
  HRESULT Undo();
  HRESULT Redo();
  std::wstring UndoName() const;
  std::size_t UndoCount() const { return done_.size(); }
  // The steps that Redo brings back, counted from the next one.
  std::size_t RedoCount() const { return undone_.size(); }
  std::wstring_view RedoName(std::size_t index) const;
  // What has been done so far is where the history starts: no undo takes it back.
  void ClearHistory();

  // Names the state that the history has reached, unique in the process: the same after an undo
  // as before the step that it took back, and never again once that step is given up. Within a
  // transaction that has changed something, the state that its commit reaches.
  std::uint64_t StateSerial() const;
  // The state that the next Redo reaches; 0 when there is none.
  std::uint64_t RedoSerial() const { return undone_.empty() ? 0 : undone_.back().serial; }
  // Moves with every change that puts in another value than it takes out, and whenever changes
  // are played back, so a transaction that leaves it as it was has changed nothing.
  std::uint64_t ChangeCount() const { return changeCount_; }

  // Differs after any change, undo and redo included, so it tells whether a cache still holds.
  std::uint64_t Revision() const { return revision_; }

  // The stamp of the latest change: whatever changes from now on is stamped above it (see
  // `RSeIDed::ChangeStamp`).
  std::uint64_t LastStamp() const { return stamps_; }
  // The objects stamped after `stamp`, one for each stamp since, in their order; false when the
  // store no longer keeps so many. What is worked out from a few objects of many can follow what
  // changed since without looking at each, while `PlaybackCount` stays the same.
  bool StampedSince(std::uint64_t stamp, std::span<const RSeIDed* const>& objects) const;
  // Moves whenever changes are played back over the objects, as undo, redo, an abort and a close
  // do. What is kept by the stamps of the objects that it read, or by the fields that it read
  // alone, holds only while this stays the same: a stamp given without a change is not given
  // again by a playback.
  std::uint64_t PlaybackCount() const { return playbacks_; }
  // Moves whenever objects change without a stamp, as a close makes them all missing. Undo, redo
  // and an abort stamp each object whose fields they change back, in the order that they do, so
  // what follows the objects stamped since (`StampedSince`) follows them too while this stays the
  // same.
  std::uint64_t UnstampedPlaybackCount() const { return unstampedPlaybacks_; }

  // The same for every database of the process together: it differs after any change of any of
  // them, a close included, and never comes back to a value that it had.
  static std::uint64_t StoreRevision();
  // A moment of the store, for `RevisedSince` to tell later which databases changed after it.
  static std::uint64_t RevisionMoment();
  // The `DatabaseID` of each database whose revision moved after `moment`, once for each run of
  // its changes between two moments, in their order; false when the store no longer keeps so
  // many. What is worked out from many documents can follow the few that changed since without
  // asking each.
  static bool RevisedSince(std::uint64_t moment, std::span<const RSeObjID>& databases);

  // Moves with every transaction that commits a change, and with every undo and redo; an edit
  // within a transaction, an aborted one and a reading leave it alone. What a client prepares
  // between transactions (a definition not yet applied) is current while it stays the same.
  std::uint64_t TransactionId() const { return transactionId_; }
  // The id that the open transaction will give once it commits: one more than now when it has
  // changed something. Whatever is made or renewed within a call is stamped so, to stay current
  // after the call's own commit.
  std::uint64_t PendingTransactionId() const { return transactionId_ + (openChanges_ ? 1 : 0); }

  void SetUpdater(Updater updater) { updater_ = updater; }
  void MarkStale(RSeStaleObject stale);
  // Whether an edit has made objects stale that no update has brought up to date yet.
  bool HasStaleObjects() const { return !stale_.empty(); }

  // Updates what the innermost transaction has made stale so far, for it to read the results.
  HRESULT Update();

  // Every reference goes null for good, and every transaction is refused.
  void Close();

  // While a client's call runs, all that it edits in a database is one transaction, opened by its
  // first edit. It commits when the outermost call succeeds, and rolls back when that fails.
  static void EnterCall();
  static HRESULT LeaveCall(HRESULT result);
  // Has the running call fail with `result` however it ends, taking back all that it edited, and
  // any undo or redo that it made: for what hears of the call's changes and cannot follow them.
  // Does nothing outside a call.
  static void FailCall(HRESULT result);
  bool IsClosed() const { return closed_; }

 private:
  friend class RSeIDed;

  struct Savepoint {
    std::size_t changes;
    std::size_t stale;
  };
  struct Step {
    std::wstring name;
    RSeChanges changes;
    std::uint64_t serial = 0;  // The state that it reaches.
  };

  void Store(std::unique_ptr<RSeIDed> object);
  void RequireTransaction() const;
  bool NoteChangeOf(const RSeIDed& object, RSeStamping stamping);
  void Journal(std::unique_ptr<RSeChange> change);
  void RecordStep();
  void EndTransaction(RSeTxnEvent event);
  HRESULT Replay(std::vector<Step>& from, std::vector<Step>& to, RSeTxnEvent event);
  void MoveStep(std::vector<Step>& from, std::vector<Step>& to);
  void TakeBack(RSeTxnEvent replayed, std::uint64_t transactionId);
  void HoldForCall(std::wstring_view name);
  HRESULT EndCall(HRESULT result);
  void Advance();
  void OpenStep(std::wstring_view name);
  std::uint64_t Stamp(const RSeIDed& object);
  // Toggles a change of the journal, and stamps what it changes.
  void PlayBack(RSeChange& change);

  const RSeObjID idBase_;
  std::vector<std::unique_ptr<RSeIDed>> objects_;
  IUnknown* owner_ = nullptr;
  RSeSegment segment_;
  IFxInterfaceSet interfaces_;
  Updater updater_ = nullptr;

  Step openStep_;
  // The changes of the open step that put in another value than they take out.
  std::size_t openChanges_ = 0;
  std::vector<Savepoint> savepoints_;
  std::vector<RSeStaleObject> stale_;
  std::vector<Step> done_;
  std::vector<Step> undone_;
  std::uint64_t epoch_ = 0;  // Advances whenever a transaction begins or ends.
  std::uint64_t revision_ = 0;
  std::uint64_t transactionId_ = 0;
  std::uint64_t changeCount_ = 0;
  std::uint64_t baseSerial_ = 0;  // The state where the history starts.
  std::uint64_t stamps_ = 0;
  // The objects of the latest stamps, from the one after `unloggedStamps_`: room for them is made
  // once, so that a stamp never needs memory.
  std::unique_ptr<const RSeIDed*[]> stamped_;
  std::size_t loggedStamps_ = 0;
  std::uint64_t unloggedStamps_ = 0;
  std::uint64_t playbacks_ = 0;
  std::uint64_t unstampedPlaybacks_ = 0;
  bool closed_ = false;
  bool heldForCall_ = false;
};

namespace RSe {

// Each is null for a null object, and for one in no database or in a closed one.
KX_HOST_API RSeDatabase* DatabaseOf(const RSeIDed* object);
KX_HOST_API RSeSegment* SegmentOf(const RSeIDed* object);
KX_HOST_API IFxInterfaceSet* InterfaceSet(const RSeIDed* object);
KX_HOST_API IFxInterfaceSet* InterfaceSet(RSeDatabase* database);

// While this is on, every transaction of every database fails with E_FAIL.
KX_HOST_API void RefuseEdits(bool refuse);

// How many transactions that has refused.
KX_HOST_API std::size_t RefusedEditCount();

}  // namespace RSe
