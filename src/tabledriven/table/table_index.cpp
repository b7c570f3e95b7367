/*
 * Sorts VARIANT arguments by type code, looking through one level of VARIANT reference first, so
 * that callers can tell texts, objects, numbers and omitted values apart.
 */
#include "tabledriven/table/table_index.h"

#include "apikit/early_return.h"
#include "apikit/variant_readers.h"
#include "core/arguments/variants.h"

namespace {

// A null inner pointer is not followed: the outer value is returned with its own type.
const VARIANT& Dereferenced(const VARIANT& value) {
  if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal)
    return *value.pvarVal;
  return value;
}

}  // namespace

bool KxIsTableText(const VARIANT& value) {
  const VARTYPE type = Dereferenced(value).vt;
  // Only the by-reference bit is masked: 0x4008 becomes 8, a text, while an array of texts,
  // 0x2008, stays different.
  return (type & ~VT_BYREF) == VT_BSTR;
}

bool KxIsTableBoolean(const VARIANT& value) {
  const VARTYPE type = Dereferenced(value).vt;
  return (type & ~VT_BYREF) == VT_BOOL;
}

HRESULT KxReadTableIndex(const VARIANT& value, KxTableIndex& index) {
  const VARTYPE type = Dereferenced(value).vt & ~VT_BYREF;
  if (type == VT_BSTR) {
    index.kind = KxTableIndex::Kind::kText;
    return KxConvertVariant(value, index.text);
  }
  if (type == VT_DISPATCH || type == VT_UNKNOWN) {
    index.kind = KxTableIndex::Kind::kObject;
    return KxConvertVariant(value, index.object);
  }
  // Whatever is neither text nor object is tried as a number, so the conversion decides what is
  // refused.
  index.kind = KxTableIndex::Kind::kNumber;
  return KxConvertVariant(value, index.number);
}

bool KxIsIndexLeftOut(const VARIANT& value) {
  const VARIANT& own = Dereferenced(value);
  return own.vt == VT_EMPTY || own.vt == VT_NULL ||
         (own.vt == VT_ERROR && own.scode == DISP_E_PARAMNOTFOUND);
}

bool KxIsAnyError(const VARIANT& value) {
  return Dereferenced(value).vt == VT_ERROR;
}
