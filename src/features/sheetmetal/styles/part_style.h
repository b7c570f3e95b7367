#pragma once

#include <string>

#include "core/automation.h"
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

 protected:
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
