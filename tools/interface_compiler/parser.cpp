/*
 * Reads the tokens of one IDL file by recursive descent and builds an IdlFile from them. ParseFile
 * handles imports itself and passes everything else to ParseDeclaration, which reads the
 * attributes first and then chooses by keyword. Each function takes exactly the tokens of its own
 * construct, so the next one starts at the right place. The first mistake throws an IdlError, and
 * no partial file is returned. Type names, bases and imports are only recorded here, not looked
 * up.
 */
#include "parser.h"

#include <utility>

#include "attributes.h"
#include "literals.h"

namespace {

int ParseStars(Lexer& lexer) {
  int stars = 0;
  while (lexer.Accept("*")) {
    ++stars;
  }
  return stars;
}

std::string ParseTypeName(Lexer& lexer) {
  // The two words are joined by one space, whatever stood between them, which gives the spelling
  // of the basic type table, such as "unsigned long".
  return lexer.Accept("unsigned") ? "unsigned " + lexer.ExpectName() : lexer.ExpectName();
}

// Stars inside and outside the parentheses are counted apart: SAFEARRAY(IDispatch*)* has the name
// IDispatch, element_stars 1 and stars 1, while BSTR* has stars 1 and element_stars 0.
Type ParseType(Lexer& lexer) {
  Type type;
  type.is_array = lexer.Accept("SAFEARRAY");
  if (type.is_array) {
    lexer.Expect("(");
    type.name = ParseTypeName(lexer);
    type.element_stars = ParseStars(lexer);
    lexer.Expect(")");
  } else {
    type.name = ParseTypeName(lexer);
  }
  type.stars = ParseStars(lexer);
  return type;
}

Parameter ParseParameter(Lexer& lexer) {
  const Attributes attributes(lexer);
  attributes.AllowOnly({"in", "out", "retval", "optional", "defaultvalue"});

  Parameter parameter;
  parameter.location = lexer.Here();
  parameter.type = ParseType(lexer);
  parameter.name = lexer.ExpectName();
  parameter.out = attributes.Has("out");
  // A parameter without a direction counts as an input; [out] alone is not one, and [in, out] is
  // both.
  parameter.in = attributes.Has("in") || !parameter.out;
  parameter.retval = attributes.Has("retval");
  parameter.default_value = attributes.Argument("defaultvalue");
  // A default value makes the parameter optional even without the attribute.
  parameter.optional = attributes.Has("optional") || parameter.default_value;
  return parameter;
}

MemberKind KindOfMember(const Attributes& attributes) {
  constexpr std::pair<std::string_view, MemberKind> kKinds[] = {
      {"propget", MemberKind::kGet},
      {"readonly", MemberKind::kReadOnly},
      {"propput", MemberKind::kPut},
      {"propputref", MemberKind::kPutRef},
  };
  for (const auto& [attribute, kind] : kKinds) {
    if (attributes.Has(attribute)) {
      // The allowed list holds just the kind that was found, so a second kind such as propput
      // beside propget is outside it, and so is partialresults, which belongs to methods.
      attributes.AllowOnly({attribute, "helpstring"});
      return kind;
    }
  }
  attributes.AllowOnly({"helpstring", "partialresults"});
  return MemberKind::kMethod;
}

Member ParseMember(Lexer& lexer) {
  const Attributes attributes(lexer);
  lexer.Expect("HRESULT");

  Member member;
  member.location = lexer.Here();
  member.name = lexer.ExpectName();
  member.help = attributes.Text("helpstring");
  member.kind = KindOfMember(attributes);
  member.hands_out_on_failure = attributes.Has("partialresults");
  lexer.Expect("(");
  // An empty list is handled first, because the loop always reads a parameter. For the same reason
  // a comma must be followed by another one.
  if (!lexer.Accept(")")) {
    do {
      member.parameters.push_back(ParseParameter(lexer));
    } while (lexer.Accept(","));
    lexer.Expect(")");
  }
  lexer.Expect(";");
  return member;
}

// Called for definitions only; a forward declaration may lack both.
void RequireIdentity(const Interface& interface) {
  if (interface.id.empty() || interface.help.empty()) {
    throw IdlError(interface.location, Quoted(interface.name) + " needs a uuid and a helpstring");
  }
}

void ParseInterfaceBody(Lexer& lexer, Interface& interface) {
  RequireIdentity(interface);
  interface.is_defined = true;
  lexer.Expect(":");
  interface.base_name = lexer.ExpectName();
  lexer.Expect("{");
  // At the end of the file the brace is never found, but ParseMember then fails on the missing
  // HRESULT, so the loop cannot run on.
  while (!lexer.Accept("}")) {
    interface.members.push_back(ParseMember(lexer));
  }
  lexer.Expect(";");
}

Interface ParseHeading(Lexer& lexer, const Attributes& attributes) {
  Interface interface;
  interface.location = lexer.Here();
  interface.name = lexer.ExpectName();
  interface.help = attributes.Text("helpstring");
  // Upper case gives ids that differ only in the case of their digits the same text.
  interface.id = UpperCase(attributes.Text("uuid"));
  // An absent uuid passes here, since a forward declaration needs none; one that is present must
  // be well formed.
  if (attributes.Has("uuid") && !IsGuid(interface.id)) {
    throw IdlError(interface.location, Quoted(interface.id) + " is not an interface id");
  }
  return interface;
}

Interface ParseInterface(Lexer& lexer, const Attributes& attributes) {
  attributes.AllowOnly({"object", "dual", "uuid", "helpstring"});
  Interface interface = ParseHeading(lexer, attributes);
  // A semicolon right after the name makes this a forward declaration: is_defined stays false and
  // base_name keeps its default.
  if (!lexer.Accept(";")) {
    ParseInterfaceBody(lexer, interface);
  }
  return interface;
}

// A method of a dispinterface: `[id(0x...)] void Name(...);`, called by its id alone.
Member ParseDispatchMethod(Lexer& lexer) {
  const Attributes attributes(lexer);
  attributes.AllowOnly({"id", "helpstring"});
  Member member;
  member.location = lexer.Here();
  const auto id = attributes.Argument("id");
  // A missing id and one that is no 32-bit integer both end as nullopt and share the error below.
  // Large hexadecimal ids turn negative: 0xFFFFFFFC is stored as -4.
  const auto dispid = id ? ParseInteger(id->text) : std::nullopt;
  if (!dispid) {
    throw IdlError(member.location, "a method of a dispinterface needs an [id] of 32 bits");
  }
  member.dispid = *dispid;
  member.help = attributes.Text("helpstring");
  lexer.Expect("void");
  member.name = lexer.ExpectName();
  lexer.Expect("(");
  if (!lexer.Accept(")")) {
    do {
      member.parameters.push_back(ParseParameter(lexer));
    } while (lexer.Accept(","));
    lexer.Expect(")");
  }
  lexer.Expect(";");
  return member;
}

// Only methods: no dispinterface here has properties.
Interface ParseDispinterface(Lexer& lexer, const Attributes& attributes) {
  attributes.AllowOnly({"uuid", "helpstring"});
  Interface interface = ParseHeading(lexer, attributes);
  RequireIdentity(interface);
  interface.is_defined = true;
  interface.is_dispinterface = true;
  lexer.Expect("{");
  // Both labels are required, and the properties section must be empty.
  lexer.Expect("properties");
  lexer.Expect(":");
  lexer.Expect("methods");
  lexer.Expect(":");
  while (!lexer.Accept("}")) {
    interface.members.push_back(ParseDispatchMethod(lexer));
  }
  lexer.Expect(";");
  return interface;
}

std::int32_t ParseEnumeratorValue(Lexer& lexer) {
  // The token is only peeked at until it has proved to be an integer, so that the error names it
  // and not its successor.
  const auto value = ParseInteger(lexer.Peek().text);
  if (!value) {
    lexer.FailExpecting("an integer of 32 bits");
  }
  lexer.Take();
  return *value;
}

Enumeration ParseEnumeration(Lexer& lexer, const Attributes& attributes) {
  attributes.AllowOnly({"helpstring"});

  // Braces evaluate their initializers from left to right, so Here() gives the line of the name
  // before ExpectName takes it. The enumerators and imports below rely on this too.
  Enumeration enumeration{lexer.Here(), lexer.ExpectName(), attributes.Text("helpstring"), {}};
  lexer.Expect("{");
  // Unsigned, so that counting on from 2147483647 wraps to -2147483648 instead of overflowing a
  // signed integer. For A, B = 5, C the values are 0, 5 and 6.
  std::uint32_t next_value = 0;
  // Testing for the brace before each name allows an empty list and a comma after the last
  // enumerator.
  while (lexer.Peek().text != "}") {
    Enumerator enumerator{lexer.Here(), lexer.ExpectName(), static_cast<std::int32_t>(next_value)};
    if (lexer.Accept("=")) {
      enumerator.value = ParseEnumeratorValue(lexer);
    }
    next_value = enumerator.value + 1u;
    enumeration.enumerators.push_back(std::move(enumerator));
    if (!lexer.Accept(",")) {
      break;
    }
  }
  lexer.Expect("}");
  lexer.Expect(";");
  return enumeration;
}

void ParseDeclaration(Lexer& lexer, IdlFile& file) {
  const Attributes attributes(lexer);
  if (lexer.Accept("interface")) {
    file.interfaces.push_back(ParseInterface(lexer, attributes));
  } else if (lexer.Accept("dispinterface")) {
    file.interfaces.push_back(ParseDispinterface(lexer, attributes));
  } else if (lexer.Accept("enum")) {
    file.enumerations.push_back(ParseEnumeration(lexer, attributes));
  } else {
    // The message lists 'import' as well, although ParseFile has already tried it: an import with
    // attributes before it ends up here.
    lexer.FailExpecting("'import', 'interface', 'dispinterface' or 'enum'");
  }
}

}  // namespace

IdlFile ParseFile(std::string path, Lexer& lexer) {
  IdlFile file;
  file.path = std::move(path);
  while (lexer.Peek().kind != TokenKind::kEnd) {
    if (lexer.Accept("import")) {
      file.imports.push_back({lexer.Here(), lexer.ExpectText()});
      lexer.Expect(";");
    } else {
      ParseDeclaration(lexer, file);
    }
  }
  return file;
}
