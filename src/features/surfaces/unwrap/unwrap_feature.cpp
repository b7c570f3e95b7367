#include "features/surfaces/unwrap/unwrap_feature.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/clients_definition.h"
#include "core/factory/private_factory.h"
#include "featsvc/feature_creator.h"
#include "featsvc/surfaces/unwrap_operations.h"
#include "idl/topology.h"

namespace {

// An optional collection or vertex of a definition: E_INVALIDARG, naming the argument, for a null
// or another object.
template <class Interface>
HRESULT ReadOptionalObject(const VARIANT& value, CComPtr<IDispatch>& object,
                           std::wstring_view argument, std::wstring_view kind) {
  object = nullptr;
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComPtr<IDispatch> given;
  KX_TRY(KxConvertVariant(value, given));
  KX_REQUIRE(given, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswersAny<Interface>(given),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, kind));
  object = given;
  return S_OK;
}

}  // namespace

// The feature.

HRESULT CKxUnwrapFeature::get_Definition(UnwrapDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxUnwrapFeature::put_Definition(UnwrapDefinition* definition) {
  const CKxTransientUnwrapDefinition* given = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, given, L"Definition"));
  return ApplyDefinition(*given);
}

HRESULT CKxUnwrapFeature::ApplyDefinition(const CKxTransientUnwrapDefinition& definition) {
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  KxUnwrapRecord record;
  KX_TRY(definition.ReadRecord(record));
  return creator->Unwraps().EditUnwrapFeature(*feature, record);
}

// The collection.

HRESULT CKxUnwrapFeatures::Add(UnwrapDefinition* definition, UnwrapFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  // What is no object of this system fails; another definition is the wrong argument.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(definition), E_FAIL);
  const CKxTransientUnwrapDefinition* given = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_INVALIDARG, given));
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  IKxFeatureCreator* creator = nullptr;
  KX_REQUIRE(SUCCEEDED(GetFeatureCreator(creator)) && creator, E_FAIL);
  KxUnwrapRecord record;
  KX_TRY(given->ReadRecord(record));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Unwraps().CreateUnwrapFeature(record, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxUnwrapFeatures::CreateDefinition(IDispatch* faces, VARIANT vertex, LONG orientation,
                                            VARIANT firstEdges, VARIANT secondEdges,
                                            VARIANT_BOOL firstOption, VARIANT_BOOL secondOption,
                                            UnwrapDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IDispatch> first;
  CComPtr<IDispatch> second;
  CComPtr<IDispatch> point;
  KX_TRY(ReadOptionalObject<EdgeCollection>(firstEdges, first, L"firstEdges", L"edges"));
  KX_TRY(ReadOptionalObject<EdgeCollection>(secondEdges, second, L"secondEdges", L"edges"));
  KX_TRY(ReadOptionalObject<Vertex>(vertex, point, L"vertex", L"a vertex"));
  const CComPtr<CKxTransientUnwrapDefinition> made =
      KxNew<CKxTransientUnwrapDefinition>(*this, faces);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->put_FirstOption(firstOption);
  made->put_SecondOption(secondOption);
  made->put_FirstEdges(first);
  made->put_SecondEdges(second);
  made->put_Orientation(orientation);
  made->put_Vertex(point);
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

// A failure of the options hands out no definition: the caller gets none to release.
HRESULT CKxUnwrapFeatures::CreateDefinitionWithOptions(IDispatch* faces, VARIANT vertex,
                                                       LONG orientation, VARIANT firstEdges,
                                                       VARIANT secondEdges,
                                                       VARIANT_BOOL firstOption,
                                                       VARIANT_BOOL secondOption, VARIANT options,
                                                       UnwrapDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<UnwrapDefinition> made;
  KX_TRY(CreateDefinition(faces, vertex, orientation, firstEdges, secondEdges, firstOption,
                          secondOption, &made));
  if (!KxIsMissing(options)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(options, object));
    if (object) {
      const CComQIPtr<NameValueMap> map(object);
      KX_REQUIRE(map, KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongKind,
                                       L"a map of names and values"));
      CComVariant seams;
      if (SUCCEEDED(map->get_Item(CComVariant(L"SeamEdges"), &seams)) && !KxIsMissing(seams)) {
        CComPtr<IDispatch> edges;
        KX_REQUIRE(SUCCEEDED(KxConvertVariant(seams, edges)), E_FAIL);
        if (edges) {
          KX_REQUIRE(KxAnswersAny<EdgeCollection>(edges), E_FAIL);
          KX_TRY(made->put_SeamEdges(edges));
        }
      }
    }
  }
  *result = made.Detach();
  return S_OK;
}
