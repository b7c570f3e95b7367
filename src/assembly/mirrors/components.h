#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "asmmodel/mirror_data.h"
#include "core/automation.h"
#include "core/child.h"
#include "idl/assembly/patterns.h"

class CKxMirrorComponentsEnumerator;
class CKxOccurrenceMirrorPatternDefinition;

// The name of the setting of a mirror or its component by its number from 0, as "TextSetting" and
// 1 give "TextSettingTwo".
std::wstring KxMirrorSettingName(std::wstring_view stem, std::size_t number);

// One component of a mirror, by its id path in its definition. It keeps nothing of its own.
class CKxMirrorComponent final : public KxAutomation<KxObject, MirrorComponent> {
 public:
  CKxMirrorComponent(CKxOccurrenceMirrorPatternDefinition& owner, KxMirrorIdPath path);
  ~CKxMirrorComponent() override;

  LONG TypeCode() const override { return kMirrorComponentObject; }

  KX_MEMBERS(MirrorComponent);

  CKxOccurrenceMirrorPatternDefinition& Definition() const;
  const KxMirrorIdPath& Path() const { return path_; }

 private:
  HRESULT GetText(std::size_t number, BSTR* text);
  HRESULT SetText(std::size_t number, BSTR text);
  HRESULT GetFlag(std::size_t number, VARIANT_BOOL* flag);
  HRESULT SetFlag(std::size_t number, VARIANT_BOOL flag);
  template <class Change>
  HRESULT EditSettings(Change&& edit);

  const KxMirrorIdPath path_;
  KxChild<CKxMirrorComponentsEnumerator> children_;
};

// The components of one level of a mirror's tree: `path` names the level's parent, empty for
// the top.
HRESULT KxGetMirrorComponentItem(CKxOccurrenceMirrorPatternDefinition& definition,
                                 const KxMirrorIdPath& path, const VARIANT& index,
                                 MirrorComponent** result);
HRESULT KxCountMirrorComponents(CKxOccurrenceMirrorPatternDefinition& definition,
                                const KxMirrorIdPath& path, LONG* count);
HRESULT KxEnumerateMirrorComponents(CKxOccurrenceMirrorPatternDefinition& definition,
                                    const KxMirrorIdPath& path, IUnknown** result);

// The top-level components of a definition.
class CKxMirrorComponents final : public KxAutomation<KxObject, MirrorComponents> {
 public:
  explicit CKxMirrorComponents(CKxOccurrenceMirrorPatternDefinition& owner);

  LONG TypeCode() const override { return kMirrorComponentsObject; }

  KX_MEMBERS(MirrorComponents);

 private:
  CKxOccurrenceMirrorPatternDefinition& Definition() const;
};

// The components within one component.
class CKxMirrorComponentsEnumerator final
    : public KxAutomation<KxObject, MirrorComponentsEnumerator> {
 public:
  explicit CKxMirrorComponentsEnumerator(CKxMirrorComponent& owner);

  LONG TypeCode() const override { return kMirrorComponentsEnumeratorObject; }

  KX_MEMBERS(MirrorComponentsEnumerator);

 private:
  CKxMirrorComponent& Parent() const;
};
