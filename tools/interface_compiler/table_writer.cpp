#include "table_writer.h"

#include <sstream>
#include <unordered_map>

namespace {

using Rows = std::vector<std::string>;

std::string Join(const Rows& rows, const std::string& separator) {
  std::string text;
  for (const std::string& row : rows) {
    text += text.empty() ? row : separator + row;
  }
  return text;
}

std::string Braced(const Rows& fields) {
  return "{" + Join(fields, ", ") + "}";
}

std::string Wide(const std::string& text) {
  return "L\"" + text + "\"";
}

std::string Boolean(bool value) {
  return value ? "true" : "false";
}

// One constant array of the output. A run of rows that it already has is not added again.
class Table {
 public:
  Table(std::string type, std::string name) : type_(std::move(type)), name_(std::move(name)) {}

  // Gives the initialiser of a KxRows over the run.
  std::string Add(const Rows& rows) {
    if (rows.empty()) {
      return "{}";
    }
    const auto [run, is_new] = runs_.emplace(Join(rows, ",\n  "), size_);
    if (is_new) {
      body_ += "  " + run->first + ",\n";
      size_ += rows.size();
    }
    return Braced({Address(run->second), std::to_string(rows.size())});
  }

  std::string Address(size_t index) const { return name_ + " + " + std::to_string(index); }

  std::string Declaration() const { return size_ == 0 ? "" : "extern " + Declarator() + ";\n"; }

  std::string Definition() const {
    return size_ == 0 ? "" : "\nconstinit " + Declarator() + " = {\n" + body_ + "};\n";
  }

 private:
  std::string Declarator() const {
    return "const " + type_ + " " + name_ + "[" + std::to_string(size_) + "]";
  }

  std::string type_;
  std::string name_;
  std::string body_;
  size_t size_ = 0;
  std::unordered_map<std::string, size_t> runs_;
};

std::string Thunk(const Interface& interface, const Member& member) {
  if (interface.is_dispinterface) {
    return "nullptr";
  }
  Rows types;
  for (const Parameter& parameter : member.parameters) {
    const Type& type = parameter.type;
    types.emplace_back(type.is_array || type.by_reference ? kPassedAsPointer
                                                          : type.basic->passed_as);
  }
  return "KxThunk<" + Join(types, ", ") + ">";
}

std::string Kind(const Member& member) {
  switch (member.kind) {
    case MemberKind::kMethod:
      return "kMethod";
    case MemberKind::kPut:
      return "kPut";
    case MemberKind::kPutRef:
      return "kPutRef";
    default:
      return "kGet";
  }
}

std::string Direction(const Parameter& parameter) {
  if (parameter.retval) {
    return "kResult";
  }
  if (parameter.out) {
    return parameter.in ? "kInOut" : "kOut";
  }
  return "kIn";
}

std::string Omission(const Parameter& parameter) {
  if (!parameter.default_value) {
    return parameter.optional ? "{kMissing, 0, nullptr}" : "{}";
  }
  const Token& value = *parameter.default_value;
  return value.kind == TokenKind::kText ? Braced({"kText", "0", Wide(value.text)})
                                        : Braced({"kNumber", value.text, "nullptr"});
}

// Turns the model into rows, and its pointers into addresses of rows.
class TableWriter {
 public:
  explicit TableWriter(const std::vector<IdlFile>& files) {
    for (const IdlFile& file : files) {
      for (const Enumeration& enumeration : file.enumerations) {
        addresses_[&enumeration] = enumeration_table_.Address(enumerations_.size());
        enumerations_.push_back(&enumeration);
      }
      for (const Interface& interface : file.interfaces) {
        if (interface.is_defined) {
          addresses_[&interface] = interface_table_.Address(interfaces_.size());
          interfaces_.push_back(&interface);
        }
      }
    }
  }

  std::string Write(const std::string& function) {
    const std::string library = Braced(
        {AddRows(interface_table_, interfaces_), AddRows(enumeration_table_, enumerations_)});
    std::ostringstream out;
    out << "// Generated from the IDL files. Do not edit.\n"
        << "#include \"apikit/description.h\"\n#include \"apikit/thunk.h\"\n"
        << "#include \"platform/interface_id.h\"\n\nnamespace {\n\n"
        << "using enum KxDirection;\nusing enum KxMemberKind;\nusing enum KxDefault::Kind;\n\n"
        << interface_table_.Declaration() << enumerator_table_.Definition()
        << enumeration_table_.Definition() << parameter_table_.Definition()
        << member_table_.Definition() << interface_table_.Definition() << "\n}  // namespace\n\n"
        << "const KxLibraryDescription& " << function << "() {\n"
        << "  static constinit const KxLibraryDescription library" << library << ";\n"
        << "  return library;\n}\n";
    return out.str();
  }

 private:
  template <typename Items>
  std::string AddRows(Table& table, const Items& items) {
    Rows rows;
    for (const auto& item : items) {
      rows.push_back(Row(item));
    }
    return table.Add(rows);
  }

  std::string AddressOf(const void* declaration) const {
    const auto found = addresses_.find(declaration);
    return found == addresses_.end() ? "nullptr" : found->second;
  }

  std::string Row(const Enumerator& enumerator) {
    return Braced({Wide(enumerator.name), std::to_string(enumerator.value)});
  }

  std::string Row(const Enumeration* enumeration) {
    return Braced({Wide(enumeration->name), Wide(enumeration->help),
                   AddRows(enumerator_table_, enumeration->enumerators)});
  }

  std::string Row(const Parameter& parameter) {
    const Type& type = parameter.type;
    const std::string array = type.is_array ? "VT_ARRAY | " : "";
    return Braced({Wide(parameter.name), array + std::string(type.basic->variant_type),
                   Boolean(type.by_reference), Direction(parameter), AddressOf(type.interface),
                   AddressOf(type.enumeration), Omission(parameter)});
  }

  std::string Row(const Interface& interface, const Member& member) {
    return Braced({Wide(member.name), Wide(member.help), Kind(member), std::to_string(member.slot),
                   std::to_string(member.dispid), AddRows(parameter_table_, member.parameters),
                   Thunk(interface, member)});
  }

  std::string Row(const Interface* interface) {
    Rows members;
    for (const Member& member : interface->members) {
      members.push_back(Row(*interface, member));
    }
    return Braced({Wide(interface->name), Wide(interface->help),
                   "KxGuid(\"" + interface->id + "\")", Boolean(interface->is_dual),
                   Boolean(interface->is_dispinterface), AddressOf(interface->base),
                   member_table_.Add(members)});
  }

  Table enumerator_table_{"KxEnumeratorDescription", "kEnumerators"};
  Table enumeration_table_{"KxEnumerationDescription", "kEnumerations"};
  Table parameter_table_{"KxParameterDescription", "kParameters"};
  Table member_table_{"KxMemberDescription", "kMembers"};
  Table interface_table_{"KxInterfaceDescription", "kInterfaces"};
  std::vector<const Enumeration*> enumerations_;
  std::vector<const Interface*> interfaces_;
  std::unordered_map<const void*, std::string> addresses_;
};

}  // namespace

std::string WriteTables(const std::vector<IdlFile>& files, const std::string& function) {
  return TableWriter(files).Write(function);
}
