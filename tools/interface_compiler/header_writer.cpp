#include "header_writer.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

std::string CppType(const Type& type) {
  const std::string stars(type.stars, '*');
  if (type.is_array) {
    return "SAFEARRAY*" + stars;
  }
  // Members are often named like a type, which would hide it.
  const bool is_declared = type.interface || type.enumeration;
  return (is_declared ? "::" + type.name : std::string(type.basic->cpp_name)) + stars;
}

std::string CppName(const Member& member) {
  switch (member.kind) {
    case MemberKind::kGet:
      return "get_" + member.name;
    case MemberKind::kPut:
      return "put_" + member.name;
    case MemberKind::kPutRef:
      return "putref_" + member.name;
    default:
      return member.name;
  }
}

namespace {

void WriteHelp(std::ostream& out, const char* indent, const std::string& help) {
  if (!help.empty()) {
    out << indent << "// " << help << "\n";
  }
}

void WriteForwardDeclarations(std::ostream& out, const IdlFile& file) {
  std::set<std::string> lines;
  for (const Interface& interface : file.interfaces) {
    lines.insert("struct " + interface.name + ";\n");
    lines.insert("struct " + interface.canonical->base_name + ";\n");
    for (const Member& member : interface.members) {
      for (const Parameter& parameter : member.parameters) {
        if (parameter.type.interface) {
          lines.insert("struct " + parameter.type.name + ";\n");
        } else if (parameter.type.enumeration) {
          lines.insert("enum " + parameter.type.name + " : LONG;\n");
        }
      }
    }
  }
  for (const std::string& line : lines) {
    out << line;
  }
}

void WriteId(std::ostream& out, const Interface& interface) {
  const std::string declaration = "KX_DECLARE_INTERFACE(" + interface.name + ", " +
                                  interface.base_name + ", \"" + interface.id + "\");\n";
  if (interface.id_is_restated) {
    const std::string guard = "KX_DECLARED_" + interface.name;
    out << "#ifndef " << guard << "\n#define " << guard << "\n" << declaration << "#endif\n";
  } else {
    out << declaration;
  }
}

void WriteEnumeration(std::ostream& out, const Enumeration& enumeration) {
  WriteHelp(out, "", enumeration.help);
  out << "enum " << enumeration.name << " : LONG {\n";
  for (const Enumerator& enumerator : enumeration.enumerators) {
    out << "  " << enumerator.name << " = " << enumerator.value << ",\n";
  }
  out << "};\n\n";
}

std::string ParameterList(const Member& member) {
  std::string list;
  for (const Parameter& parameter : member.parameters) {
    list += (list.empty() ? "" : ", ") + CppType(parameter.type) + " " + parameter.name;
  }
  return list;
}

std::string ArgumentList(const Member& member) {
  std::string list;
  for (const Parameter& parameter : member.parameters) {
    list += (list.empty() ? "" : ", ") + parameter.name;
  }
  return list;
}

// Whether a value of the type owns what it holds: an object, a text, an array or a VARIANT.
bool Owns(const Type& type) {
  return type.is_array || type.interface || type.basic->is_object ||
         type.basic->cpp_name == "BSTR" || type.basic->cpp_name == "VARIANT";
}

// The arguments that the member only writes and that own what it puts there, which the boundary
// empties.
std::string OutList(const Member& member) {
  std::string list;
  if (member.hands_out_on_failure) {
    return list;
  }
  for (const Parameter& parameter : member.parameters) {
    if (parameter.out && !parameter.in && Owns(parameter.type)) {
      list += ", " + parameter.name;
    }
  }
  return list;
}

// A member that takes over an inherited name keeps a slot of its own name, so that it hides no
// inherited slot.
std::string SlotName(const Member& member) {
  return "Slot_" + CppName(member) + (member.shadows ? "_" + std::to_string(member.slot) : "");
}

bool Inherits(const Interface& interface, const std::string& name) {
  for (const Interface* level = interface.base; level; level = level->base) {
    for (const Member& member : (level->canonical ? level->canonical : level)->members) {
      if (CppName(member) == name) {
        return true;
      }
    }
  }
  return false;
}

// Clients call a member by its name, which calls its slot; the slot is the boundary's.
void WriteInterface(std::ostream& out, const Interface& interface) {
  WriteHelp(out, "", interface.help);
  out << "struct " << interface.name << " : ::" << interface.base_name << " {\n";
  std::set<std::string> kept;
  for (const Member& member : interface.members) {
    if (member.shadows && Inherits(interface, CppName(member)) &&
        kept.insert(CppName(member)).second) {
      out << "  using ::" << interface.base_name << "::" << CppName(member) << ";\n";
    }
  }
  for (const Member& member : interface.members) {
    WriteHelp(out, "  ", member.help);
    out << "  HRESULT " << CppName(member) << "(" << ParameterList(member) << ") {\n"
        << "    return " << SlotName(member) << "(" << ArgumentList(member) << ");\n  }\n";
  }
  if (!interface.members.empty()) {
    out << "\n private:\n";
  }
  for (const Member& member : interface.members) {
    out << "  virtual HRESULT " << SlotName(member) << "(" << ParameterList(member) << ") = 0;\n";
  }
  out << "};\n\n";
}

// Clients implement it and the library calls it through Invoke, so it names the ids alone.
void WriteDispinterface(std::ostream& out, const Interface& interface) {
  WriteHelp(out, "", interface.help);
  out << "struct " << interface.name << " : ::IDispatch {\n";
  for (const Member& member : interface.members) {
    WriteHelp(out, "  ", member.help);
    out << "  static constexpr DISPID k" << member.name << " = " << member.dispid << ";\n";
  }
  out << "};\n\n";
}

// The members of the interface and of those that it extends, the first declared first.
std::vector<const Member*> AllMembers(const Interface& interface) {
  std::vector<const Interface*> levels;
  for (const Interface* level = &interface; level; level = level->base) {
    levels.insert(levels.begin(), level->canonical ? level->canonical : level);
  }
  std::vector<const Member*> members;
  for (const Interface* level : levels) {
    for (const Member& member : level->members) {
      members.push_back(&member);
    }
  }
  return members;
}

// Which out arguments are null pointers, a bit for each parameter by its position, so that a
// failure can name them; "0u" for a member that has none.
std::string NullOutMask(const Member& member) {
  constexpr std::size_t kBits = 32;
  std::string mask;
  for (std::size_t position = 0; position < std::min(member.parameters.size(), kBits); ++position) {
    const Parameter& parameter = member.parameters[position];
    if (parameter.out) {
      mask += (mask.empty() ? "" : " | ") + std::string("(") + parameter.name +
              " ? 0u : " + std::to_string(1u << position) + "u)";
    }
  }
  return mask.empty() ? "0u" : mask;
}

// The address of each argument, for a member that takes more than one: a reason that a reader
// gave of a value, not knowing its name, is named by the argument that holds the value. Empty for
// a member whose one input a reason of an unnamed argument is about anyway.
std::string ArgumentAddresses(const Member& member) {
  const auto inputs = std::ranges::count_if(
      member.parameters, [](const Parameter& parameter) { return parameter.in || !parameter.out; });
  std::string list;
  for (const Parameter& parameter : member.parameters) {
    list += (list.empty() ? "&" : ", &") + parameter.name;
  }
  return inputs > 1 ? list : std::string();
}

// The interface that a failure of the member names. A Proxy twin's members that its public
// interface declares are named by that interface, as a client who holds it knows them.
const std::string& PublicNameOf(const Interface& interface, const Member& member) {
  const Interface* named = &interface;
  while (named->base && named->name == named->base->name + "Proxy") {
    const Interface& own = named->canonical ? *named->canonical : *named;
    const bool declared = std::ranges::any_of(
        own.members, [&](const Member& candidate) { return &candidate == &member; });
    if (declared) {
      break;
    }
    named = named->base;
  }
  return named->name;
}

// A slot is written once, out of line, in the boundary source of its file's folder: each class
// that implements the interface then only points at it, and no source that includes the header
// compiles it again.
void WriteSlotDefinition(std::ostream& out, const Interface& interface, const Member& member) {
  const std::string outs = OutList(member);
  out << "HRESULT KxBoundary<::" << interface.name << ">::" << SlotName(member) << "("
      << ParameterList(member) << ") {\n";
  if (!outs.empty()) {
    out << "  KxEnterOut(" << outs.substr(2) << ");\n";
  }
  out << "  KxEnterCall();\n  HRESULT kxResult;\n  try {\n    kxResult = " << CppName(member) << "("
      << ArgumentList(member) << ");\n  } catch (...) {\n"
      << "    kxResult = KxEscapedResult();\n  }\n";
  const std::string arguments = ArgumentAddresses(member);
  if (!arguments.empty()) {
    out << "  const void* const kxArguments[] = {" << arguments << "};\n";
  }
  const std::string leave = "KxLeaveCall(kxResult, IidOf<::" + interface.name + ">(), L\"" +
                            PublicNameOf(interface, member) + "\", L\"" + member.name + "\", " +
                            std::to_string(member.slot) + ", " + NullOutMask(member) +
                            (arguments.empty() ? "" : ", kxArguments") + ")";
  if (outs.empty()) {
    out << "  return " << leave << ";\n}\n\n";
  } else {
    out << "  return KxLeaveOut(" << leave << outs << ");\n}\n\n";
  }
}

// What an implementation derives from: every member of the interface becomes a virtual function
// of its own name, and each slot calls it. So no exception leaves a member, a member that fails
// hands out nothing and leaves no edit behind, without a line in any class.
void WriteBoundary(std::ostream& out, const Interface& interface) {
  const std::vector<const Member*> members = AllMembers(interface);
  out << "template <>\nclass KxBoundary<::" << interface.name << "> : public ::" << interface.name
      << " {\n public:\n";
  for (const Member* member : members) {
    out << "  virtual HRESULT " << CppName(*member) << "(" << ParameterList(*member) << ") = 0;\n";
  }
  if (!members.empty()) {
    out << "\n private:\n";
  }
  for (const Member* member : members) {
    out << "  HRESULT " << SlotName(*member) << "(" << ParameterList(*member) << ") final;\n";
  }
  out << "};\n\n";
}

std::vector<std::string> ParameterTypes(const Member& member) {
  std::vector<std::string> types;
  for (const Parameter& parameter : member.parameters) {
    types.push_back(CppType(parameter.type));
  }
  return types;
}

// What the library's automation bases answer for every interface that declares it: `Application`,
// `Type` and `GetReferenceKey` (`KxAutomation`), and a Proxy's `NativeObject` and
// `ContainingOccurrence` (`KxTwin`). A class never declares these, unless it answers one itself.
bool IsStock(const Member& member) {
  const std::string name = CppName(member);
  const std::vector<std::string> types = ParameterTypes(member);
  const auto takes = [&types](const std::vector<std::string>& expected) {
    return types == expected;
  };
  if (name == "Application" || name == "get_Application") {
    return takes({"IDispatch**"});
  }
  if (name == "Type" || name == "get_Type") {
    return takes({"LONG*"});
  }
  if (name == "GetReferenceKey") {
    return takes({"SAFEARRAY**", "LONG"});
  }
  if (name == "get_ContainingOccurrence") {
    return takes({"::ComponentOccurrence**"});
  }
  const Type* result = member.parameters.size() == 1 ? &member.parameters.front().type : nullptr;
  return name == "get_NativeObject" && result && result->stars == 2 &&
         (result->interface || result->name == "IDispatch");
}

// The declarations of a class that implements the interface: `KX_MEMBERS(Interface)` in its body
// declares each member of the interface and of those that it extends, once, as an override of
// the boundary's, leaving out the members that the library's bases answer.
void WriteMemberList(std::ostream& out, const Interface& interface) {
  out << "#define KX_MEMBERS_" << interface.name;
  std::set<std::pair<std::string, std::vector<std::string>>> declared;
  for (const Member* member : AllMembers(interface)) {
    if (!IsStock(*member) && declared.emplace(CppName(*member), ParameterTypes(*member)).second) {
      out << " \\\n  HRESULT " << CppName(*member) << "(" << ParameterList(*member)
          << ") override;";
    }
  }
  out << "\n\n";
}

}  // namespace

