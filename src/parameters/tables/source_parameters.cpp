#include "parameters/tables/source_parameters.h"

#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "idl/parameters/parameter.h"
#include "paramcore/parameters/scalar.h"

namespace {

HRESULT ResolveParameters(const KxObjectList& items, RDxScalars& parameters) {
  for (IUnknown* item : items) {
    KX_REQUIRE(KxAnswersAny<Parameter>(item), E_FAIL);
    KX_REQUIRE(SUCCEEDED(KxResolveNode(item, parameters.emplace_back())), E_FAIL);
  }
  return S_OK;
}

}  // namespace

HRESULT KxGetObjectsFromCollectionArg(const VARIANT& collection,
                                      IKxParameterFactory::SourceParameters& parameters) {
  KX_REQUIRE(!KxIsMissing(collection), S_OK);
  KxObjectList items;
  KX_TRY(KxReadOptionalItems(collection, items));
  return ResolveParameters(items, parameters.emplace());
}

HRESULT KxGetEnumeratedParameters(IUnknown* collection,
                                  IKxParameterFactory::SourceParameters& parameters) {
  KxObjectList items;
  KX_TRY(KxCollectItems(collection, items));
  return ResolveParameters(items, parameters.emplace());
}
