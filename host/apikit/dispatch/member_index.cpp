#include "apikit/dispatch/member_index.h"

#include "platform/text.h"

namespace {

// DISPID_NEWENUM is the lowest in use; those below it come out too large to be found.
size_t PositionOf(DISPID dispid) {
  return static_cast<size_t>(dispid) - static_cast<size_t>(DISPID_NEWENUM);
}

}  // namespace

// Script engines do not agree on how to assign an object, so either write serves for the other.
const KxMemberDescription* KxMemberGroup::Select(WORD flags) const {
  if (flags & DISPATCH_PROPERTYPUTREF)
    return putRef ? putRef : put;
  if (flags & DISPATCH_PROPERTYPUT)
    return put ? put : putRef;
  if (flags & DISPATCH_METHOD)
    return read;
  const bool isGet = (flags & DISPATCH_PROPERTYGET) && read && read->kind == KxMemberKind::kGet;
  return isGet ? read : nullptr;
}

KxMemberIndex::KxMemberIndex(const KxInterfaceDescription& described) {
  for (const KxInterfaceDescription* level = &described; level; level = level->base) {
    for (const KxMemberDescription& member : level->members)
      Add(member);
  }
}

const KxMemberGroup* KxMemberIndex::Find(DISPID dispid) const {
  const size_t position = PositionOf(dispid);
  if (position >= groups_.size())
    return nullptr;
  const KxMemberGroup& group = groups_[position];
  return group.read || group.put || group.putRef ? &group : nullptr;
}

const KxMemberGroup* KxMemberIndex::Find(std::wstring_view name) const {
  const auto found = dispids_.find(name);
  return found == dispids_.end() ? nullptr : Find(found->second);
}

void KxMemberIndex::Add(const KxMemberDescription& member) {
  const size_t position = PositionOf(member.dispid);
  if (position >= groups_.size())
    groups_.resize(position + 1);

  KxMemberGroup& group = groups_[position];
  if (member.kind == KxMemberKind::kPut)
    group.put = &member;
  else if (member.kind == KxMemberKind::kPutRef)
    group.putRef = &member;
  else
    group.read = &member;
  dispids_.emplace(member.name, member.dispid);
}

// Declared names are ASCII, where the two cases of a letter differ in one bit.
size_t KxMemberIndex::NameHash::operator()(std::wstring_view name) const {
  constexpr size_t kCaseBit = 'a' ^ 'A';
  constexpr size_t kMultiplier = 31;
  size_t hash = 0;
  for (const wchar_t character : name)
    hash = hash * kMultiplier + (character | kCaseBit);
  return hash;
}

bool KxMemberIndex::NameEquality::operator()(std::wstring_view left,
                                             std::wstring_view right) const {
  return left == right || EqualsIgnoringCase(left, right);
}
