/*
 * Sorts objects into kinds and works out, once for each kind, which described interfaces it
 * answers and which members can be called on it. Kind::Of builds a key from the object and looks
 * it up in a map shared by the whole process; for a new key, Examine queries the interfaces and
 * TargetsOf lists their members. InterfacesMet reads the same map, so its answer grows as more
 * objects are met.
 */
#include "sweep/kind.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <typeinfo>

#include "platform/text.h"
#include "support/late.h"
#include "sweep/exemptions.h"

namespace {

// The class, the place of its IDispatch part (a proxy uses another), and the object type.
// Classes are told apart by address: on Windows, type_index cannot order those local to a file.
using KindKey = std::tuple<const std::type_info*, std::ptrdiff_t, LONG>;

// Kind::Of hands out references into this map and others keep the addresses, so entries are not
// removed. Adding to a std::map leaves those references valid.
std::map<KindKey, Kind> kinds;

KindKey KindKeyOf(IUnknown* object) {
  const auto identity = As<IUnknown>(object);
  const auto dispatch = As<IDispatch>(object);
  if (!dispatch)
    return {&typeid(*identity.p), 0, 0};

  // Calls the object's own `Type` property. If that fails or gives something other than a VT_I4,
  // the code counts as 0.
  const Late type = Late(dispatch)(L"Type");
  const bool hasCode = SUCCEEDED(type.Result()) && type.Value().vt == VT_I4;
  return {&typeid(*identity.p),
          reinterpret_cast<char*>(dispatch.p) - reinterpret_cast<char*>(identity.p),
          hasCode ? type.Integer() : 0};
}

// Counts the levels of inheritance: 0 for null, 1 for an interface without a described base, 2 for
// one derived from it.
int DepthOf(const KxInterfaceDescription* described) {
  return described ? 1 + DepthOf(described->base) : 0;
}

std::vector<Target> TargetsOf(const std::vector<const KxInterfaceDescription*>& interfaces) {
  std::vector<Target> targets;
  std::set<const KxInterfaceDescription*> covered;
  for (const KxInterfaceDescription* queried : interfaces) {
    // Stops at the first level seen before, since its bases were covered along with it. If B and C
    // both derive from A, asking B and then C lists the members of B, A and C, with those of A
    // reached through B.
    for (auto* level = queried; level && covered.insert(level).second; level = level->base) {
      for (const KxMemberDescription& member : level->members)
        targets.push_back({queried, level, &member});
    }
  }
  std::erase_if(targets, IsNeverCalled);
  return targets;
}

Kind Examine(IUnknown* object) {
  Kind kind;
  for (const KxInterfaceDescription& described : KxDescribeLibrary().interfaces) {
    CComPtr<IUnknown> part;
    if ((described.isDual || IsUnanswered(described)) &&
        object->QueryInterface(described.iid, reinterpret_cast<void**>(&part)) == S_OK)
      kind.interfaces.push_back(&described);
  }
  // The deepest interface comes first and gives the kind its name; equals keep the library's
  // order. TargetsOf relies on this too, as inherited members are then reached through the most
  // derived interface.
  std::ranges::stable_sort(kind.interfaces, std::greater(), DepthOf);
  kind.name = kind.interfaces.empty() ? "IUnknown" : ToUtf8(kind.interfaces.front()->name);
  kind.targets = TargetsOf(kind.interfaces);
  return kind;
}

}  // namespace

const Kind& Kind::Of(IUnknown* object) {
  const KindKey key = KindKeyOf(object);
  const auto known = kinds.find(key);
  return known != kinds.end() ? known->second : kinds[key] = Examine(object);
}

// Compares addresses, so the description must be the library's own entry and not a copy.
bool Kind::Answers(const KxInterfaceDescription& described) const {
  return std::ranges::count(interfaces, &described) != 0;
}

std::set<std::string> InterfacesMet() {
  std::set<std::string> names;
  for (const KxInterfaceDescription& described : KxDescribeLibrary().interfaces) {
    const auto answers = [&](const auto& entry) { return entry.second.Answers(described); };
    if (std::ranges::any_of(kinds, answers))
      names.insert(ToUtf8(described.name));
  }
  return names;
}
