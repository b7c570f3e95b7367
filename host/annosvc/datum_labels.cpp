/*
 * Refuses a label that another datum of the fragment already has, while a datum may keep its own;
 * with a null `self`, every label already taken is refused.
 */
#include "annosvc/datum_labels.h"

#include "annomodel/gdt.h"
#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"

HRESULT KxRequireFreeDatumLabel(const RDxFragment& fragment, std::wstring_view label,
                                const DUx3daDatumCollector* self) {
  const DUx3daDatumCollector* other = DUx3daFindDatum(fragment, label);
  KX_REQUIRE(!other || other == self,
             KxRefuseArgument(E_INVALIDARG, L"DatumLabel", KxArgumentFault::kWrongKind,
                              L"a label that no other datum has"));
  return S_OK;
}
