#pragma once

#include <string>
#include <vector>

#include "platform/com.h"

class CCalvoraPvtFactory;

namespace Kx3daUtil {

// Appends the first `count` lengths of the array, or all when it holds fewer, each written in the
// document's length unit with eight decimals, whatever the document shows. E_INVALIDARG for no
// array or factory, or a count below 1; E_FAIL for an array that holds no doubles in one
// dimension, a document without units, or a value that cannot be written, the texts before it
// appended; E_OUTOFMEMORY for exhausted memory.
HRESULT FormatValuesAsStrings(std::vector<std::wstring>& strings, SAFEARRAY* values, LONG count,
                              CCalvoraPvtFactory* factory);

}  // namespace Kx3daUtil
