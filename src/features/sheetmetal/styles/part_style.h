#pragma once

#include <string>

#include "core/automation.h"
#include "core/collection.h"
#include "core/node_object.h"
#include "core/serve.h"
#include "featsvc/sheetmetal/style_operations.h"
#include "idl/features/sheetmetal/styles.h"
#include "idl/features/sheetmetal/styles_serve.h"

// What a style of either kind shares: a sheet-metal style or an unfold method, held by the
// document or only by the library. It reads its style anew on every call, and edits it through
// the document's sheet-metal feature service.
class CKxPartStyleBase : public KxNodeObject {
 public:
  CKxPartStyleBase(KxObject& owner, RDxNode& style) : KxNodeObject(owner, &style) {}

  HRESULT get_Reserved(IDispatch** reserved);
  HRESULT get_Name(BSTR* name);
  HRESULT get_InternalName(BSTR* name);
  HRESULT get_InUse(VARIANT_BOOL* inUse);
  HRESULT Delete();
  HRESULT get_StyleLocation(StyleLocationEnum* location);
  HRESULT SaveToGlobal();
  HRESULT UpdateFromGlobal();
  HRESULT get_UpToDate(VARIANT_BOOL* upToDate);
  HRESULT CopyToDocument(Style** style);
  HRESULT get_StyleType(StyleTypeEnum* type);
  HRESULT get_Description(BSTR* description);
  HRESULT ReservedMethod();
  HRESULT get_Parent(IDispatch** parent);

  // A style's key names no interface of its own, and it has no transient key.
  const GUID* GetTypeGuid() override { return XObjectSupport::GetTypeGuid(); }

 protected:
  HRESULT TransientKeyImpl(ULONG* result) override;

  // The first line of a member: the style and the document's style operations.
  HRESULT GetStyle(RDxNode*& style, IKxSheetMetalStyleOperations*& operations);
  // E_FAIL for a style that only the library holds.
  HRESULT RequireInDocument(RDxNode*& style, IKxSheetMetalStyleOperations*& operations);
  // A new BSTR of a text.
  static HRESULT GetText(const std::wstring& text, BSTR* result);
  // A client's name for a style, E_INVALIDARG when it is null.
  static HRESULT ReadName(BSTR name, std::wstring& text);
  // The object of another style of this kind, from the owner collection.
  virtual HRESULT WrapStyle(RDxNode& style, REFIID iid, void** result) = 0;
  virtual LONG StyleTypeCode() const = 0;

 private:
  HRESULT GetStatus(MBxStyleStatus& status);
};

// A style of one kind, `Interface` being SheetMetalStyle or UnfoldMethod.
template <class Interface>
class CKxPartStyle
    : public KxServe<Interface, CKxPartStyleBase, KxAutomation<CKxPartStyleBase, Interface>> {
  using Served = KxServe<Interface, CKxPartStyleBase, KxAutomation<CKxPartStyleBase, Interface>>;

 public:
  using Served::Served;
};

// The styles of one kind that the document holds, by place or by exact name: an empty name and a
// place out of range are bad arguments, and a name that no style has fails.
template <class Interface, class ItemInterface, class Node>
class KxStyleCollection
    : public KxCollection<KxAutomation<KxObject, Interface>, ItemInterface, Node*> {
  using Base = KxCollection<KxAutomation<KxObject, Interface>, ItemInterface, Node*>;

 public:
  using Base::Base;

  HRESULT get_Item(VARIANT index, ItemInterface** result) override {
    KX_CLEAR_OUT(result);
    const VARIANT* given = index.vt == (VT_BYREF | VT_VARIANT) ? index.pvarVal : &index;
    KX_REQUIRE(given, E_INVALIDARG);
    if (given->vt == VT_BSTR) {
      KX_REQUIRE(SysStringLen(given->bstrVal) > 0, E_INVALIDARG);
    }
    return this->GetItem(*given, result);
  }

 protected:
  KxItemRules ItemRules() const override {
    return {.names = KxNameMatch::kExact, .outOfRange = E_INVALIDARG, .unknownName = E_FAIL};
  }
  KxItemNames NamesOf(Node* const& style) override { return {style->GetName()}; }
};
