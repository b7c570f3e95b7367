#include "apikit/gone.h"

#include "apikit/call_boundary.h"
#include "apikit/reason_words.h"

HRESULT KxFailGone(HRESULT failure) {
  return RSeMissingIsClosed() ? KxFailClosed(failure) : KxFailBecause(failure, L"it is deleted");
}

HRESULT KxFailClosed(HRESULT failure) {
  KxNoteClosedDocument();
  return KxFailBecause(failure, L"its document is closed");
}

HRESULT KxFailGoneOf(const RSeRefBase& reference, HRESULT failure) {
  return reference.IsClosed() ? KxFailClosed(failure) : KxFailGone(failure);
}

namespace {

HRESULT FailReferenceClosed() {
  return KxFailBecause(E_INVALIDARG, L"what it refers to is gone: its document is closed");
}

}  // namespace

HRESULT KxFailReferenceGone() {
  return RSeMissingIsClosed() ? FailReferenceClosed()
                              : KxFailBecause(E_INVALIDARG, L"what it refers to is deleted");
}

HRESULT KxFailReferenceGoneOf(const RSeRefBase& reference) {
  return reference.IsClosed() ? FailReferenceClosed() : KxFailReferenceGone();
}
