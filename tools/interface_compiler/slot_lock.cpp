/*
 * Turns the laid-out interfaces into a lock text and compares a published lock with the present
 * layouts. Both sides meet in Layout: LayoutsOf builds it from the model, ReadLock from the text,
 * and CheckInterface holds one against the other. Members are compared as the strings of
 * LockedName, so a change of name or DISPID shows as a different word. LayOutSlots must have run
 * on the interfaces first.
 */
#include "slot_lock.h"

#include <map>
#include <sstream>

namespace {

// A member as the lock writes it: `Name` reads, `Name=` writes, `Name=&` writes a reference and
// `Name()` is a method; `@N` follows where its DISPID is not its slot.
std::string LockedName(const Member& member) {
  std::string text = member.name;
  switch (member.kind) {
    case MemberKind::kMethod:
      text += "()";
      break;
    case MemberKind::kPut:
      text += "=";
      break;
    case MemberKind::kPutRef:
      text += "=&";
      break;
    case MemberKind::kGet:
    // Both kinds of read look alike, so turning one into the other leaves the lock unchanged.
    case MemberKind::kReadOnly:
      break;
  }
  // A get at slot 7 is `Size`, and the put at slot 8 that shares its DISPID is `Size=@7`.
  if (member.dispid != member.slot) {
    text += "@" + std::to_string(member.dispid);
  }
  return text;
}

// The layout of one interface: its id, its first slot, and its members in slot order.
struct Layout {
  std::string id;
  int first_slot = 0;
  std::vector<std::string> members;
};

std::map<std::string, Layout> LayoutsOf(const std::vector<IdlFile>& files) {
  std::map<std::string, Layout> layouts;
  for (const IdlFile& file : files) {
    for (const Interface& interface : file.interfaces) {
      if (!interface.is_defined || interface.is_dispinterface) {
        continue;
      }
      Layout& layout = layouts[interface.name];
      // The dash holds the place of a missing id, as ReadLock splits at spaces and would take the
      // slot for the id.
      layout.id = interface.id.empty() ? "-" : interface.id;
      // slot_count is one past the last slot: 10 with 3 members gives a first slot of 7.
      layout.first_slot = interface.slot_count - static_cast<int>(interface.members.size());
      for (const Member& member : interface.members) {
        layout.members.push_back(LockedName(member));
      }
    }
  }
  return layouts;
}

std::map<std::string, Layout> ReadLock(const std::string& lock) {
  std::map<std::string, Layout> layouts;
  std::istringstream lines(lock);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name;
    Layout layout;
    // Blank lines and others that lack a name, an id or a number are passed over.
    if (!(words >> name >> layout.id >> layout.first_slot)) {
      continue;
    }
    for (std::string member; words >> member;) {
      layout.members.push_back(member);
    }
    layouts[name] = layout;
  }
  return layouts;
}

// Adds at most one fault, because one displaced member shifts all that follow: with `A() B()`
// locked from slot 7 and `A() C() B()` declared, only `B()` is reported, at slot 8, which now
// holds `C()`.
void CheckInterface(const std::string& name, const Layout& locked, const Layout& current,
                    std::vector<std::string>& faults) {
  if (current.id != locked.id) {
    faults.push_back(name + " has the id " + current.id + ", and was published as " + locked.id);
    return;
  }
  if (current.first_slot != locked.first_slot) {
    faults.push_back(name + "'s members start at slot " + std::to_string(current.first_slot) +
                     ", and were published from slot " + std::to_string(locked.first_slot) +
                     ": a member was added to or taken from an interface that it extends");
    return;
  }
  // Runs over the locked members only, so those appended later pass.
  for (size_t index = 0; index < locked.members.size(); ++index) {
    const std::string slot = std::to_string(locked.first_slot + static_cast<int>(index));
    const std::string& published = locked.members[index];
    if (index >= current.members.size()) {
      faults.push_back(name + "." + published + " was published at slot " + slot +
                       " and is no longer declared");
      return;
    }
    if (current.members[index] != published) {
      faults.push_back(name + "." + published + " was published at slot " + slot +
                       ", which now holds " + current.members[index]);
      return;
    }
  }
}

}  // namespace

std::string WriteSlotLock(const std::vector<IdlFile>& files) {
  std::string text;
  for (const auto& [name, layout] : LayoutsOf(files)) {
    text += name + " " + layout.id + " " + std::to_string(layout.first_slot);
    for (const std::string& member : layout.members) {
      text += " " + member;
    }
    text += "\n";
  }
  return text;
}

std::vector<std::string> CheckSlotLock(const std::string& lock, const std::vector<IdlFile>& files) {
  const std::map<std::string, Layout> current = LayoutsOf(files);
  std::vector<std::string> faults;
  for (const auto& [name, locked] : ReadLock(lock)) {
    const auto found = current.find(name);
    // LayoutsOf leaves out dispinterfaces, so an interface turned into one is reported here as
    // well.
    if (found == current.end()) {
      faults.push_back(name + " was published and is no longer declared");
      continue;
    }
    CheckInterface(name, locked, found->second, faults);
  }
  return faults;
}
