/*
 * Reads an optional bracketed attribute list from the lexer and answers lookups by name, reporting
 * errors at the place where the attribute stood.
 */
#include "attributes.h"

#include <algorithm>

Attributes::Attributes(Lexer& lexer) {
  if (!lexer.Accept("[")) {
    return;
  }
  do {
    // Braced initialisers run left to right, so the location is taken before the name is consumed.
    Attribute attribute{lexer.Here(), lexer.ExpectName(), std::nullopt};
    if (lexer.Accept("(")) {
      // An argument is exactly one token, of whatever kind.
      attribute.argument = lexer.Take();
      lexer.Expect(")");
    }
    attributes_.push_back(std::move(attribute));
  } while (lexer.Accept(","));
  lexer.Expect("]");
}

void Attributes::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const Attribute& attribute : attributes_) {
    if (std::ranges::find(names, attribute.name) == names.end()) {
      throw IdlError(attribute.location, Quoted(attribute.name) + " is not an attribute here");
    }
  }
}

std::optional<Token> Attributes::Argument(std::string_view name) const {
  const Attribute* attribute = Find(name);
  if (!attribute) {
    return std::nullopt;
  }
  if (!attribute->argument) {
    throw IdlError(attribute->location, Quoted(attribute->name) + " needs an argument");
  }
  return attribute->argument;
}

// An attribute that is present without an argument still throws here.
std::string Attributes::Text(std::string_view name) const {
  return Argument(name).value_or(Token{}).text;
}

const Attributes::Attribute* Attributes::Find(std::string_view name) const {
  // If a name is repeated, the first one counts.
  const auto found = std::ranges::find(attributes_, name, &Attribute::name);
  return found == attributes_.end() ? nullptr : &*found;
}
