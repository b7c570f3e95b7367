#include "recompute.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <queue>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "deletion.h"

namespace {

struct CreatedLater {
  bool operator()(const RDxNode* a, const RDxNode* b) const { return a->ObjID() > b->ObjID(); }
};

// A helper that was just made has had no time to find a dependent.
HRESULT DeleteAbandonedHelpers(const RDxNodes& nodes, const RDxNodeSet& touched) {
  RDxNodes abandoned;
  for (RDxNode* node : nodes) {
    if (node->IsHelper() && node->Dependents().empty() && !touched.Contains(node)) {
      abandoned.push_back(node);
    }
  }
  return RDxDeletion(abandoned).Run();
}

// Whether the node, through its dependents, comes back to itself.
bool ReachesItself(RDxNode& start) {
  std::set<const RDxNode*> seen;
  std::vector<RDxNode*> next{&start};
  while (!next.empty()) {
    RDxNode* node = next.back();
    next.pop_back();
    for (RDxNode* dependent : node->Dependents()) {
      if (dependent == &start) {
        return true;
      }
      if (dependent && seen.insert(dependent).second) {
        next.push_back(dependent);
      }
    }
  }
  return false;
}

// The failure of an edit that would make a node depend on itself, which names that node: the
// first edited one in the cycle that has a name.
HRESULT RefuseCycle(const RDxNodes& nodes) {
  for (RDxNode* node : nodes) {
    if (node && !node->GetName().empty() && ReachesItself(*node)) {
      return KxFailBecause(E_FAIL, node->GetName() + L" refers to itself");
    }
  }
  return KxFailBecause(E_FAIL, L"the edit would make the model refer to itself");
}

}  // namespace

RDxRecompute::RDxRecompute() : outer_(innermost_) {
  innermost_ = this;
}

// Updates end in the reverse order of their beginning: each is a local of the one that starts it.
RDxRecompute::~RDxRecompute() {
  for (RDxNode* node : order_) {
    node->awaitingUpdate_ = false;
  }
  ++awaitingRevision_;
  innermost_ = outer_;
}

std::vector<std::span<RDxNode* const>> RDxRecompute::AwaitingNodes() {
  std::vector<std::span<RDxNode* const>> awaiting;
  for (const RDxRecompute* update = innermost_; update; update = update->outer_) {
    if (update->next_ < update->order_.size()) {
      awaiting.push_back(std::span<RDxNode* const>(update->order_).subspan(update->next_));
    }
  }
  return awaiting;
}

HRESULT RDxRecompute::Update(std::span<const RSeStaleObject> stale) {
  RDxNodes nodes;
  RDxNodeSet touched;
  for (const RSeStaleObject& entry : stale) {
    nodes.push_back(static_cast<RDxNode*>(entry.object));
    if (entry.edited) {
      touched.Insert(nodes.back());
    }
  }
  KX_TRY(DeleteAbandonedHelpers(nodes, touched));
  std::erase_if(nodes, [](const RDxNode* node) { return node->IsDeleted(); });
  return RDxRecompute().Run(nodes, touched);
}

HRESULT RDxRecompute::Run(const RDxNodes& nodes, const RDxNodeSet& touched) {
  KX_TRY(RefuseJoinedCycle(nodes));
  RDxNodes narrowed;
  KX_REQUIRE(Ordered(nodes, true, order_, narrowing_ ? &narrowed : nullptr), RefuseCycle(nodes));
  for (RDxNode* node : order_) {
    node->awaitingUpdate_ = true;
  }
  ++awaitingRevision_;
  RDxNodes followers;
  for (RDxNode* node : order_) {
    KX_TRY(UpdateNode(*node, touched.Contains(node)));
    node->awaitingUpdate_ = false;
    ++next_;
    ++awaitingRevision_;
    Stamp(*node);
    if (TakesOtherState(*node)) {
      for (RDxNode* follower : node->Dependents()) {
        followers.push_back(follower);
      }
    }
  }
  if (!followers.empty()) {
    KX_TRY(RDxRecompute().Run(followers, touched));
  }
  // Where what a shown node makes is no longer all shown, the readers left out may read
  // otherwise after all: they are brought up to date now, with what follows them.
  RDxNodes unseen;
  for (const RDxNode* showing : narrowed) {
    if (!showing->IsDeleted() && !showing->ShowsEachWhole()) {
      std::ranges::copy(showing->GetReaders(), std::back_inserter(unseen));
    }
  }
  if (unseen.empty()) {
    return S_OK;
  }
  RDxRecompute all;
  all.narrowing_ = false;
  return all.Run(unseen, touched);
}

