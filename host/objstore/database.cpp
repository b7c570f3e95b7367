#include "objstore/database.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"
#include "objstore/call_state.h"
#include "objstore/exception.h"

namespace {

// An update may make more objects stale, but not for ever.
constexpr int kMaximumUpdatePasses = 32;

bool refusingEdits = false;
std::size_t refusedEdits = 0;
std::uint64_t storeRevision = 0;
std::uint64_t stateSerials = 0;

// The databases whose revision moved, the latest entries of them, half let go at a time. A run of
// changes of one database that no moment divides is one entry. Its room is never asked for, so
// that a change never needs memory.
struct RevisionLog {
  static constexpr std::size_t kLogged = 1 << 14;

  std::array<RSeObjID, kLogged> databases;
  std::size_t logged = 0;
  std::uint64_t unlogged = 0;  // The entries let go.
  bool divided = true;         // A moment was taken since the last entry.
};
RevisionLog revisionLog;

void LogRevision(RSeObjID database) {
  RevisionLog& log = revisionLog;
  if (!log.divided && log.databases[log.logged - 1] == database) {
    return;
  }
  if (log.logged == RevisionLog::kLogged) {
    const std::size_t kept = RevisionLog::kLogged / 2;
    std::copy(log.databases.begin() + kept, log.databases.end(), log.databases.begin());
    log.logged = kept;
    log.unlogged += kept;
  }
  log.databases[log.logged++] = database;
  log.divided = false;
}

std::vector<RSeDatabase*> heldForCall;
HRESULT callFailure = S_OK;

// An undo or redo that a call made, with the transaction id from before it, for the call's failure
// to take back.
struct CallReplay {
  RSeDatabase* database;
  RSeTxnEvent event;
  std::uint64_t transactionId;
};
std::vector<CallReplay> replayedInCall;

// What an outermost call ends, taken from the running call as its ending begins: a call made while
// it ends (by what hears of a rollback) gathers its own. A database closed or destroyed before its
// turn leaves its place empty. Endings nest, the innermost first.
struct CallEnding {
  std::vector<RSeDatabase*> held;
  std::vector<CallReplay> replays;
  CallEnding* outer;
};
CallEnding* endings = nullptr;

// Makes room for one more entry ahead of the push that must not fail; growing by half or more
// keeps a long run of pushes linear.
template <class Entry>
void ReserveOneMore(std::vector<Entry>& entries) {
  constexpr std::size_t kLeastRoom = 8;
  if (entries.size() == entries.capacity()) {
    entries.reserve(std::max(kLeastRoom, entries.size() * 2));
  }
}

RSeObjID NextIdBase() {
  static RSeObjID databases = 0;
  return ++databases << std::numeric_limits<std::uint32_t>::digits;
}

HRESULT RunCatching(RSeEdit edit) {
  try {
    return edit();
  } catch (const UTxException& exception) {
    return exception.GetResult();
  } catch (const std::bad_alloc&) {
    KxNoteExhaustion();
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace

RSeCallState runningCall;

RSeDatabase::RSeDatabase() : idBase_(NextIdBase()) {}

RSeDatabase::~RSeDatabase() {
  Close();
}

std::uint64_t RSeDatabase::StoreRevision() {
  return storeRevision;
}

std::uint64_t RSeDatabase::RevisionMoment() {
  revisionLog.divided = true;
  return revisionLog.unlogged + revisionLog.logged;
}

bool RSeDatabase::RevisedSince(std::uint64_t moment, std::span<const RSeObjID>& databases) {
  const RevisionLog& log = revisionLog;
  if (moment < log.unlogged || moment > log.unlogged + log.logged) {
    return false;
  }
  databases = std::span<const RSeObjID>(log.databases.data(), log.logged)
                  .subspan(static_cast<std::size_t>(moment - log.unlogged));
  return true;
}

RSeIDed* RSeDatabase::Find(RSeObjID id) const {
  return Issued(id) ? FindByNumber(NumberOf(id)) : nullptr;
}

RSeIDed* RSeDatabase::FindByNumber(std::uint32_t number) const {
  const bool issued = number >= 1 && number <= objects_.size();
  return issued ? objects_[number - 1]->handle_->GetTarget() : nullptr;
}

HRESULT RSeDatabase::Transact(std::wstring_view name, RSeEdit edit) {
  KX_TRY(Begin(name));
  const HRESULT edited = RunCatching(edit);
  if (FAILED(edited)) {
    Abort();
    return edited;
  }
  KX_TRY(Commit());
  return edited;
}

HRESULT RSeDatabase::Begin(std::wstring_view name) {
  if (refusingEdits) {
    ++refusedEdits;
  }
  if (closed_) {
    return KxFailClosed();
  }
  if (refusingEdits) {
    return E_FAIL;
  }
  return RunCatching([&] {
    if (!InTransaction() && runningCall.depth > 0) {
      HoldForCall(name);
    }
    if (!InTransaction()) {
      OpenStep(name);
    }
    savepoints_.push_back({openStep_.changes.size(), stale_.size()});
    ++epoch_;
  });
}

HRESULT RSeDatabase::Commit() {
  const HRESULT result = RunCatching([&] {
    const HRESULT updated = Update();
    if (SUCCEEDED(updated) && savepoints_.size() == 1) {
      RecordStep();
    }
    return updated;
  });
  if (FAILED(result)) {
    Abort();
    return result;
  }
  EndTransaction(RSeTxnEvent::kCommitted);
  return S_OK;
}

void RSeDatabase::Abort() {
  if (!InTransaction()) {
    return;
  }
  const Savepoint savepoint = savepoints_.back();
  for (RSeChanges& changes = openStep_.changes; changes.size() > savepoint.changes;) {
    PlayBack(*changes.back());
    if (!changes.back()->LeavesAsItWas()) {
      --openChanges_;
      ++changeCount_;
    }
    changes.pop_back();
    ++playbacks_;
    Advance();
  }
  stale_.resize(savepoint.stale);
  EndTransaction(RSeTxnEvent::kAborted);
}

HRESULT RSeDatabase::Undo() {
  return Replay(done_, undone_, RSeTxnEvent::kUndone);
}

HRESULT RSeDatabase::Redo() {
  return Replay(undone_, done_, RSeTxnEvent::kRedone);
}

std::wstring RSeDatabase::UndoName() const {
  return done_.empty() ? std::wstring() : done_.back().name;
}

std::wstring_view RSeDatabase::RedoName(std::size_t index) const {
  return index < undone_.size() ? std::wstring_view(undone_[undone_.size() - 1 - index].name)
                                : std::wstring_view();
}

// A call that made the document holds the document's making open as its own step; that is no
// edit either, so the step starts empty again.
void RSeDatabase::ClearHistory() {
  done_.clear();
  undone_.clear();
  baseSerial_ = ++stateSerials;
  // What the open step makes from here on comes after the state where the history starts.
  openStep_.serial = ++stateSerials;
  if (heldForCall_ && savepoints_.size() == 1) {
    openStep_.changes.clear();
    openChanges_ = 0;
  }
}

void RSeDatabase::MarkStale(RSeStaleObject stale) {
  RequireTransaction();
  stale_.push_back(stale);
}

HRESULT RSeDatabase::Update() {
  for (int pass = 0; InTransaction() && pass < kMaximumUpdatePasses; ++pass) {
    const auto first = stale_.begin() + savepoints_.back().stale;
    if (first == stale_.end()) {
      return S_OK;
    }
    std::vector<RSeStaleObject> batch(first, stale_.end());
    stale_.erase(first, stale_.end());
    for (RSeStaleObject& stale : batch) {
      stale.edited = stale.edited && pass == 0;
    }
    KX_TRY(updater_(batch));
  }
  return KxFailBecause(E_FAIL, L"the model does not settle: each update changes it again");
}

void RSeDatabase::Close() {
  if (std::exchange(closed_, true)) {
    return;
  }
  if (std::exchange(heldForCall_, false)) {
    std::erase(heldForCall, this);
  }
  std::erase_if(replayedInCall, [&](const CallReplay& replay) { return replay.database == this; });
  for (CallEnding* ending = endings; ending; ending = ending->outer) {
    std::ranges::replace(ending->held, this, nullptr);
    for (CallReplay& replay : ending->replays) {
      if (replay.database == this) {
        replay.database = nullptr;
      }
    }
  }
  for (const auto& object : objects_) {
    object->SetPresent(false);
    object->IRef()->closed_ = true;
  }
  savepoints_.clear();
  stale_.clear();
  openStep_ = {};
  openChanges_ = 0;
  ClearHistory();
  ++transactionId_;
  ++playbacks_;
  ++changeCount_;
  ++unstampedPlaybacks_;
  Advance();
  RSeTxnObserver::NotifyAll(*this, RSeTxnEvent::kClosed);
}

void RSeDatabase::EnterCall() {
  RSeEnterCall();
}

HRESULT RSeDatabase::LeaveCall(HRESULT result) {
  // A call that edited nothing, undid nothing and was failed by nothing has nothing to end.
  if (RSeLeaveQuietCall()) {
    return result;
  }
  runningCall.depth = 0;
  runningCall.hasEnding = false;
  if (FAILED(callFailure) && SUCCEEDED(result)) {
    result = callFailure;
  }
  callFailure = S_OK;
  CallEnding ending{std::exchange(heldForCall, {}), std::exchange(replayedInCall, {}), endings};
  endings = &ending;
  for (std::size_t index = 0; index < ending.held.size(); ++index) {
    if (RSeDatabase* database = ending.held[index]) {
      result = RunCatching([&] { return database->EndCall(result); });
    }
  }
  // An undo or redo goes with the call that made it, last first, once the call's edits have.
  for (std::size_t index = ending.replays.size(); FAILED(result) && index > 0; --index) {
    const CallReplay& replay = ending.replays[index - 1];
    if (replay.database) {
      RunCatching([&] { replay.database->TakeBack(replay.event, replay.transactionId); });
    }
  }
  endings = ending.outer;
  return result;
}

void RSeDatabase::FailCall(HRESULT result) {
  if (runningCall.depth > 0 && SUCCEEDED(callFailure)) {
    callFailure = result;
    runningCall.hasEnding = true;
  }
}

// The call's own transaction is opened before the first of its edits, and named after it.
void RSeDatabase::HoldForCall(std::wstring_view name) {
  ReserveOneMore(heldForCall);
  OpenStep(name);
  savepoints_.push_back({openStep_.changes.size(), stale_.size()});
  ++epoch_;
  heldForCall_ = true;
  heldForCall.push_back(this);
  runningCall.hasEnding = true;
}

// A transaction that the call left open goes with it.
HRESULT RSeDatabase::EndCall(HRESULT result) {
  if (!std::exchange(heldForCall_, false)) {
    return result;
  }
  while (savepoints_.size() > 1) {
    Abort();
  }
  if (FAILED(result)) {
    Abort();
    return result;
  }
  // Its edits have been announced as they committed, so its own commit is not.
  const HRESULT committed = RunCatching([&] {
    const HRESULT updated = Update();
    if (SUCCEEDED(updated)) {
      RecordStep();
    }
    return updated;
  });
  if (FAILED(committed)) {
    Abort();
    return committed;
  }
  savepoints_.pop_back();
  ++epoch_;
  return result;
}

void RSeDatabase::Store(std::unique_ptr<RSeIDed> owned) {
  RequireTransaction();
  RSeIDed& object = *objects_.emplace_back(std::move(owned));
  object.database_ = this;
  object.birthEpoch_ = epoch_;
  object.handle_->id_ = idBase_ + objects_.size();
  object.id_ = object.handle_->id_;
  object.SetPresent(false);
  object.ToggleExistence();
  object.OnCreated();
}

void RSeDatabase::RequireTransaction() const {
  if (!InTransaction()) {
    throw RSeException("A stored object was changed outside a transaction.");
  }
}

// An object born since the last savepoint vanishes whole on rollback, so it needs no journal.
bool RSeDatabase::NoteChangeOf(const RSeIDed& object, RSeStamping stamping) {
  RequireTransaction();
  if (stamping == RSeStamping::kStamps) {
    object.stamp_ = Stamp(object);
  }
  Advance();
  return object.birthEpoch_ != epoch_;
}

// The log keeps the latest stamps, half of it let go at a time, so that keeping it costs the same
// for each stamp. Its room is asked for without an exception: where there is none, no stamp is
// kept until there is, those who read the log work out anew what they keep, and the change goes
// on.
std::uint64_t RSeDatabase::Stamp(const RSeIDed& object) {
  static constexpr std::size_t kLoggedStamps = 1 << 14;
  ++stamps_;
  if (!stamped_) {
    stamped_.reset(new (std::nothrow) const RSeIDed*[kLoggedStamps]);
  }
  if (!stamped_) {
    unloggedStamps_ = stamps_;
    return stamps_;
  }
  if (loggedStamps_ == kLoggedStamps) {
    const std::size_t kept = kLoggedStamps / 2;
    std::copy(stamped_.get() + kept, stamped_.get() + kLoggedStamps, stamped_.get());
    loggedStamps_ = kept;
    unloggedStamps_ += kept;
  }
  stamped_[loggedStamps_++] = &object;
  return stamps_;
}

bool RSeDatabase::StampedSince(std::uint64_t stamp,
                               std::span<const RSeIDed* const>& objects) const {
  if (stamp < unloggedStamps_ || stamp > stamps_) {
    return false;
  }
  objects = std::span<const RSeIDed* const>(stamped_.get(), loggedStamps_)
                .subspan(static_cast<std::size_t>(stamp - unloggedStamps_));
  return true;
}

void RSeDatabase::Journal(std::unique_ptr<RSeChange> change) {
  RequireTransaction();
  RSeChanges& changes = openStep_.changes;
  changes.push_back(std::move(change));
  try {
    changes.back()->Toggle();
  } catch (...) {
    changes.pop_back();
    throw;
  }
  if (!changes.back()->LeavesAsItWas()) {
    ++openChanges_;
    ++changeCount_;
  }
  Advance();
}

// A step whose changes each left their value as it was is let go: taking it back or bringing it
// again would change nothing.
void RSeDatabase::RecordStep() {
  if (openChanges_ > 0) {
    ++transactionId_;
    done_.push_back(std::move(openStep_));
    undone_.clear();
  }
  openStep_ = {};
  openChanges_ = 0;
}

void RSeDatabase::EndTransaction(RSeTxnEvent event) {
  savepoints_.pop_back();
  ++epoch_;
  RSeTxnObserver::NotifyAll(*this, event);
}

HRESULT RSeDatabase::Replay(std::vector<Step>& from, std::vector<Step>& to, RSeTxnEvent event) {
  if (closed_) {
    return KxFailClosed();
  }
  if (InTransaction()) {
    return E_FAIL;
  }
  if (from.empty()) {
    return S_FALSE;
  }
  // Taking the step back, should the call fail, needs no memory then.
  KX_TRY(RunCatching([&] {
    ReserveOneMore(to);
    ReserveOneMore(replayedInCall);
  }));
  if (runningCall.depth > 0) {
    replayedInCall.push_back({this, event, transactionId_});
    runningCall.hasEnding = true;
  }
  MoveStep(from, to);
  ++transactionId_;
  Advance();
  RSeTxnObserver::NotifyAll(*this, event);
  return S_OK;
}

// The changes of a step are always taken back last first, so moving it leaves them reversed. The
// list that it goes to has room for it.
void RSeDatabase::MoveStep(std::vector<Step>& from, std::vector<Step>& to) {
  RSeChanges& changes = to.emplace_back(std::move(from.back())).changes;
  from.pop_back();
  std::ranges::reverse(changes);
  ++playbacks_;
  ++changeCount_;
  for (const auto& change : changes) {
    PlayBack(*change);
  }
}

void RSeDatabase::PlayBack(RSeChange& change) {
  change.Toggle();
  if (const RSeIDed* object = change.Stamped()) {
    object->stamp_ = Stamp(*object);
  }
}

// As an aborted transaction, a replay taken back leaves the transaction id as it was before.
void RSeDatabase::TakeBack(RSeTxnEvent replayed, std::uint64_t transactionId) {
  if (replayed == RSeTxnEvent::kUndone) {
    MoveStep(undone_, done_);
  } else {
    MoveStep(done_, undone_);
  }
  transactionId_ = transactionId;
  Advance();
  RSeTxnObserver::NotifyAll(*this, RSeTxnEvent::kAborted);
}

std::uint64_t RSeDatabase::StateSerial() const {
  if (InTransaction() && openChanges_ > 0) {
    return openStep_.serial;
  }
  return done_.empty() ? baseSerial_ : done_.back().serial;
}

void RSeDatabase::OpenStep(std::wstring_view name) {
  openStep_.name = name;
  openStep_.serial = ++stateSerials;
}

void RSeDatabase::Advance() {
  ++revision_;
  ++storeRevision;
  LogRevision(idBase_);
}

void RSeNoteMissing(const RSeIRef& handle) {
  runningCall.missingIsClosed = handle.IsClosed();
}

bool RSeMissingIsClosed() {
  return runningCall.missingIsClosed;
}

RSeDatabase* RSe::DatabaseOf(const RSeIDed* object) {
  RSeDatabase* database = object ? object->Database() : nullptr;
  return database && !database->IsClosed() ? database : nullptr;
}

RSeSegment* RSe::SegmentOf(const RSeIDed* object) {
  RSeDatabase* database = DatabaseOf(object);
  return database ? &database->Segment() : nullptr;
}

IFxInterfaceSet* RSe::InterfaceSet(const RSeIDed* object) {
  return InterfaceSet(DatabaseOf(object));
}

IFxInterfaceSet* RSe::InterfaceSet(RSeDatabase* database) {
  return database && !database->IsClosed() ? &database->Interfaces() : nullptr;
}

void RSe::RefuseEdits(bool refuse) {
  refusingEdits = refuse;
}

std::size_t RSe::RefusedEditCount() {
  return refusedEdits;
}
