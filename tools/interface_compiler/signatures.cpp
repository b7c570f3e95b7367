/*
 * Checks the parameters of one member and completes them in place: types get their basic type and
 * by_reference, and symbolic defaults become numbers. ResolveSignature looks at the member's kind
 * last, when [retval] is known to stand only on a final [out]. The is_dual of the interfaces must
 * already be settled, as it decides which basic type a pointer to one gets.
 */
#include "signatures.h"

#include <unordered_set>

#include "literals.h"

namespace {

// Late binding keeps a call's arguments in a frame of this size: see kKxMaxParameters.
constexpr size_t kMaxParameters = 32;

void Require(bool condition, const Parameter& parameter, const char* reason) {
  if (!condition) {
    throw IdlError(parameter.location, Quoted(parameter.name) + " " + reason);
  }
}

void ResolveTypeName(Type& type, const Location& location, const Symbols& symbols) {
  type.interface = symbols.FindInterface(type.name);
  type.enumeration = symbols.FindEnumeration(type.name);
  // An interface passes as one of the two COM roots and an enumeration as a long; any other name
  // must be a basic type itself.
  if (type.interface) {
    const bool dispatches = type.interface->is_dual || type.interface->is_dispinterface;
    type.basic = FindBasicType(dispatches ? "IDispatch" : "IUnknown");
  } else {
    type.basic = FindBasicType(type.enumeration ? "long" : type.name);
  }
  if (!type.basic) {
    throw IdlError(location, "unknown type " + Quoted(type.name));
  }
}

void ResolveType(Parameter& parameter, const Symbols& symbols) {
  Type& type = parameter.type;
  ResolveTypeName(type, parameter.location, symbols);

  const int own_stars = type.basic->is_object ? 1 : 0;
  // An object's first '*' belongs to its type, and one more makes a reference: IFoo* gives 1 - 1 =
  // 0, IFoo** gives 1, and a bare IFoo gives -1 and is refused, as is long** with 2. An array
  // keeps its elements' stars apart, so its own all count as references.
  const int references = type.is_array ? type.stars : type.stars - own_stars;
  const bool elements_fit = !type.is_array || type.element_stars == own_stars;
  Require(elements_fit && (references == 0 || references == 1), parameter,
          "has the wrong number of '*'");
  type.by_reference = references == 1;
  Require(type.by_reference || !parameter.out, parameter, "is [out] and needs one more '*'");
}

void ResolveDefault(Parameter& parameter, const Symbols& symbols) {
  Token& value = *parameter.default_value;
  if (value.kind == TokenKind::kText) {
    Require(parameter.type.name == "BSTR" || parameter.type.name == "VARIANT", parameter,
            "cannot default to a text");
  } else if (const Enumerator* enumerator = symbols.FindEnumerator(value.text)) {
    // The name gives way to its value, since the table writer copies this text into its output as
    // a number.
    value.text = std::to_string(enumerator->value);
  } else if (value.text == "VARIANT_TRUE" || value.text == "VARIANT_FALSE") {
    value.text = value.text == "VARIANT_TRUE" ? "-1" : "0";
  } else {
    Require(IsNumber(value.text), parameter, "defaults to an unknown value");
  }
}

void CheckAccessor(const Member& member) {
  const Parameter* last = member.parameters.empty() ? nullptr : &member.parameters.back();
  const bool reads = member.kind == MemberKind::kGet || member.kind == MemberKind::kReadOnly;
  if (reads && !(last && last->retval)) {
    throw IdlError(member.location, "a property read ends with an [out, retval] parameter");
  }
  // A write without parameters fails here too, as does one whose last parameter is [in, out].
  if (!reads && !(last && !last->out)) {
    throw IdlError(member.location, "a property write ends with an [in] parameter");
  }
}

}  // namespace

void ResolveSignature(Member& member, const Symbols& symbols) {
  if (member.parameters.size() > kMaxParameters) {
    throw IdlError(member.location, "more than " + std::to_string(kMaxParameters) + " parameters");
  }
  std::unordered_set<std::string> names;
  for (Parameter& parameter : member.parameters) {
    const bool may_be_result = parameter.out && &parameter == &member.parameters.back();
    Require(may_be_result || !parameter.retval, parameter, "is [retval] but not the last [out]");
    Require(names.insert(UpperCase(parameter.name)).second, parameter, "is repeated");
    ResolveType(parameter, symbols);
    if (parameter.default_value) {
      ResolveDefault(parameter, symbols);
    }
  }
  if (member.kind != MemberKind::kMethod) {
    CheckAccessor(member);
  }
}
