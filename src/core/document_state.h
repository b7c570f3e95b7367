#pragma once

#include <string_view>

#include "platform/com.h"

class KxObject;

// Whether the document that `object` is of is closed; false for an object of no document.
bool KxIsDocumentClosed(const KxObject& object);

// S_OK while the document of `object` is open; else `failure`, saying that it is closed. For a
// member that reads or changes the model through what it holds in memory.
HRESULT KxRequireOpenDocument(const KxObject& object, HRESULT failure = E_FAIL);

// What a member answers once its object was taken out of what it belonged to, by a Delete or by
// its owner, and stands for nothing: E_FAIL, saying that the document of `object` is closed while
// it is, else that it is deleted.
HRESULT KxFailDetached(const KxObject& object);

// What a member answers when a rule of its own, and not the model, refuses the call: `failure` with
// `reason`; or, while the document of `object` is closed, which comes first, saying that.
HRESULT KxFailByOwnRule(const KxObject& object, HRESULT failure, std::wstring_view reason);

// `failure` of a check that its member makes before it reads the model, as it stands; while the
// document of `object` is closed, saying that, with the same code. Exhausted memory says so itself.
HRESULT KxExplainIfClosed(const KxObject& object, HRESULT failure);
