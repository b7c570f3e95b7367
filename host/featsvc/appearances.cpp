/*
 * Hands out client objects for a part's appearances, mark styles and text styles, and reads an
 * appearance name back from such an object. Appearances and mark styles come from fixed name
 * tables and share one class, told apart by their asset type. Text styles are nodes of the
 * database, so their objects keep a reference and look the node up again on each call. Identity
 * maps keep these objects by name or object ID.
 */
#include "appearances.h"

#include <algorithm>

#include "annomodel/text_styles.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/database.h"
#include "apikit/get_value.h"
#include "apikit/gone.h"
#include "apikit/host_object.h"
#include "apikit/object_support.h"
#include "modelquery/entity.h"
#include "objstore/database.h"
#include "platform/atl/com_bstr.h"

namespace {

// The first entry is the one that GetPartAppearance gives, so the order matters.
constexpr std::wstring_view kAppearanceNames[] = {
    L"Default", L"Aluminium", L"Brass", L"Steel",  L"Black", L"White",
    L"Red",     L"Green",     L"Blue",  L"Yellow", L"Clear",
};

// Every part has these mark styles.
constexpr std::wstring_view kMarkStyleNames[] = {L"Engraved", L"Embossed", L"Printed"};

// One source written in both enumerations, so that a single table serves both directions of
// conversion.
struct SourcePair {
  StyleSourceTypeEnum style;
  AppearanceSourceTypeEnum appearance;
};

constexpr SourcePair kSourcePairs[] = {
    {kStyleFromPart, kAppearanceFromPart},
    {kOwnStyle, kOwnAppearance},
    {kStyleFromBody, kAppearanceFromBody},
};

// The member pointer says which side to search, and the caller reads the other side of the result.
// Searching the style side for kStyleFromBody finds the third row, whose appearance is
// kAppearanceFromBody. An unknown code gives a pair with both values zero.
template <class Code>
SourcePair FindSourcePair(Code code, Code SourcePair::*side) {
  const SourcePair* pair = std::ranges::find(kSourcePairs, code, side);
  return pair == std::end(kSourcePairs) ? SourcePair() : *pair;
}

}  // namespace

// An appearance as clients see it.
class CKxAsset : public KxHostObject<Asset> {
 public:
  // The type defaults to an appearance; GetMarkStyle passes its own.
  CKxAsset(IUnknown* document, std::wstring name, AssetTypeEnum type = kAppearanceAsset)
      : document_(document), name_(std::move(name)), type_(type) {}

  HRESULT get_Type(AssetTypeEnum* type) override { return KxGetValue(type_, type); }
  HRESULT get_Parent(IDispatch** document) override { return KxHandOut(document_, document); }

  HRESULT get_Name(BSTR* name) override {
    KX_CLEAR_OUT(name);
    return CopyToBstr(name_, name);
  }

 private:
  // A counted reference, so the document object lives at least as long as the asset.
  const CComPtr<IUnknown> document_;
  const std::wstring name_;
  const AssetTypeEnum type_;
};

// A text style as clients see it: read from its node on every call, E_FAIL while it is gone or
// its document is closed.
class CKxTextStyle : public KxHostObject<TextStyle> {
 public:
  CKxTextStyle(IUnknown* document, DUxTextStyle& style) : document_(document), style_(&style) {}

  HRESULT get_Type(LONG* type) override { return KxGetValue(LONG{kTextStyleObject}, type); }
  HRESULT get_Parent(IDispatch** document) override { return KxHandOut(document_, document); }

  HRESULT get_Name(BSTR* name) override {
    KX_CLEAR_OUT(name);
    const DUxTextStyle* style = Style();
    KX_REQUIRE(style, KxFailGoneOf(style_));
    return CopyToBstr(style->GetName(), name);
  }

  HRESULT get_Font(BSTR* font) override {
    KX_CLEAR_OUT(font);
    const DUxTextStyle* style = Style();
    KX_REQUIRE(style, KxFailGoneOf(style_));
    return CopyToBstr(style->GetFontName(), font);
  }

  HRESULT get_FontSize(double* size) override {
    KX_CLEAR_OUT(size);
    const DUxTextStyle* style = Style();
    KX_REQUIRE(style, KxFailGoneOf(style_));
    return KxGetValue(style->GetFontSize(), size);
  }

 private:
  // Null once the node can't be reached. Callers test it on each call and must not keep the
  // pointer.
  const DUxTextStyle* Style() const { return style_.As<DUxTextStyle>(); }

