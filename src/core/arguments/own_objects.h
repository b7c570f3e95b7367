#pragma once

#include <string_view>

#include "apikit/object_support.h"
#include "core/arguments/objects.h"

class CCalvoraPvtFactory;

// What a profile, path or sketch that a client gives to a collection stands for. A feature of a
// document is made of what that document holds, so a node of another document is E_INVALIDARG,
// as any other input of another document is. A missing factory is E_FAIL.

// S_OK for a node of the factory's document, and for none.
HRESULT KxRequireOwnNode(const CCalvoraPvtFactory* factory, const RSeIDed* node);
// The same, and the refusal of a node of another document names the argument that it was read
// from, by its name in the interface.
HRESULT KxRequireOwnNode(const CCalvoraPvtFactory* factory, const RSeIDed* node,
                         std::wstring_view argument);
// The same for a reader that holds the document's store rather than its factory.
HRESULT KxRequireNodeOf(const RSeDatabase* database, const RSeIDed* node);
// S_OK when the other factory, that of an object of this library which is no node of the model,
// serves the same document.
HRESULT KxRequireSameDocument(const CCalvoraPvtFactory* factory, const CCalvoraPvtFactory* other);

// The node read as `KxGetInternalObject` reads it; null for an object that stands for no `Kind`,
// which the caller judges.
template <class Kind>
HRESULT KxReadOwnNode(const CCalvoraPvtFactory* factory, IUnknown* object, Kind*& node) {
  node = nullptr;
  RSeIDed* found = KxGetInternalObject(object);
  KX_TRY(KxRequireOwnNode(factory, found));
  node = KxMetaCast<Kind>(found);
  return S_OK;
}

// The same, naming the argument.
template <class Kind>
HRESULT KxReadOwnNode(const CCalvoraPvtFactory* factory, IUnknown* object, Kind*& node,
                      std::wstring_view argument) {
  node = nullptr;
  RSeIDed* found = KxGetInternalObject(object);
  KX_TRY(KxRequireOwnNode(factory, found, argument));
  node = KxMetaCast<Kind>(found);
  return S_OK;
}
