#include "type_library_writer/library_writer.h"

#include <unordered_map>
#include <vector>

#include "apikit/early_return.h"
#include "platform/atl/com_ptr.h"
#include "type_library_writer/function_description.h"

namespace {

// The writing interfaces only read the texts that they take as modifiable.
LPOLESTR Text(const wchar_t* text) {
  return const_cast<LPOLESTR>(text);
}

// Fills a type library. All types are created first, so that they can refer to one another.
class LibraryWriter {
 public:
  explicit LibraryWriter(ICreateTypeLib2* library) : library_(library) {}

  HRESULT Write(const KxLibraryDescription& description) {
    KX_TRY(LoadTypeLib(L"stdole2.tlb", &standardLibrary_));
    for (const KxEnumerationDescription& enumeration : description.enumerations)
      KX_TRY(WriteEnumeration(enumeration));
    for (const KxInterfaceDescription& described : description.interfaces)
      KX_TRY(Create(described, described.isDispinterface ? TKIND_DISPATCH : TKIND_INTERFACE));
    for (const KxInterfaceDescription& described : description.interfaces)
      KX_TRY(WriteInterface(described));
    return library_->SaveAllChanges();
  }

 private:
  struct Type {
    CComPtr<ICreateTypeInfo> writer;
    CComPtr<ITypeInfo> reader;
    bool isWritten = false;
  };

  template <class Description>
  HRESULT Create(const Description& described, TYPEKIND kind) {
    Type& type = types_[&described];
    KX_TRY(library_->CreateTypeInfo(Text(described.name), kind, &type.writer));
    KX_TRY(type.writer.QueryInterface(&type.reader));
    return *described.help ? type.writer->SetDocString(Text(described.help)) : S_OK;
  }

  HRESULT WriteEnumeration(const KxEnumerationDescription& enumeration) {
    KX_TRY(Create(enumeration, TKIND_ENUM));
    ICreateTypeInfo& writer = *types_[&enumeration].writer;
    UINT index = 0;
    for (const KxEnumeratorDescription& enumerator : enumeration.enumerators) {
      CComVariant value(enumerator.value);
      VARDESC variable{};
      variable.memid = MEMBERID_NIL;
      variable.varkind = VAR_CONST;
      variable.elemdescVar.tdesc.vt = VT_I4;
      variable.lpvarValue = &value;
      KX_TRY(writer.AddVarDesc(index, &variable));
      KX_TRY(writer.SetVarName(index++, Text(enumerator.name)));
    }
    return writer.LayOut();
  }

  // An interface is laid out after its base, whose slots it continues.
  HRESULT WriteInterface(const KxInterfaceDescription& described) {
    Type& type = types_[&described];
    if (std::exchange(type.isWritten, true))
      return S_OK;
    if (described.base)
      KX_TRY(WriteInterface(*described.base));

    ICreateTypeInfo& writer = *type.writer;
    KX_TRY(writer.SetGuid(described.iid));
    KX_TRY(WriteBase(described, writer));
    if (described.isDual)
      KX_TRY(
          writer.SetTypeFlags(TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE));
    UINT index = 0;
    for (const KxMemberDescription& member : described.members)
      KX_TRY(WriteMember(member, described, index++, writer));
    return writer.LayOut();
  }

  HRESULT WriteBase(const KxInterfaceDescription& described, ICreateTypeInfo& writer) {
    CComPtr<ITypeInfo> base;
    if (described.base)
      base = types_[described.base].reader;
    else
      KX_TRY(standardLibrary_->GetTypeInfoOfGuid(
          described.isDual || described.isDispinterface ? IID_IDispatch : IID_IUnknown, &base));
    HREFTYPE reference = 0;
    KX_TRY(writer.AddRefTypeInfo(base, &reference));
    return writer.AddImplType(0, reference);
  }

  HRESULT WriteMember(const KxMemberDescription& member, const KxInterfaceDescription& owner,
                      UINT index, ICreateTypeInfo& writer) {
    FunctionDescription function;
    KX_TRY(function.Describe(member, owner.isDispinterface,
                             [&](const void* described, HREFTYPE& reference) {
                               return writer.AddRefTypeInfo(types_[described].reader, &reference);
                             }));
    KX_TRY(writer.AddFuncDesc(index, function.Get()));

    std::vector<LPOLESTR> names{Text(member.name)};
    for (const KxParameterDescription& parameter : member.parameters)
      names.push_back(Text(parameter.name));
    // The value of a property write has no name.
    KX_TRY(writer.SetFuncAndParamNames(index, names.data(), names.size() - member.IsWrite()));
    return *member.help ? writer.SetFuncDocString(index, Text(member.help)) : S_OK;
  }

  ICreateTypeLib2* library_;
  CComPtr<ITypeLib> standardLibrary_;
  std::unordered_map<const void*, Type> types_;
};

}  // namespace

HRESULT WriteTypeLibrary(const KxLibraryDescription& description, const LibraryIdentity& identity,
                         const std::filesystem::path& file) {
  CComPtr<ICreateTypeLib2> library;
  KX_TRY(CreateTypeLib2(SYS_WIN64, file.c_str(), &library));
  KX_TRY(library->SetGuid(identity.id));
  KX_TRY(library->SetName(Text(identity.name)));
  KX_TRY(library->SetDocString(Text(identity.help)));
  KX_TRY(library->SetVersion(identity.majorVersion, identity.minorVersion));
  KX_TRY(library->SetLcid(LOCALE_NEUTRAL));
  return LibraryWriter(library).Write(description);
}
