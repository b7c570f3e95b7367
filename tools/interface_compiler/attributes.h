#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexer.h"

// The bracketed list before a declaration.
class Attributes {
 public:
  // Reads the list, if one comes next.
  explicit Attributes(Lexer& lexer);

  void AllowOnly(std::initializer_list<std::string_view> names) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::optional<Token> Argument(std::string_view name) const;
  // Empty when the attribute is absent.
  std::string Text(std::string_view name) const;

 private:
  struct Attribute {
    Location location;
    std::string name;
    std::optional<Token> argument;
  };

  const Attribute* Find(std::string_view name) const;

  std::vector<Attribute> attributes_;
};
