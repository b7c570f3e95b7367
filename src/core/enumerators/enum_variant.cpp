#include "core/enumerators/enum_variant.h"

#include "apikit/copying_enumerator.h"

HRESULT KxMakeVariantEnumerator(const std::vector<CComVariant>& values, IUnknown** result) {
  return CKxEnumVariant::Create(values, result);
}

HRESULT KxMakeEnumVariant(const KxObjectList& items, IUnknown** result) {
  return CKxEnumVariant::Create(KxToVariants(items), result);
}
