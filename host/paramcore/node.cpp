#include "paramcore/node.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "browsetree/entry.h"
#include "objstore/exception.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxNode);

void RDxNode::AddDependency(RDxNode* input) {
  if (input) {
    dependencies_.Append(input);
    state_.Set(State::kLostInput, false);
    LinkTo(*input);
    Touch();
  }
}

void RDxNode::RemoveDependency(RDxNode* input) {
  if (dependencies_.Remove(input)) {
    UnlinkFrom(*input);
    Touch();
  }
}

void RDxNode::SetDependencies(RDxNodes inputs) {
  std::erase(inputs, nullptr);
  const RDxNodes former = Dependencies();
  dependencies_.Assign(std::move(inputs));
  state_.Set(State::kLostInput, false);
  for (RDxNode* input : dependencies_) {
    LinkTo(*input);
  }
  for (RDxNode* input : former) {
    UnlinkFrom(*input);
  }
  Touch();
}

void RDxNode::Touch() {
  MarkStale(true);
}

void RDxNode::Refresh() {
  MarkStale(false);
}

HRESULT RDxNode::Delete() {
  return RDxFragment::DeleteNodes({this});
}

bool RDxNode::IsUnsuppressed() const {
  return !IsDirectlySuppressed() && !state_.Has(State::kSuppressedByInput);
}

const RDxNode* RDxNode::SuppressingInput() const {
  const RDxNode* node = this;
  while (node->state_.Has(State::kSuppressedByInput)) {
    const auto input = std::ranges::find_if(node->Dependencies(), [](const RDxNode* dependency) {
      return !dependency->IsUnsuppressed();
    });
    if (input == node->Dependencies().end()) {
      break;
    }
    node = *input;
  }
  return node == this ? nullptr : node;
}

void RDxNode::SetSuppressed(bool suppressed) {
  state_.Set(State::kSuppressed, suppressed);
  Refresh();
}

// What a fragment lists of its nodes includes their names, even those that its labels pass over.
void RDxNode::OnRelabeled(const std::wstring& before) {
  if (fragment_) {
    fragment_->NoteChanged();
    fragment_->Relabel(*this, before);
  }
}

void RDxNode::ShowInBrowser(RDxNode* parent) {
  SetBrowserVisible(true);
  if (!parent) {
    BKxEntry& root = fragment_->RootEntry();
    root.InsertChild(fragment_->StopEntry().Position(), *this);
  } else if (!parent->entries_.empty()) {
    BKxEntry& entry = *parent->entries_[0];
    entry.InsertChild(entry.Children().size(), *this);
  } else {
    throw RSeException("A node was shown under one that the browser does not show.");
  }
}

void RDxNode::RemoveFromBrowser(RDxNode* parent) {
  for (BKxEntry* entry : entries_) {
    if (entry->Parent()->Subject() == parent) {
      entry->Remove();
      return;
    }
  }
}

RDxNodes RDxNode::GetBrowserParents() const {
  RDxNodes parents;
  for (const BKxEntry* entry : entries_) {
    if (RDxNode* parent = entry->Parent()->Subject()) {
      parents.push_back(parent);
    }
  }
  return parents;
}

RDxNode* RDxNode::GetOwningNode() const {
  for (RDxNode* dependent : dependents_) {
    if (dependent && std::ranges::count(dependent->GetOwnedNodes(), this) > 0) {
      return dependent;
    }
  }
  return nullptr;
}

RDxNodes RDxNode::GetReaders() const {
  RDxNodes readers = GetPossibleReaders();
  std::erase_if(readers, [&](const RDxNode* possible) { return !Reads(*possible); });
  return readers;
}

RDxNodes RDxNode::GetPossibleReadersOfMaker(const RDxNode& shown) const {
  RDxNodes readers = GetPossibleReaders();
  std::erase_if(readers, [&](const RDxNode* possible) {
    const RDxNodeId maker = possible->IsHealthy() ? GetMakerRead(*possible) : 0;
    return maker != 0 && maker != shown.GetNodeId();
  });
  return readers;
}

void RDxNode::LinkTo(RDxNode& input) {
  if (!Database()) {
    return;
  }
  if (input.Database() != Database() || input.IsDeleted()) {
    // The input came from the client, whose member says which of its arguments it was.
    const KxArgumentFault fault =
        input.IsDeleted() ? KxArgumentFault::kGone : KxArgumentFault::kOtherDocument;
    throw UTxException("A node can depend only on living nodes of its database.",
                       KxRefuseArgument(E_INVALIDARG, {}, fault));
  }
  input.dependents_.Append(this);
  if (!dependents_.empty()) {
    joined_.emplace_back(this);
  }
}

void RDxNode::UnlinkFrom(RDxNode& input) {
  if (!dependencies_.Contains(&input) && input.dependents_.Remove(this) && input.IsHelper()) {
    // The update deletes it, unless another node has taken it up by then.
    input.Refresh();
  }
}

void RDxNode::MarkStale(bool edited) {
  NoteChanged();
  if (Database() && !awaitingUpdate_) {
    Database()->MarkStale({this, edited});
  }
}
