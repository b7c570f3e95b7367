#pragma once

#include "apikit/description.h"
#include "platform/atl/com_variant.h"

// One argument of a late-bound call, on its way to the member and, if it is [out], back.
class KxArgument {
 public:
  // The client's VARIANT; null when it gave none.
  VARIANT* Source() const { return source_; }
  void SetSource(VARIANT* source) { source_ = source; }

  // With `mayBorrow`, nothing that the client passed is written while the member runs, so a text
  // that it holds is passed on as it is, not copied.
  HRESULT Prepare(const KxParameterDescription& parameter, bool mayBorrow);

  // The address of what the member is passed.
  void* Address(const KxParameterDescription& parameter);

  HRESULT WriteBack(const KxParameterDescription& parameter);

 private:
  bool IsOmitted(const KxParameterDescription& parameter) const;
  bool IsTypedReference() const;
  HRESULT PrepareOmitted(const KxParameterDescription& parameter);
  bool BorrowText(const KxParameterDescription& parameter);

  VARIANT* source_ = nullptr;
  CComVariant value_;
  // What a by-reference parameter points to: our value, or the client's own variable.
  void* reference_ = nullptr;
};