// What the update read may have changed what the node gives, and so what shows it.
void RDxRecompute::Stamp(RDxNode& node) {
  node.NoteChanged();
  for (RDxNode* showing : node.GetShowingNodes()) {
    showing->shownStamp_ = node.ChangeStamp();
  }
}

// A node given a dependency while others stood on it lies on any cycle that the dependency closed;
// all that follows those of this store is ordered whole, since the order of an update does not pass
// to the dependents that take only a node's state.
HRESULT RDxRecompute::RefuseJoinedCycle(const RDxNodes& nodes) {
  if (nodes.empty() || RDxNode::joined_.empty()) {
    return S_OK;
  }
  const RSeDatabase* database = nodes.front()->Database();
  std::vector<RSeRef<RDxNode>> others;
  RDxNodes joined;
  for (const RSeRef<RDxNode>& ref : std::exchange(RDxNode::joined_, {})) {
    if (RDxNode* node = ref.get(); node && !node->IsDeleted()) {
      if (node->Database() == database) {
        joined.push_back(node);
      } else {
        others.push_back(ref);
      }
    }
  }
  RDxNode::joined_ = std::move(others);
  RDxNodes order;
  return joined.empty() || Order(joined, false, false, order, nullptr) ? S_OK : RefuseCycle(nodes);
}

// Whether the dependents of a node that take only its state took other than it now has: they take
// it now, and are to be brought up to date.
bool RDxRecompute::TakesOtherState(RDxNode& node) {
  using State = RDxNode::State;
  if (node.IsDeleted() || !node.DependentsTakeOnlyItsState()) {
    return false;
  }
  const std::pair<State, bool> now[] = {{State::kStateTaken, true},
                                        {State::kTakenUnsuppressed, node.IsUnsuppressed()},
                                        {State::kTakenShown, node.IsBrowserVisible()},
                                        {State::kTakenSick, node.IsSick()},
                                        {State::kTakenComatose, node.IsComatose()}};
  if (std::ranges::all_of(
          now, [&](const auto& taken) { return node.state_.Has(taken.first) == taken.second; })) {
    return false;
  }
  for (const auto& [flag, on] : now) {
    node.state_.Set(flag, on);
  }
  return true;
}

bool RDxRecompute::OrderWithDependents(const RDxNodes& nodes, RDxNodes& order, RDxNodes* narrowed) {
  return Ordered(nodes, false, order, narrowed);
}

// The readers of what a node shows come after it, though they do not depend on it; should they
// still close a cycle, the dependencies alone give the order.
bool RDxRecompute::Ordered(const RDxNodes& nodes, bool passOver, RDxNodes& order,
                           RDxNodes* narrowed) {
  if (Order(nodes, true, passOver, order, narrowed)) {
    return true;
  }
  order.clear();
  if (narrowed) {
    narrowed->clear();
  }
  return Order(nodes, false, passOver, order, nullptr);
}

