#include "serve_writer.h"

#include <set>
#include <sstream>
#include <vector>

#include "header_writer.h"

namespace {

std::string ServeName(const Interface& interface) {
  return "KxServe" + interface.name;
}

std::string Signature(const Member& member) {
  std::string types;
  for (const Parameter& parameter : member.parameters) {
    types += (types.empty() ? "" : ", ") + CppType(parameter.type);
  }
  return types;
}

std::string Arguments(const Member& member) {
  std::string names;
  for (const Parameter& parameter : member.parameters) {
    names += (names.empty() ? "" : ", ") + parameter.name;
  }
  return names;
}

std::string Serves(const Member& member) {
  const std::string signature = Signature(member);
  return "KX_SERVES(Impl, " + CppName(member) + (signature.empty() ? "" : ", " + signature) + ")";
}

std::string Forward(const Member& member) {
  return "{ return Impl::" + CppName(member) + "(" + Arguments(member) + "); }";
}

// A member without parameters cannot be left out by its signature, so it is a layer of its own.
void WriteLayer(std::ostream& out, const Interface& interface, const Member& member) {
  out << "template <class Impl, class Base>\n"
      << "struct " << ServeName(interface) << "_" << CppName(member) << " : Base {\n"
      << "  using Base::Base;\n"
      << "  HRESULT " << CppName(member) << "() " << Forward(member) << "\n"
      << "};\n\n";
}

// The first parameter of a member that `Impl` lacks takes a type that no argument converts to, so
// the member overrides nothing and is never instantiated.
void WriteMember(std::ostream& out, const Member& member) {
  out << "  HRESULT " << CppName(member) << "(";
  const char* separator = "";
  for (const Parameter& parameter : member.parameters) {
    const std::string type = CppType(parameter.type);
    out << separator
        << (*separator ? type : "KxServedParameter<" + Serves(member) + ", " + type + ">") << " "
        << parameter.name;
    separator = ", ";
  }
  out << ") " << Forward(member) << "\n";
}

// The members of an interface and of those that it extends, the bases' first. One that an
// interface declares again stands once.
std::vector<const Member*> AllMembers(const Interface& interface) {
  std::vector<const Interface*> chain;
  for (const Interface* link = &interface; link; link = link->base) {
    chain.insert(chain.begin(), link->canonical ? link->canonical : link);
  }
  std::vector<const Member*> members;
  std::set<std::string> seen;
  for (const Interface* link : chain) {
    for (const Member& member : link->members) {
      if (seen.insert(CppName(member) + "(" + Signature(member) + ")").second) {
        members.push_back(&member);
      }
    }
  }
  return members;
}

// One class for the whole chain of interfaces keeps the classes that each object is made of few.
void WriteInterface(std::ostream& out, const Interface& interface) {
  const std::string name = ServeName(interface);
  const std::vector<const Member*> members = AllMembers(interface);
  std::string layers = "Base";
  for (const Member* member : members) {
    if (member->parameters.empty()) {
      WriteLayer(out, interface, *member);
      layers = "KxServedLayer<" + Serves(*member) + ", " + name + "_" + CppName(*member) +
               ", Impl, " + layers + ">";
    }
  }
  out << "// Serves the members of " << interface.name << " that `Impl` has.\n"
      << "template <class Impl, class Base>\n"
      << "class " << name << " : public " << layers << " {\n"
      << "  using Layers = " << layers << ";\n\n"
      << " public:\n"
      << "  using Layers::Layers;\n\n";
  for (const Member* member : members) {
    if (!member->parameters.empty()) {
      WriteMember(out, *member);
    }
  }
  out << "};\n\n"
      << "template <>\n"
      << "struct KxServing<::" << interface.name << "> {\n"
      << "  template <class Impl, class Base>\n"
      << "  using Over = " << name << "<Impl, Base>;\n"
      << "};\n\n";
}

}  // namespace

std::string ServeHeaderPath(const std::string& idl_path) {
  return "idl/" + idl_path.substr(0, idl_path.rfind('.')) + "_serve.h";
}

std::string WriteServeHeader(const IdlFile& file) {
  std::ostringstream out;
  out << "// Generated from " << file.path << ". Do not edit.\n#pragma once\n\n"
      << "#include \"core/serve.h\"\n"
      << "#include \"" << HeaderPath(file.path) << "\"\n\n";
  for (const Interface& interface : file.interfaces) {
    if (interface.is_defined && !interface.is_dispinterface) {
      WriteInterface(out, interface);
    }
  }
  return out.str();
}
