#pragma once

#include "apikit/description.h"
#include "apikit/dispatch/member_index.h"
#include "platform/type_library.h"

// The implementation type information of one interface: late binding straight from its
// description. It lives as long as its catalog, so references to it need no counting.
class KxTypeInfo final : public LateBindingTypeInfo {
 public:
  explicit KxTypeInfo(const KxInterfaceDescription& described)
      : described_(described), members_(described) {}

  HRESULT QueryInterface(REFIID iid, void** result) override;
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }

  HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override;
  HRESULT Invoke(void* instance, MEMBERID dispid, WORD flags, DISPPARAMS* given, VARIANT* result,
                 EXCEPINFO* exception, UINT* wrongArgument) override;
  HRESULT GetDocumentation(MEMBERID dispid, BSTR* name, BSTR* help, DWORD* helpContext,
                           BSTR* helpFile) override;

 private:
  // What a client asked of Invoke.
  struct Request {
    void* instance;
    WORD flags;
    DISPPARAMS& given;
    VARIANT* result;
    EXCEPINFO* exception;
    UINT* wrongArgument;
  };

  HRESULT InvokeMember(const KxMemberDescription& member, const Request& request) const;
  HRESULT InvokeDefaultMemberOf(const KxMemberDescription& getter, const Request& request) const;

  const KxInterfaceDescription& described_;
  const KxMemberIndex members_;
};
