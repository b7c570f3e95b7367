/*
 * Implements arrays whose clients see a SAFEARRAY header while the element type and total count
 * sit behind it in Array. Creating, copying and resizing all go through Allocate, which returns
 * zeroed elements, so a partly filled array can be destroyed like a full one. Element access turns
 * indices into a position and leaves copying and freeing to the stored-value functions. A lock
 * count, raised and lowered by the access calls, keeps an array from being destroyed or resized
 * while its data is in use.
 */
#include <algorithm>
#include <cstdlib>
#include <new>
#include <span>
#include <vector>

#include "platform/posix/automation.h"
#include "platform/posix/results.h"
#include "platform/posix/stored_value.h"

namespace {

/// An array as we allocate it: what clients see, and what only this file needs.
struct Array : SAFEARRAY {
  // Frees the storage but not what the elements own, so SafeArrayDestroy frees the elements first.
  // Either pointer may be null when Allocate gives up halfway.
  ~Array() {
    std::free(pvData);
    delete[] rgsabound;
  }

  void* At(std::size_t position) const {
    return static_cast<BYTE*>(pvData) + position * cbElements;
  }

  VARTYPE type;
  std::size_t count;
};

// Valid just for arrays that Allocate made, since the cast reaches past the public header.
Array& Whole(SAFEARRAY* array) {
  return *static_cast<Array*>(array);
}

/// `bounds` are in the order in which they are stored.
Array* Allocate(VARTYPE type, std::span<const SAFEARRAYBOUND> bounds) {
  auto* array = new (std::nothrow) Array{};
  if (!array) {
    return nullptr;
  }
  array->type = type;
  array->cDims = static_cast<USHORT>(bounds.size());
  array->cbElements = static_cast<ULONG>(StoredSize(type));
  array->count = 1;
  for (const SAFEARRAYBOUND& bound : bounds) {
    array->count *= bound.cElements;
  }
  array->pvData = std::calloc(array->count, array->cbElements);
  array->rgsabound = new (std::nothrow) SAFEARRAYBOUND[bounds.size()];
  if (!array->pvData || !array->rgsabound) {
    delete array;
    return nullptr;
  }
  std::ranges::copy(bounds, array->rgsabound);
  return array;
}

/// Dimensions count from 1.
const SAFEARRAYBOUND& BoundOf(const SAFEARRAY& array, UINT dimension) {
  // With three dimensions, dimension 1 is at index 2 and dimension 3 at index 0.
  return array.rgsabound[array.cDims - dimension];
}

/// Null if an index is out of bounds. The first index varies fastest.
void* FindElement(const Array& array, const LONG* indices) {
  std::size_t position = 0;
  // Goes from the slowest dimension to the fastest. For 3 by 4 elements with lower bounds of 0,
  // the indices {1, 2} give 2, then 2 * 3 + 1 = 7.
  for (UINT dimension = array.cDims; dimension > 0; --dimension) {
    const SAFEARRAYBOUND& bound = BoundOf(array, dimension);
    // Widened first, because the difference of two LONGs may not fit a LONG.
    const LONGLONG offset = LONGLONG{indices[dimension - 1]} - bound.lLbound;
    if (offset < 0 || offset >= bound.cElements) {
      return nullptr;
    }
    position = position * bound.cElements + offset;
  }
  return array.At(position);
}

}  // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, SAFEARRAYBOUND* bounds) {
  if (!bounds || dimensions == 0 || StoredSize(type) == 0) {
    return nullptr;
  }
  Array* array = Allocate(type, {bounds, dimensions});
  if (array) {
    // Callers list the first dimension first, the reverse of the stored order.
    std::reverse(array->rgsabound, array->rgsabound + dimensions);
  }
  return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
  SAFEARRAYBOUND bound{count, lowerBound};
  return SafeArrayCreate(type, 1, &bound);
}

HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy) {
  if (!copy) {
    return E_INVALIDARG;
  }
  *copy = nullptr;
  if (!array) {
    return S_OK;
  }
  const Array& source = Whole(array);
  // These bounds are already in stored order and must not be reversed again.
  Array* target = Allocate(source.type, {source.rgsabound, source.cDims});
  if (!target) {
    return E_OUTOFMEMORY;
  }
  for (std::size_t position = 0; position < source.count; ++position) {
    const HRESULT result = CopyStoredValue(source.type, source.At(position), target->At(position));
    if (FAILED(result)) {
      // Elements not reached yet are still zero, so destroying the target frees just the copies
      // made so far.
      SafeArrayDestroy(target);
      return result;
    }
  }
  *copy = target;
  return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) {
    return S_OK;
  }
  if (array->cLocks > 0) {
    return DISP_E_ARRAYISLOCKED;
  }
  Array& whole = Whole(array);
  for (std::size_t position = 0; position < whole.count; ++position) {
    FreeStoredValue(whole.type, whole.At(position));
  }
  delete &whole;
  return S_OK;
}

HRESULT SafeArrayRedim(SAFEARRAY* array, SAFEARRAYBOUND* bound) {
  if (!array || !bound) {
    return E_INVALIDARG;
  }
  if (array->cLocks > 0) {
    return DISP_E_ARRAYISLOCKED;
  }
  Array& whole = Whole(array);
  std::vector<SAFEARRAYBOUND> bounds(whole.rgsabound, whole.rgsabound + whole.cDims);
  // The front bound is the last dimension, which varies slowest, so the remaining elements keep
  // their positions. Going from 3 by 4 to 3 by 2 keeps the first 6 of 12.
  bounds.front() = *bound;
  Array* other = Allocate(whole.type, bounds);
  if (!other) {
    return E_OUTOFMEMORY;
  }

  // The elements that stay trade places with zeroes, and the rest go with the old storage.
  std::swap_ranges(static_cast<BYTE*>(whole.pvData),
                   static_cast<BYTE*>(whole.At(std::min(whole.count, other->count))),
                   static_cast<BYTE*>(other->pvData));
  // The header stays where it is, so the caller's pointer remains valid, while `other` takes the
  // old storage with its old count and is destroyed with it.
  std::swap(whole.pvData, other->pvData);
  std::swap(whole.rgsabound, other->rgsabound);
  std::swap(whole.count, other->count);
  return SafeArrayDestroy(other);
}

UINT SafeArrayGetDim(SAFEARRAY* array) {
  return array ? array->cDims : 0;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type) {
  if (!array || !type) {
    return E_INVALIDARG;
  }
  *type = Whole(array).type;
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound) {
  if (!array || !bound) {
    return E_INVALIDARG;
  }
  if (dimension == 0 || dimension > array->cDims) {
    return DISP_E_BADINDEX;
  }
  *bound = BoundOf(*array, dimension).lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound) {
  const HRESULT result = SafeArrayGetLBound(array, dimension, bound);
  // A lower bound of 1 with 5 elements gives 5. An empty dimension ends one below its lower bound,
  // so 0 elements from 0 give -1.
  if (SUCCEEDED(result)) {
    *bound += BoundOf(*array, dimension).cElements - 1;
  }
  return result;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array || !data) {
    return E_INVALIDARG;
  }
  // Each successful call needs its own SafeArrayUnaccessData before the array can be destroyed or
  // resized.
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array) {
    return E_INVALIDARG;
  }
  if (array->cLocks == 0) {
    return E_UNEXPECTED;
  }
  --array->cLocks;
  return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value) {
  if (!array || !indices || !value) {
    return E_INVALIDARG;
  }
  const void* element = FindElement(Whole(array), indices);
  return element ? CopyStoredValue(Whole(array).type, element, value) : DISP_E_BADINDEX;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value) {
  if (!array || !indices) {
    return E_INVALIDARG;
  }
  void* element = FindElement(Whole(array), indices);
  if (!element) {
    return DISP_E_BADINDEX;
  }

  // Texts and objects are passed as they are, all else by address.
  const VARTYPE type = Whole(array).type;
  const bool isPointer = type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN;
  if (!isPointer && !value) {
    return E_INVALIDARG;
  }
  // A VARIANT is large enough for any element type. Copying into it first leaves the old element
  // intact if the copy fails, and lets `value` come from that very element.
  VARIANT room{};
  const HRESULT result = CopyStoredValue(type, isPointer ? &value : value, &room);
  if (SUCCEEDED(result)) {
    FreeStoredValue(type, element);
    // Moves the copy in byte by byte, so ownership passes to the array and `room` must not be
    // freed.
    std::memcpy(element, &room, array->cbElements);
  }
  return result;
}
