#include "slots.h"

#include <unordered_map>

#include "literals.h"

namespace {

constexpr int kUnknownSlots = 3;
constexpr int kDispatchSlots = 7;
constexpr int kDefaultMemberDispid = 0;
constexpr int kNewEnumDispid = -4;

using MembersByName = std::unordered_map<std::string, std::vector<const Member*>>;

MembersByName InheritedMembers(const Interface& interface) {
  MembersByName members;
  for (const Interface* base = interface.base; base; base = base->base) {
    for (const Member& member : base->members) {
      members[UpperCase(member.name)].push_back(&member);
    }
  }
  return members;
}

// Only different accessors of one property may share a name.
bool MayShareName(const Member& first, const Member& second) {
  const auto role = [](const Member& member) {
    return member.kind == MemberKind::kReadOnly ? MemberKind::kGet : member.kind;
  };
  return first.kind != MemberKind::kMethod && second.kind != MemberKind::kMethod &&
         role(first) != role(second);
}

int NewDispid(const Member& member) {
  if (member.name == "Item") {
    return kDefaultMemberDispid;
  }
  return member.name == "_NewEnum" ? kNewEnumDispid : member.slot;
}

int FirstSlot(const Interface& interface) {
  if (interface.base) {
    return interface.base->slot_count;
  }
  return interface.is_dual ? kDispatchSlots : kUnknownSlots;
}

}  // namespace

void LayOutSlots(Interface& interface) {
  MembersByName members = InheritedMembers(interface);
  interface.slot_count = FirstSlot(interface);
  for (Member& member : interface.members) {
    auto& namesakes = members[UpperCase(member.name)];
    for (const Member* namesake : namesakes) {
      if (!MayShareName(member, *namesake)) {
        throw IdlError(member.location, Quoted(member.name) + " is already declared at " +
                                            namesake->location.ToString());
      }
    }
    member.slot = interface.slot_count++;
    member.dispid = namesakes.empty() ? NewDispid(member) : namesakes.front()->dispid;
    namesakes.push_back(&member);
  }
}
