#pragma once

// The names by which open documents find each other. No file stands behind them, and they are
// compared without regard to case.

#include <string>

#include "paramcore/complex_template.h"

// Empty for a document that has none.
std::wstring KxFileNameOf(const RDxComplexTemplate& root);

// E_INVALIDARG for an empty name, and for that of another open document.
HRESULT KxSetFileName(RDxComplexTemplate& root, const std::wstring& fileName);

// Null when no open document has the name.
RDxComplexTemplate* KxFindRootByFileName(const std::wstring& fileName);
