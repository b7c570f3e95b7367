/*
 * Maintains a tree of browser entries in which one subject node may have several entries. A child
 * stands both in its parent's list of children and in its subject's list of entries, and insertion
 * and removal update the two together.
 */
#include "browsetree/entry.h"

#include <algorithm>

RSE_DEFINE_OBJECT(BKxEntry);

std::wstring BKxEntry::Label() const {
  return subject_ ? subject_->GetBrowserLabel() : std::wstring();
}

std::size_t BKxEntry::Position() const {
  return Parent() ? Parent()->children_.IndexOf(this).value_or(0) : 0;
}

std::vector<std::size_t> BKxEntry::Path() const {
  std::vector<std::size_t> path;
  PathInto(path);
  return path;
}

void BKxEntry::PathInto(std::vector<std::size_t>& path) const {
  path.clear();
  for (const BKxEntry* entry = this; entry->Parent(); entry = entry->Parent()) {
    path.push_back(entry->Position());
  }
  // Positions were gathered from the entry upwards: the third child of the root's second child
  // gives 2, 1 and becomes {1, 2}. The root's path is empty.
  std::ranges::reverse(path);
}

RDxNodes BKxEntry::SubjectsInOrder() const {
  RDxNodes subjects;
  for (std::vector<const BKxEntry*> pending{this}; !pending.empty();) {
    const BKxEntry* entry = pending.back();
    pending.pop_back();
    if (entry->subject_) {
      subjects.push_back(entry->subject_);
    }
    // Children are stacked last to first so that the first is popped next, giving parents before
    // children in display order.
    for (std::size_t child = entry->children_.size(); child > 0; --child) {
      pending.push_back(entry->children_[child - 1]);
    }
  }
  return subjects;
}

void BKxEntry::InsertChild(std::size_t position, RDxNode& subject) {
  // A subject already shown under this entry is not added again.
  if (std::ranges::count(subject.entries_, this, &BKxEntry::Parent) == 0) {
    auto* child = Database()->Create<BKxEntry>(this, &subject);
    children_.Insert(position, child);
    subject.entries_.Append(child);
  }
}

void BKxEntry::MoveTo(std::size_t position) {
  Parent()->children_.Remove(this);
  // The position counts without the entry itself: moving A to 1 in A, B, C gives B, A, C.
  Parent()->children_.Insert(position, this);
  // Stamps the entry, as every other change of a list of children stamps the child, so that those
  // who follow the browser by the stamps can place the move.
  parent_.Set(Parent());
}

void BKxEntry::Remove() {
  while (!children_.empty()) {
    BKxEntry* child = children_[0];
    // A child whose subject is shown elsewhere goes too, while a subject's last entry moves up to
    // just before this one, which keeps the children's order.
    if (child->subject_->entries_.size() > 1) {
      child->Remove();
    } else {
      children_.Remove(child);
      child->parent_.Set(Parent());
      Parent()->children_.Insert(Position(), child);
    }
  }
  Parent()->children_.Remove(this);
  subject_->entries_.Remove(this);
  Erase();
}
