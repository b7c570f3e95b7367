// How the reference objects of live derived parts follow their sources, and whether they are
// behind them.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compmodel/derived_components.h"
#include "dsgmodel/part.h"

namespace {

constexpr std::wstring_view kFollowStep = L"Update Derived Part";

bool Holds(const std::vector<std::uint64_t>& stamps, std::uint64_t stamp) {
  return std::ranges::find(stamps, stamp) != stamps.end();
}

// Has what live derived parts brought follow their sources: after every change of a document,
// undo and redo included, each derived part that brought something from it brings it again, in a
// transaction of its own part, which changes only what differs; a transaction that changed
// nothing is not followed. A follow that changes nothing makes no step, so the stamp of what a
// part brought tells its state only by what the follower noted: for each state of the source,
// the stamps that are as the source is then. Undoing a follow in the part brings back a stamp
// that its source's state may not have.
//
// A follow that answers a step of the source, or its redo, is taken back with it: when the source
// undoes that very step and the part's last step is still that follow, the part undoes it too,
// and redoes it with the step's redo, so what the follow deleted (with what stood on it) comes
// back as it was. Steps and states are told apart by their serials, which no other step has.
class KxReferenceFollower final : public RSeTxnObserver {
 public:
  static KxReferenceFollower& Get() {
    static KxReferenceFollower follower;
    return follower;
  }

  void NoteBrought(RDxDerivedPart& derived, bool changed) {
    // A tree applied anew may bring the same copies of other source objects.
    if (changed || !following_)
      derived.SetBroughtStamp(RSeDatabase::StoreRevision());
    const RDxComponent* source = derived.GetCompDef();
    auto found = followers_.find(derived.ObjID());
    if (found == followers_.end()) {
      if (!source || (derived.GetBrought().empty() && !derived.GetDerivedPartCopier()))
        return;
      const Follower follower{&derived, derived.Database()->DatabaseID(), {}, {}, {}};
      found = followers_.emplace(derived.ObjID(), follower).first;
    }
    Follower& one = found->second;
    const RSeDatabase* database = source ? source->Database() : nullptr;
    if (!database)
      return;
    const RSeObjID of = database->DatabaseID();
    bySource_[of].insert(derived.ObjID());
    const std::uint64_t state = database->StateSerial();
    // With nothing to redo, the states after this one are given up for good.
    if (database->RedoCount() == 0)
      one.current.erase(one.current.upper_bound({of, state}), one.current.lower_bound({of + 1, 0}));
    std::vector<std::uint64_t>& stamps = one.current[{of, state}];
    if (!Holds(stamps, derived.GetBroughtStamp()))
      stamps.push_back(derived.GetBroughtStamp());
  }

  bool IsBehind(const RDxDerivedPart& derived) const {
    const RDxComponent* source = derived.GetCompDef();
    const RSeDatabase* database = source ? source->Database() : nullptr;
    const auto found = followers_.find(derived.ObjID());
    if (!database || found == followers_.end() || !derived.IsLinkLive() || derived.IsFrozen())
      return false;
    const auto state =
        found->second.current.find({database->DatabaseID(), database->StateSerial()});
    return state == found->second.current.end() || !Holds(state->second, derived.GetBroughtStamp());
  }

 private:
  struct Follower {
    RSeRef<RDxDerivedPart> derived;
    RSeObjID database = 0;  // Its part's, which forgets it when closed.
    // Each follow that answered a step of a source: the state that the follow reached in the part
    // and the one that the step reached in the source, by their `StateSerial`.
    std::set<std::pair<std::uint64_t, std::uint64_t>> answers;
    // The source and its `ChangeCount` when it was last followed.
    std::pair<RSeObjID, std::uint64_t> heard;
    // By each source's database and state, the stamps of what it brought that were as that
    // source was: a part that derives another source may come back to this one by undo.
    std::map<std::pair<RSeObjID, std::uint64_t>, std::vector<std::uint64_t>> current;
  };

