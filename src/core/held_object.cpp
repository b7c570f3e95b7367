/*
 * Queries a held object for the interface a client wants, and explains a refusal only when the
 * answer is E_NOINTERFACE.
 */
#include "core/held_object.h"

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "core/document_state.h"

HRESULT KxHandOutHeld(const KxObject& holder, IUnknown* held, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  if (!held)
    return S_OK;
  const HRESULT answer = held->QueryInterface(iid, result);
  if (answer != E_NOINTERFACE)
    return answer;
  // The closed document is tested first, so that it is given as the reason before the kind of the
  // object is.
  KX_TRY(KxRequireOpenDocument(holder, answer));
  return KxFailBecause(answer, L"what it holds is of another kind");
}