  const CComPtr<IUnknown> document_;
  const RSeFatTransactedRef style_;
};

HRESULT KxAppearanceService::GetAppearance(const std::wstring& name, Asset** appearance) {
  KX_CLEAR_OUT(appearance);
  KX_REQUIRE(KxIsAppearanceName(name),
             KxFailBecause(E_INVALIDARG, L"the document has no appearance of that name"));
  // The name serves twice: as the key in the map and as the name of a newly made asset.
  return KxHandOut(assets_.GetOrCreate(name, KxDocumentOf(&database_), name), appearance);
}

HRESULT KxAppearanceService::GetPartAppearance(Asset** appearance) {
  return GetAppearance(std::wstring(kAppearanceNames[0]), appearance);
}

// Checks in turn that the object is given, is an asset, is an appearance and belongs to this
// document. The name is written only after all of that has passed. The argument text goes into the
// refusals to say which input was wrong.
HRESULT KxAppearanceService::ReadAppearanceName(Asset* appearance, std::wstring& name,
                                                std::wstring_view argument) {
  KX_REQUIRE(appearance, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kNotGiven));
  const auto refuseKind = [&] {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"an appearance");
  };
  // The pointer comes from a client, so its declared type proves nothing; QueryInterface asks the
  // object itself.
  const CComQIPtr<Asset> asset(static_cast<IUnknown*>(appearance));
  KX_REQUIRE(asset, refuseKind());
  AssetTypeEnum type = {};
  KX_TRY(asset->get_Type(&type));
  // Mark styles are Asset objects too, so the interface alone is not enough.
  KX_REQUIRE(type == kAppearanceAsset, refuseKind());

  CComPtr<IDispatch> document;
  KX_REQUIRE(SUCCEEDED(asset->get_Parent(&document)) && document, E_FAIL);
  // COM promises one IUnknown pointer per object, so comparing these tells whether the documents
  // are the same.
  KX_REQUIRE(CComQIPtr<IUnknown>(document).p == KxDocumentOf(&database_),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));

  CComBSTR text;
  KX_TRY(asset->get_Name(&text));
  name = text.View();
  return S_OK;
}

HRESULT KxAppearanceService::GetMarkStyle(const std::wstring& name, Asset** style) {
  KX_CLEAR_OUT(style);
  KX_REQUIRE(KxIsMarkStyleName(name),
             KxFailBecause(E_INVALIDARG, L"the document has no mark style of that name"));
  // Kept in a map apart from the appearances, so equal names in the two tables could not be mixed
  // up.
  return KxHandOut(markStyles_.GetOrCreate(name, KxDocumentOf(&database_), name, kMarkStyleAsset),
                   style);
}

HRESULT KxAppearanceService::GetTextStyle(RDxNode& style, TextStyle** result) {
  KX_CLEAR_OUT(result);
  auto* text = KxMetaCast<DUxTextStyle>(&style);
  // The node must be a text style, alive and from this service's database, as it is paired with
  // that database's document below.
  KX_REQUIRE(text && text->Database() == &database_ && !text->IsDeleted(), E_INVALIDARG);
  return KxHandOut(textStyles_.GetOrCreate(text->ObjID(), KxDocumentOf(&database_), *text), result);
}

bool KxIsMarkStyleName(const std::wstring& name) {
  return std::ranges::count(kMarkStyleNames, name) > 0;
}

std::span<const std::wstring_view> KxAppearanceNames() {
  return kAppearanceNames;
}

bool KxIsAppearanceName(const std::wstring& name) {
  return std::ranges::count(kAppearanceNames, name) > 0;
}

// Goes from the client's object to its handle, to the entity behind it and then to the body. An
// object without the support interface, a failed handle or a handle with no entity gives null.
RDxBody* KxBodyOfObject(IUnknown* object) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KxObjectHandle handle;
  if (!support || FAILED(support->GetObject(&handle))) {
    return nullptr;
  }
  const auto* entity = handle.Detail<MIxENTITY>();
  return entity ? MIxBODY(*entity).Body() : nullptr;
}

// A source missing from the table gives the zero value, not an error.
AppearanceSourceTypeEnum KxMisc::StyleToAppearanceSourceType(StyleSourceTypeEnum source) {
  return FindSourcePair(source, &SourcePair::style).appearance;
}

StyleSourceTypeEnum KxMisc::AppearanceToStyleSourceType(AppearanceSourceTypeEnum source) {
  return FindSourcePair(source, &SourcePair::appearance).style;
}