  void OnTransaction(RSeDatabase& database, RSeTxnEvent event) noexcept override {
    try {
      if (event == RSeTxnEvent::kClosed) {
        std::erase_if(followers_, [&](const auto& entry) {
          return entry.second.database == database.DatabaseID();
        });
        // A closed source never comes back.
        const RSeObjID of = database.DatabaseID();
        for (auto& [id, one] : followers_)
          one.current.erase(one.current.lower_bound({of, 0}), one.current.lower_bound({of + 1, 0}));
        bySource_.erase(of);
        return;
      }
      const auto deriving = bySource_.find(database.DatabaseID());
      if (deriving == bySource_.end())
        return;
      // A follower's own transaction may change the lists.
      std::vector<RSeRef<RDxDerivedPart>> followers;
      for (const RSeObjID id : deriving->second) {
        const auto found = followers_.find(id);
        if (found != followers_.end())
          followers.push_back(found->second.derived);
      }
      for (const RSeRef<RDxDerivedPart>& one : followers) {
        RDxDerivedPart* derived = one.get();
        const RDxComponent* source = derived ? derived->GetCompDef() : nullptr;
        if (source && source->Database() == &database && derived->IsLinkLive() &&
            !derived->IsFrozen()) {
          FollowStep(*derived, database, event);
        }
      }
    } catch (...) {
      // What cannot follow has the client's call fail; outside a call it follows at the next
      // change.
      RSeDatabase::FailCall(E_OUTOFMEMORY);
    }
  }

  void FollowStep(RDxDerivedPart& derived, RSeDatabase& source, RSeTxnEvent event) {
    RSeDatabase& target = *derived.Database();
    const auto found = followers_.find(derived.ObjID());
    if (found == followers_.end())
      return Follow(derived);
    // A transaction that changed nothing of the source is no change to follow.
    const std::pair<RSeObjID, std::uint64_t> heard{source.DatabaseID(), source.ChangeCount()};
    if (event == RSeTxnEvent::kCommitted && found->second.heard == heard)
      return;
    found->second.heard = heard;
    std::set<std::pair<std::uint64_t, std::uint64_t>>& answers = found->second.answers;
    const bool undone = event == RSeTxnEvent::kUndone;
    if (undone || event == RSeTxnEvent::kRedone) {
      // Only the follow that answered this very step, and is the part's step next to it.
      const std::uint64_t step = undone ? source.RedoSerial() : source.StateSerial();
      const std::uint64_t follow = undone ? target.StateSerial() : target.RedoSerial();
      const std::wstring name = undone ? target.UndoName() : std::wstring(target.RedoName(0));
      if (answers.contains({follow, step}) && name == kFollowStep && !target.InTransaction()) {
        const HRESULT replayed = undone ? target.Undo() : target.Redo();
        if (replayed == E_OUTOFMEMORY)
          RSeDatabase::FailCall(replayed);
        return Follow(derived);
      }
    }
    // A follow made for a step, or for its redo, answers it: the step's undo takes it back.
    const bool alone = !target.InTransaction();
    const std::uint64_t changes = target.ChangeCount();
    Follow(derived);
    if (undone || event == RSeTxnEvent::kAborted || !alone || target.ChangeCount() == changes)
      return;
    answers.insert({target.StateSerial(), source.StateSerial()});
  }

  void Follow(RDxDerivedPart& derived) {
    const bool was = std::exchange(following_, true);
    const HRESULT followed =
        derived.Transact(kFollowStep, [&] { return RDxKxUtil::FollowSource(derived); });
    following_ = was;
    // Memory that runs out fails the client's call; what cannot follow otherwise stays behind.
    if (followed == E_OUTOFMEMORY)
      RSeDatabase::FailCall(followed);
  }

  std::map<RSeObjID, Follower> followers_;
  // By each source's database, the followers that derived from it: those that derive it now, and
  // those that may come back to it by undo.
  std::map<RSeObjID, std::set<RSeObjID>> bySource_;
  bool following_ = false;
};

}  // namespace

void RDxKxUtil::NoteBrought(RDxDerivedPart& derived, bool changed) {
  KxReferenceFollower::Get().NoteBrought(derived, changed);
}

bool RDxKxUtil::IsBehindItsSource(const RDxDerivedPart& derived) {
  return KxReferenceFollower::Get().IsBehind(derived);
}

bool RDxDerivedPart::IsOutOfDate() const {
  return RDxDerivedCollector::IsOutOfDate() || RDxKxUtil::IsBehindItsSource(*this);
}
