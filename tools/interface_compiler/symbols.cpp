/*
 * Indexes the declarations of all files by name and refuses clashes while doing so. The
 * constructor fills the maps through the two Declare methods, which rely on ClaimName for names
 * and ClaimId for interface ids. The maps hold pointers into `files`, so its vectors must stay put
 * as long as this object is used.
 */
#include "symbols.h"

#include "literals.h"

namespace {

// Matches case exactly and gives null for an unknown name, which callers use to tell kinds of
// names apart.
template <typename Map>
typename Map::mapped_type FindIn(const Map& map, const std::string& name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : found->second;
}

IdlError Repeated(const std::string& name, const Location& location, const Location& first) {
  return {location, Quoted(name) + " is already declared at " + first.ToString()};
}

}  // namespace

Symbols::Symbols(std::vector<IdlFile>& files) {
  for (IdlFile& file : files) {
    for (const Enumeration& enumeration : file.enumerations) {
      Declare(enumeration);
    }
    for (Interface& interface : file.interfaces) {
      Declare(interface);
    }
  }
}

const Interface* Symbols::FindInterface(const std::string& name) const {
  return FindIn(interfaces_, name);
}

const Enumeration* Symbols::FindEnumeration(const std::string& name) const {
  return FindIn(enumerations_, name);
}

const Enumerator* Symbols::FindEnumerator(const std::string& name) const {
  return FindIn(enumerators_, name);
}

void Symbols::Declare(Interface& interface) {
  // A new name leaves a null here, which marks the first declaration. Only that one claims the
  // name, as an interface may be declared several times but defined once.
  Interface*& known = interfaces_[interface.name];
  if (!known) {
    ClaimName(interface.name, interface.location);
    known = &interface;
  } else if (known->is_defined && interface.is_defined) {
    throw Repeated(interface.name, interface.location, known->location);
  } else if (!known->id.empty() && !interface.id.empty()) {
    if (known->id != interface.id) {
      throw IdlError(interface.location,
                     Quoted(interface.name) + " has another id at " + known->location.ToString());
    }
    known->id_is_restated = true;
    interface.id_is_restated = true;
  }
  // A definition takes over from an earlier forward declaration, so that ResolveBase can find it
  // among the visible ones.
  if (interface.is_defined || known->id.empty()) {
    known = &interface;
  }
  ClaimId(interface);
}

void Symbols::Declare(const Enumeration& enumeration) {
  ClaimName(enumeration.name, enumeration.location);
  enumerations_[enumeration.name] = &enumeration;
  for (const Enumerator& enumerator : enumeration.enumerators) {
    // Enumerators claim names too, so two enumerations cannot have `Red` and `RED`.
    ClaimName(enumerator.name, enumerator.location);
    enumerators_[enumerator.name] = &enumerator;
  }
}

// Scripts ignore case, so names that differ only in case are the same.
void Symbols::ClaimName(const std::string& name, const Location& location) {
  const auto [claim, is_new] = claimed_names_.emplace(UpperCase(name), location);
  if (!is_new) {
    throw Repeated(name, location, claim->second);
  }
}

void Symbols::ClaimId(const Interface& interface) {
  if (interface.id.empty()) {
    return;
  }
  // If the id is taken, emplace gives the entry already there, so `holder` is the first to claim
  // it; the same name is a redeclaration and passes.
  const Interface& holder = *claimed_ids_.emplace(interface.id, &interface).first->second;
  if (holder.name != interface.name) {
    throw IdlError(interface.location, "the id " + interface.id + " already belongs to " +
                                           Quoted(holder.name) + " at " +
                                           holder.location.ToString());
  }
}