std::string HeaderPath(const std::string& idl_path) {
  return "idl/" + idl_path.substr(0, idl_path.rfind('.')) + ".h";
}

std::string BoundarySourcePath(const std::string& idl_path) {
  const size_t slash = idl_path.rfind('/');
  return "idl/" + (slash == std::string::npos ? "" : idl_path.substr(0, slash + 1)) +
         "boundaries.cpp";
}

std::string WriteBoundarySource(const std::vector<const IdlFile*>& files) {
  std::ostringstream out;
  out << "// Generated from the IDL files of one folder. Do not edit.\n\n";
  for (const IdlFile* file : files) {
    out << "#include \"" << HeaderPath(file->path) << "\"\n";
  }
  out << "\n";
  for (const IdlFile* file : files) {
    for (const Interface& interface : file->interfaces) {
      if (interface.is_defined && !interface.is_dispinterface) {
        for (const Member* member : AllMembers(interface)) {
          WriteSlotDefinition(out, interface, *member);
        }
      }
    }
  }
  return out.str();
}

std::string WriteHeader(const IdlFile& file) {
  std::ostringstream out;
  out << "// Generated from " << file.path << ". Do not edit.\n#pragma once\n\n"
      << "#include \"apikit/call_boundary.h\"\n#include \"platform/boundary.h\"\n"
      << "#include \"platform/com.h\"\n"
      << "#include \"platform/interface_id.h\"\n";
  for (const Import& import : file.imports) {
    out << "#include \"" << HeaderPath(import.path) << "\"\n";
  }
  out << "\n";
  WriteForwardDeclarations(out, file);
  out << "\n";
  for (const Enumeration& enumeration : file.enumerations) {
    WriteEnumeration(out, enumeration);
  }
  for (const Interface& interface : file.interfaces) {
    if (!interface.id.empty()) {
      WriteId(out, *interface.canonical);
    }
    if (interface.is_dispinterface) {
      WriteDispinterface(out, interface);
    } else if (interface.is_defined) {
      WriteInterface(out, interface);
      WriteBoundary(out, interface);
      WriteMemberList(out, interface);
    }
  }
  return out.str();
}
