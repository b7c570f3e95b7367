/*
 * Loads a finish's stored state back into the record, so that an edit starts from what the finish
 * holds.
 */
#include "featsvc/finish/finish_operations.h"

#include "apikit/early_return.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/simple_values.h"
#include "paramcore/units/unit_context.h"
#include "paramcore/units/unit_manager.h"

HRESULT CMxFinishData::InitFromFinish(const CMxFinishConstraint& finish) {
  KX_REQUIRE(units_ && !finish.IsDeleted(), E_FAIL);
  const CMxFinishState* state = finish.GetFinishState();
  KX_REQUIRE(state, E_FAIL);
  const RDxUnitContext context(*units_);
  type_ = state->GetType();
  // The process stays allowed even when the state has none; other bits join below as a text or
  // length is found.
  allowed_ = kFinishProcess;
  for (unsigned bit = 1; bit <= kFinishHardness; bit <<= 1) {
    std::wstring& text = texts_[KxFinishPropertySlot(bit)];
    text.clear();
    if (const RDxSimpleString* value = state->GetText(bit)) {
      text = value->GetValue();
      allowed_ |= bit;
    } else if (const RDxReal* length = state->GetReal(bit)) {
      // The length is read as its expression, written in the context's units.
      text = length->GetExpression().Text(context);
      allowed_ |= bit;
    }
  }
  objects_ = state->GetPathedObjects();
  return S_OK;
}
