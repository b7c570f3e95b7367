/*
 * Numbers the members of one interface in declaration order, after the slots of its base, and
 * derives their DISPIDs. LayOutSlots checks each name against the interface's own earlier members
 * and then against those of the whole base chain. Accessors of one property can share a DISPID
 * even when a base declares one and the derived interface the other.
 */
#include "slots.h"

#include <unordered_map>

#include "literals.h"

namespace {

// IUnknown has three methods, and IDispatch adds four to them.
constexpr int kUnknownSlots = 3;
constexpr int kDispatchSlots = 7;
constexpr int kDefaultMemberDispid = 0;
constexpr int kNewEnumDispid = -4;

using MembersByName = std::unordered_map<std::string, std::vector<const Member*>>;

MembersByName InheritedMembers(const Interface& interface) {
  MembersByName members;
  // Goes from the nearest base outwards, so the front of each list comes from the closest
  // interface that has the name.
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

IdlError AlreadyDeclared(const Member& member, const Member& namesake) {
  return IdlError(member.location,
                  Quoted(member.name) + " is already declared at " + namesake.location.ToString());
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
  const MembersByName inherited = InheritedMembers(interface);
  MembersByName own;
  interface.slot_count = FirstSlot(interface);
  for (Member& member : interface.members) {
    const std::string name = UpperCase(member.name);
    auto& namesakes = own[name];
    for (const Member* namesake : namesakes) {
      if (!MayShareName(member, *namesake)) {
        throw AlreadyDeclared(member, *namesake);
      }
    }
    // An interface may declare again a property that it inherits, of another type; its own
    // accessors then hold the name. A method stays the only member of its name.
    const auto found = inherited.find(name);
    bool shares = found != inherited.end();
    if (shares) {
      for (const Member* namesake : found->second) {
        if (member.kind == MemberKind::kMethod || namesake->kind == MemberKind::kMethod) {
          throw AlreadyDeclared(member, *namesake);
        }
        // The loop goes on once this is false, so that a method farther up the chain is still
        // refused.
        shares = shares && MayShareName(member, *namesake);
      }
    }
    // The slot is set before the DISPID because NewDispid falls back on it.
    member.slot = interface.slot_count++;
    // Suppose a base has a get `Size` with DISPID 7. A put added here shares the 7. A get declared
    // again at slot 8 instead shadows it with DISPID 8, and a put after that get takes both the 8
    // and `shadows` from it.
    if (!namesakes.empty()) {
      member.dispid = namesakes.front()->dispid;
      member.shadows = namesakes.front()->shadows;
    } else if (shares) {
      member.dispid = found->second.front()->dispid;
    } else {
      member.shadows = found != inherited.end();
      member.dispid = NewDispid(member);
    }
    namesakes.push_back(&member);
  }
}
