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
// transaction of its own part, which changes only what differs. A follow that changes nothing
// makes no step, so the stamp of what a part brought tells its state only by what the follower
// noted: for each state of the source, the stamps that are as the source is then. Undoing a
// follow in the part brings back a stamp that its source's state does not have.
//
// A follow that answers a step of the source is taken back with it: when the source undoes that
// step and the part's last step is still that follow, the part undoes it too, and redoes it with
// the step's redo, so what the follow deleted (with what stood on it) comes back as it was.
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
      const Follower follower{&derived, derived.Database()->DatabaseID(), {}, {}};
      found = followers_.emplace(derived.ObjID(), follower).first;
    }
    Follower& one = found->second;
    const RSeDatabase* database = source ? source->Database() : nullptr;
    if (!database)
      return;
    const RSeObjID of = database->DatabaseID();
    bySource_[of].insert(derived.ObjID());
    const std::uint64_t now = database->PendingTransactionId();
    // A later state was given up by a call that failed, which takes its source back by one step
    // at most; earlier states do not come back.
    const std::uint64_t committed = database->TransactionId();
    one.current.erase(one.current.upper_bound({of, now}), one.current.lower_bound({of + 1, 0}));
    one.current.erase(one.current.lower_bound({of, 0}),
                      one.current.lower_bound({of, committed > 0 ? committed - 1 : 0}));
    std::vector<std::uint64_t>& stamps = one.current[{of, now}];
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
        found->second.current.find({database->DatabaseID(), database->PendingTransactionId()});
    return state == found->second.current.end() || !Holds(state->second, derived.GetBroughtStamp());
  }

 private:
  // A follow that made a step of its part, and the step of the source that it answered, each by
  // its place in its history.
  struct Answer {
    std::size_t sourceDepth = 0;
    std::size_t targetDepth = 0;
  };

  struct Follower {
    RSeRef<RDxDerivedPart> derived;
    RSeObjID database = 0;  // Its part's, which forgets it when closed.
    std::vector<Answer> answers;
    // By each source's database and transaction id, the stamps of what it brought that were as
    // that source was: a part that derives another source may come back to this one by undo.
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

  // Depth of the step that the database's open or last transaction makes or made.
  static std::size_t DepthOfLastStep(const RSeDatabase& database) {
    return database.UndoCount() + (database.InTransaction() ? 1 : 0);
  }

  void FollowStep(RDxDerivedPart& derived, RSeDatabase& source, RSeTxnEvent event) {
    RSeDatabase& target = *derived.Database();
    const auto found = followers_.find(derived.ObjID());
    if (found == followers_.end())
      return Follow(derived);
    std::vector<Answer>& answers = found->second.answers;
    if (event == RSeTxnEvent::kUndone || event == RSeTxnEvent::kRedone) {
      const bool undone = event == RSeTxnEvent::kUndone;
      const std::size_t sourceDepth = source.UndoCount() + (undone ? 1 : 0);
      const std::size_t targetDepth = target.UndoCount() + (undone ? 0 : 1);
      const bool answered = std::ranges::any_of(answers, [&](const Answer& answer) {
        return answer.sourceDepth == sourceDepth && answer.targetDepth == targetDepth;
      });
      const std::wstring step = undone ? target.UndoName() : std::wstring(target.RedoName(0));
      if (answered && step == kFollowStep && !target.InTransaction()) {
        const HRESULT replayed = undone ? target.Undo() : target.Redo();
        if (replayed == E_OUTOFMEMORY)
          RSeDatabase::FailCall(replayed);
      }
      return Follow(derived);
    }
    const bool alone = !target.InTransaction();
    const std::uint64_t revision = target.Revision();
    Follow(derived);
    if (event != RSeTxnEvent::kCommitted || !alone || target.Revision() == revision)
      return;
    const Answer answer{DepthOfLastStep(source), DepthOfLastStep(target)};
    // A step of either history that a new one replaces is answered no more.
    std::erase_if(answers, [&](const Answer& kept) {
      return kept.sourceDepth >= answer.sourceDepth || kept.targetDepth >= answer.targetDepth;
    });
    answers.push_back(answer);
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
