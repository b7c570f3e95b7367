#include "parameters/tables/source_parameters.h"

#include "apikit/argument_refusal.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "idl/parameters/parameter.h"
#include "paramcore/parameters/scalar.h"

namespace {

HRESULT ResolveParameters(const KxObjectList& items, RDxScalars& parameters) {
  for (IUnknown* item : items) {
    KX_REQUIRE(KxAnswersAny<Parameter>(item),
               KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"a list of parameters"));
    KX_REQUIRE(SUCCEEDED(KxResolveNode(item, parameters.emplace_back())),
               KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kGone, L"one of its parameters"));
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
