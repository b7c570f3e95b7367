/*
 * Deletes a set of nodes in two phases: it first grows the set along the graph's links until
 * nothing more joins, then takes the nodes out. The constructor seeds doomed_, and Run adds
 * dependents that ask to go too, helpers left without a use, and owned nodes. One refusal makes
 * Run return E_FAIL before it removes anything. Otherwise the survivors are detached and refreshed
 * before the first doomed node is erased.
 */
#include "deletion.h"

#include <algorithm>

#include "browsetree/entry.h"
#include "paramcore/attribute.h"
#include "paramcore/fragment.h"
#include "paramcore/stop_node.h"

RDxDeletion::RDxDeletion(const RDxNodes& nodes) {
  for (RDxNode* node : nodes) {
    Doom(node);
  }
}

HRESULT RDxDeletion::Run() {
  // Doom may append to the set during this loop, so the size is read anew each time and added
  // nodes get their turn.
  for (std::size_t next = 0; next < doomed_.size(); ++next) {
    DoomCompanionsOf(*doomed_[next]);
  }
  if (std::ranges::any_of(doomed_, [&](const RDxNode* node) { return IsRefused(*node); })) {
    return E_FAIL;
  }
  // What read a doomed node through a node that shows it reads that node again without it.
  for (RDxNode* node : doomed_) {
    for (const RDxNode* showing : node->GetShowingNodes()) {
      for (RDxNode* reader : showing->GetReaders()) {
        if (!doomed_.Contains(reader)) {
          reader->Refresh();
        }
      }
    }
  }
  // The nodes are told while the links between them still stand.
  for (RDxNode* node : doomed_) {
    node->OnDeleting();
  }
  for (RDxNode* node : doomed_) {
    ReleaseSurvivorsOf(*node);
  }
  for (RDxNode* node : doomed_) {
    Remove(*node);
  }
  return S_OK;
}

void RDxDeletion::Doom(RDxNode* node) {
  if (node && !node->IsDeleted()) {
    doomed_.Insert(node);
  }
}

void RDxDeletion::DoomCompanionsOf(const RDxNode& node) {
  for (RDxNode* dependent : node.Dependents()) {
    if (dependent->OnInputDeleted(node) == RDxLossResponse::kDeleteToo) {
      Doom(dependent);
    }
  }
  for (RDxNode* input : node.Dependencies()) {
    // A helper shared by two nodes stays while the second one survives. If that one is doomed
    // later, its own turn checks the helper again.
    if (input->IsHelper() && !HasSurvivingDependent(*input)) {
      Doom(input);
    }
  }
  for (RDxNode* owned : node.GetOwnedNodes()) {
    Doom(owned);
  }
}

bool RDxDeletion::HasSurvivingDependent(const RDxNode& node) const {
  return !std::ranges::all_of(
      node.Dependents(), [&](const RDxNode* dependent) { return doomed_.Contains(dependent); });
}

bool RDxDeletion::IsRefused(const RDxNode& node) const {
  // A stop node in the set makes the whole deletion fail.
  return KxIsA<RDxStopNode>(&node) ||
         std::ranges::any_of(node.Dependents(), [&](const RDxNode* dependent) {
           return !doomed_.Contains(dependent) &&
                  dependent->OnInputDeleted(node) == RDxLossResponse::kRefuse;
         });
}

void RDxDeletion::ReleaseSurvivorsOf(RDxNode& node) const {
  for (RDxNode* dependent : node.Dependents()) {
    if (doomed_.Contains(dependent)) {
      continue;
    }
    if (dependent->OnInputDeleted(node) == RDxLossResponse::kFallSick) {
      dependent->state_.Set(RDxNode::State::kLostInput, true);
    }
    // An input can be listed more than once, and Refresh must not meet it again.
    while (dependent->dependencies_.Contains(&node)) {
      dependent->dependencies_.Remove(&node);
    }
    dependent->Refresh();
  }
}

void RDxDeletion::Remove(RDxNode& node) {
  for (RDxNode* input : node.Dependencies()) {
    input->dependents_.Remove(&node);
  }
  while (!node.BrowserEntries().empty()) {
    node.BrowserEntries().back()->Remove();
  }
  for (RDxAttribute* attribute = node.GetAttributeChain(); attribute;
       attribute = attribute->next()) {
    attribute->Erase();
  }
  node.GetFragment()->Unlist(node);
  node.Erase();
}
