/*
 * Finds a bend in a list by position or by a face that it has, and builds the enumerator over such
 * a list. An integer index goes to the inherited lookup by position. Any other value must turn
 * into a face object, whose model entity is tested against the bends in list order.
 */
#include "features/sheetmetal/bend/bends_enumerator.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_support.h"
#include "apikit/topology_markers.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "features/sheetmetal/bend/bend.h"

HRESULT KxBendsSnapshot::GetItem(const VARIANT& index, REFIID iid, void** result) const {
  KX_CLEAR_OUT(result);
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(index, plain));
  const VARIANT* given = &plain;
  if (given->vt == VT_I4 || given->vt == VT_I2) {
    const LONG position = given->vt == VT_I4 ? given->lVal : given->iVal;
    KX_TRY(KxRequirePosition(position, static_cast<std::size_t>(Count()), L"index"));
    return GetItem(position, iid, result);
  }
  // What names no item.
  KX_REQUIRE(!KxIsMissing(*given), E_INVALIDARG);
  CComVariant object;
  // A value with no object form stops here: a VT_R8 of 2.0 is not rounded to position 2 but fails
  // the conversion.
  KX_TRY(object.ChangeType(VT_DISPATCH, given));
  KX_REQUIRE(object.pdispVal && KxAnswers(object.pdispVal, IidOf<IKxFace>()), E_INVALIDARG);
  const CComQIPtr<_IKxObjectSupport> support(object.pdispVal);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* face = handle.Detail<MIxENTITY>();
  KX_REQUIRE(face && *face, E_INVALIDARG);
  for (IUnknown* item : Items()) {
    const auto* bend = dynamic_cast<const CKxBend*>(KxObject::From(item));
    KX_REQUIRE(bend, E_INVALIDARG);
    // There are three outcomes: a failure ends the search, S_OK is a match, and any other success
    // code moves on to the next bend.
    const HRESULT found = bend->ContainsFace(*face);
    KX_TRY(found);
    if (found == S_OK) {
      return item->QueryInterface(iid, result);
    }
  }
  return E_INVALIDARG;
}

HRESULT KxMakeBendsEnumerator(const std::vector<CComPtr<Bend>>& bends, BendsEnumerator** result) {
  KX_CLEAR_OUT(result);
  return KxCreate<CKxBendsEnumerator>(result, KxIdentitiesOf(bends));
}
