#pragma once

// What the IDL files declare. The parser fills in what is written, the resolver what follows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "basic_type.h"
#include "diagnostic.h"
#include "lexer.h"

struct Interface;
struct Enumeration;

// The type of a parameter. For a SAFEARRAY the name is that of its elements.
struct Type {
  std::string name;
  bool is_array = false;
  int element_stars = 0;
  int stars = 0;

  // Resolved: how a VARIANT carries it, and what it was declared as.
  const BasicType* basic = nullptr;
  const Interface* interface = nullptr;
  const Enumeration* enumeration = nullptr;
  bool by_reference = false;
};

// A parameter of a member.
struct Parameter {
  Location location;
  std::string name;
  Type type;
  bool in = false;
  bool out = false;
  bool retval = false;
  bool optional = false;
  // The resolver turns a named default into its number.
  std::optional<Token> default_value;
};

enum class MemberKind { kMethod, kGet, kReadOnly, kPut, kPutRef };

// A method, or one accessor of a property.
struct Member {
  Location location;
  std::string name;
  std::string help;
  MemberKind kind = MemberKind::kMethod;
  std::vector<Parameter> parameters;
  // [partialresults]: when it fails, it still hands out what it could make.
  bool hands_out_on_failure = false;

  int slot = 0;
  int dispid = 0;
  // It takes over the name of an inherited member of another kind or signature, which late
  // binding then no longer reaches by that name.
  bool shadows = false;
};

// The definition of an interface, or a forward declaration, which may lack the id.
struct Interface {
  Location location;
  std::string name;
  std::string help;
  std::string id;
  std::string base_name = "IDispatch";
  bool is_defined = false;
  // A dispinterface: clients implement it, and it is only called through IDispatch::Invoke with
  // each member's [id], so it has neither slots nor a boundary.
  bool is_dispinterface = false;
  std::vector<Member> members;

  // The declaration that says most about this name: its definition, if there is one.
  const Interface* canonical = nullptr;
  // Null for IUnknown and IDispatch.
  const Interface* base = nullptr;
  bool is_dual = true;
  bool id_is_restated = false;
  int slot_count = 0;
};

// One named value of an enumeration.
struct Enumerator {
  Location location;
  std::string name;
  std::int32_t value = 0;
};

// A set of named codes.
struct Enumeration {
  Location location;
  std::string name;
  std::string help;
  std::vector<Enumerator> enumerators;
};

// An import statement.
struct Import {
  Location location;
  std::string path;
};

// One IDL file; its path is relative to the folder that is compiled.
struct IdlFile {
  std::string path;
  std::vector<Import> imports;
  std::vector<Enumeration> enumerations;
  std::vector<Interface> interfaces;
};