bool RDxRecompute::Order(const RDxNodes& nodes, bool withReaders, bool passOver, RDxNodes& order,
                         RDxNodes* narrowed) {
  // Each node reached counts on itself how many of its inputs it still awaits, so that ordering
  // many nodes makes no entry for each elsewhere. The marks are cleared whatever happens.
  struct Marked {
    RDxNodes nodes;
    ~Marked() {
      for (RDxNode* node : nodes) {
        node->ordering_ = false;
        node->awaitedInputs_ = 0;
      }
    }
  } marked;
  RDxNodes& reached = marked.nodes;
  const auto reach = [&](RDxNode* node) {
    if (node && !node->ordering_) {
      reached.push_back(node);
      node->ordering_ = true;
    }
  };
  for (RDxNode* node : nodes) {
    reach(node);
  }
  // Whether a possible reader of what a node shows reads it, asked once of each, and only of
  // those that a change may reach.
  std::unordered_map<const RDxNode*, std::unordered_map<const RDxNode*, bool>> readingOf;
  std::unordered_map<const RDxNode*, RDxNodes> readersAfter;
  // Those of a node shown elsewhere, found once for each, where a change may reach them all.
  std::unordered_map<const RDxNode*, RDxNodes> possibleOf;
  // The dependents of a node that take only its state are brought after it where it changes.
  const auto passedOver = [&](const RDxNode* node) {
    return passOver && node->DependentsTakeOnlyItsState();
  };
  for (std::size_t next = 0; next < reached.size(); ++next) {
    RDxNode* node = reached[next];
    if (!passedOver(node)) {
      for (RDxNode* dependent : node->Dependents()) {
        reach(dependent);
        ++dependent->awaitedInputs_;
      }
    }
    for (const RDxNode* showing : withReaders ? node->GetShowingNodes() : RDxNodes()) {
      // A change that keeps what the others make reaches only the readers of what it makes and
      // of no maker, while each is still shown afterwards.
      const bool own = narrowed && showing->ChangeKeepsOthers(*node);
      std::unordered_map<const RDxNode*, bool>& reading = readingOf[showing];
      RDxNodes ofMaker;
      if (own) {
        ofMaker = showing->GetPossibleReadersOfMaker(*node);
      } else if (const auto [found, fresh] = possibleOf.try_emplace(showing); fresh) {
        found->second = showing->GetPossibleReaders();
      }
      for (RDxNode* reader : own ? ofMaker : possibleOf.at(showing)) {
        const auto [found, fresh] = reading.try_emplace(reader, false);
        if (fresh) {
          found->second = showing->Reads(*reader);
        }
        if (found->second) {
          reach(reader);
          ++reader->awaitedInputs_;
          readersAfter[node].push_back(reader);
        }
      }
      if (own && std::ranges::count(*narrowed, showing) == 0) {
        narrowed->push_back(const_cast<RDxNode*>(showing));
      }
    }
  }

  std::priority_queue<RDxNode*, RDxNodes, CreatedLater> ready;
  for (RDxNode* node : reached) {
    if (node->awaitedInputs_ == 0) {
      ready.push(node);
    }
  }
  const auto release = [&](RDxNode* follower) {
    if (--follower->awaitedInputs_ == 0) {
      ready.push(follower);
    }
  };
  while (!ready.empty()) {
    order.push_back(ready.top());
    ready.pop();
    if (!passedOver(order.back())) {
      for (RDxNode* dependent : order.back()->Dependents()) {
        release(dependent);
      }
    }
    if (const auto readers = readersAfter.find(order.back()); readers != readersAfter.end()) {
      std::ranges::for_each(readers->second, release);
    }
  }
  return order.size() == reached.size();
}

HRESULT RDxRecompute::UpdateNode(RDxNode& node, bool touched) {
  if (node.IsDeleted()) {
    return S_OK;
  }
  const bool follows = node.FollowsInputs();
  const RDxNodes& inputs = node.Dependencies();
  const bool inputSuppressed =
      follows && (node.SuppressedByAnyInput()
                      ? !std::ranges::all_of(inputs, &RDxNode::IsUnsuppressed)
                      : !inputs.empty() && std::ranges::none_of(inputs, &RDxNode::IsUnsuppressed));
  node.state_.Set(RDxNode::State::kSuppressedByInput, inputSuppressed);
  if (inputSuppressed) {
    // What it stands on is not computed, so neither is it: it must not read as up to date.
    node.SetHealth(RDxHealth::kComatose);
    return S_OK;
  }
  if (!node.IsUnsuppressed()) {
    return S_OK;
  }

  RDxHealth health = follows ? HealthOfInputs(node) : RDxHealth::kHealthy;
  if (node.state_.Has(RDxNode::State::kLostInput)) {
    health = RDxHealth::kSick;
  } else if (health == RDxHealth::kHealthy && node.ReadsWhatIsNotKnown()) {
    health = RDxHealth::kComatose;
  } else if (health == RDxHealth::kHealthy) {
    const HRESULT computed = node.Compute();
    if (FAILED(computed) && node.RefusesFailure(touched)) {
      return computed;
    }
    health = FAILED(computed) ? RDxHealth::kSick : RDxHealth::kHealthy;
  }
  node.SetHealth(health);
  return S_OK;
}

// Users cannot see a hidden node, so its sickness shows in the first node that they can. A node
// that this one owns is part of it wherever the browser shows it, so its sickness is this one's.
RDxHealth RDxRecompute::HealthOfInputs(const RDxNode& node) {
  RDxHealth health = RDxHealth::kHealthy;
  for (const RDxNode* input : node.Dependencies()) {
    if (input->IsSick() &&
        (!input->IsBrowserVisible() || std::ranges::count(node.GetOwnedNodes(), input) > 0)) {
      return RDxHealth::kSick;
    }
    if (!input->IsHealthy()) {
      health = RDxHealth::kComatose;
    }
  }
  return health;
}
