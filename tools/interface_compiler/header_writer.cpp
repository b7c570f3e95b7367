#include "header_writer.h"

#include <set>
#include <sstream>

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

void WriteMember(std::ostream& out, const Member& member) {
  WriteHelp(out, "  ", member.help);
  out << "  virtual HRESULT " << CppName(member) << "(";
  const char* separator = "";
  for (const Parameter& parameter : member.parameters) {
    out << separator << CppType(parameter.type) << " " << parameter.name;
    separator = ", ";
  }
  out << ") = 0;\n";
}

void WriteInterface(std::ostream& out, const Interface& interface) {
  WriteHelp(out, "", interface.help);
  out << "struct " << interface.name << " : ::" << interface.base_name << " {\n";
  for (const Member& member : interface.members) {
    WriteMember(out, member);
  }
  out << "};\n\n";
}

}  // namespace

std::string HeaderPath(const std::string& idl_path) {
  return "idl/" + idl_path.substr(0, idl_path.rfind('.')) + ".h";
}

std::string WriteHeader(const IdlFile& file) {
  std::ostringstream out;
  out << "// Generated from " << file.path << ". Do not edit.\n#pragma once\n\n"
      << "#include \"platform/com.h\"\n#include \"platform/interface_id.h\"\n";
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
    if (interface.is_defined) {
      WriteInterface(out, interface);
    }
  }
  return out.str();
}
