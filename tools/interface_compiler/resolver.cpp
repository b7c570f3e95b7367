/*
 * Links interfaces to their bases, lays out their slots, and then resolves the signatures of their
 * members. Resolve indexes all names first and visits the files depth-first along their imports,
 * so that a base is laid out before whatever extends it. Signatures wait for a second pass because
 * they read is_dual, which the visits set. Symbols and the sets of visible definitions point into
 * `files`, so its vectors must not grow or move meanwhile.
 */
#include "resolver.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "literals.h"
#include "signatures.h"
#include "slots.h"
#include "symbols.h"

namespace {

// A dispinterface's methods are told apart by their ids, and scripts name them.
void CheckDispatchIds(const Interface& interface) {
  std::set<int> ids;
  std::set<std::string> names;
  for (const Member& member : interface.members) {
    if (!ids.insert(member.dispid).second) {
      throw IdlError(member.location, "the id of " + Quoted(member.name) + " is repeated");
    }
    if (!names.insert(UpperCase(member.name)).second) {
      throw IdlError(member.location, Quoted(member.name) + " is repeated");
    }
  }
}

// Lays out the interfaces of each file after those of the files that it imports.
class InheritanceResolver {
 public:
  InheritanceResolver(std::vector<IdlFile>& files, const Symbols& symbols)
      : files_(files), symbols_(symbols) {}

  void Visit(IdlFile& file) {
    if (progress_.contains(&file)) {
      return;
    }
    // The entry is made before the imports are followed, which is how a cycle shows: if A imports
    // B and B imports A, the inner Visit of A returns at once, is_done is still false, and
    // VisitImport throws at B's import. The reference outlives the insertions of nested visits,
    // since unordered_map does not move its elements.
    Progress& progress = progress_[&file];
    for (const Import& import : file.imports) {
      const Definitions& imported = VisitImport(import);
      // Copies all that the import itself sees, so definitions are visible through a chain of
      // imports.
      progress.visible.insert(imported.begin(), imported.end());
    }
    for (Interface& interface : file.interfaces) {
      interface.canonical = symbols_.FindInterface(interface.name);
      if (interface.is_dispinterface) {
        interface.is_dual = false;
        CheckDispatchIds(interface);
        progress.visible.insert(&interface);
      } else if (interface.is_defined) {
        ResolveBase(interface, progress.visible);
        LayOutSlots(interface);
        // Added only after its layout, so an interface cannot name itself or a later one as its
        // base.
        progress.visible.insert(&interface);
      }
    }
    progress.is_done = true;
  }

 private:
  using Definitions = std::set<const Interface*>;

  struct Progress {
    Definitions visible;
    bool is_done = false;
  };

  const Definitions& VisitImport(const Import& import) {
    const auto file = std::ranges::find(files_, import.path, &IdlFile::path);
    if (file == files_.end()) {
      throw IdlError(import.location, "there is no file " + Quoted(import.path));
    }
    Visit(*file);
    const Progress& progress = progress_[&*file];
    if (!progress.is_done) {
      throw IdlError(import.location, Quoted(import.path) + " imports this file in turn");
    }
    return progress.visible;
  }

  void ResolveBase(Interface& interface, const Definitions& visible) const {
    if (interface.base_name == "IDispatch" || interface.base_name == "IUnknown") {
      interface.is_dual = interface.base_name == "IDispatch";
      return;
    }
    interface.base = symbols_.FindInterface(interface.base_name);
    // An unknown name gives null, which is never in the set, so this check also guards the
    // dereference below.
    if (!visible.contains(interface.base)) {
      throw IdlError(interface.location, "the base " + Quoted(interface.base_name) +
                                             " is neither defined above nor imported");
    }
    if (interface.base->is_dispinterface) {
      throw IdlError(interface.location,
                     "the base " + Quoted(interface.base_name) + " is a dispinterface");
    }
    interface.is_dual = interface.base->is_dual;
  }

  std::vector<IdlFile>& files_;
  const Symbols& symbols_;
  std::unordered_map<const IdlFile*, Progress> progress_;
};

}  // namespace

void Resolve(std::vector<IdlFile>& files) {
  const Symbols symbols(files);
  InheritanceResolver inheritance(files, symbols);
  for (IdlFile& file : files) {
    inheritance.Visit(file);
  }
  for (IdlFile& file : files) {
    for (Interface& interface : file.interfaces) {
      for (Member& member : interface.members) {
        ResolveSignature(member, symbols);
      }
    }
  }
}
