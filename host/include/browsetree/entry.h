#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "objstore/field.h"
#include "objstore/object_list.h"
#include "paramcore/node.h"
#include "platform/export.h"

// One line of the browser tree. A fragment's root entry has neither subject nor parent.
class KX_HOST_API BKxEntry : public RSeIDed {
  RSE_OBJECT(BKxEntry, RSeIDed);

  BKxEntry(BKxEntry* parent, RDxNode* subject) : parent_(this, parent), subject_(subject) {}

  RDxNode* Subject() const { return subject_; }
  std::wstring Label() const;
  BKxEntry* Parent() const { return *parent_; }
  const RSeObjectList<BKxEntry>& Children() const { return children_; }

  // Its place among its siblings, and the places that lead to it from the root. Paths compare in
  // the order in which the browser lists its entries.
  std::size_t Position() const;
  std::vector<std::size_t> Path() const;
  // The same, in memory that the caller keeps for it.
  void PathInto(std::vector<std::size_t>& path) const;

  // What this entry and all below it show, in the browser's order.
  RDxNodes SubjectsInOrder() const;

  // Does nothing when a child shows that subject already.
  void InsertChild(std::size_t position, RDxNode& subject);
  void MoveTo(std::size_t position);

  // Its children take its place, but for those that are shown elsewhere too.
  void Remove();

 private:
  RSeField<BKxEntry*> parent_;
  RDxNode* const subject_;
  RSeObjectList<BKxEntry> children_{this};
};
