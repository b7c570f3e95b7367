/*
 * Connects a contour flange and its collection to the definitions that clients read and write.
 * Both ways to create a definition check their arguments first and then meet in MakeDefinition,
 * which builds a transient definition and completes it; no flange is made so far. Add and
 * put_Definition go the other way: they take the transient definition behind the client's object,
 * have it gather its values, and pass these to the sheet-metal feature service, which creates a
 * flange or modifies the existing one.
 */
#include "features/sheetmetal/contour_flange/contour_flange_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/make_object.h"
#include "apikit/object_collection.h"
#include "core/arguments/edges.h"
#include "core/arguments/variants.h"
#include "core/clients_definition.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "idl/collections.h"
#include "idl/topology.h"

namespace {

// An edges argument: not given, one edge, which stands for a collection of that one edge, or a
// collection of edges; E_INVALIDARG for anything else, which says why of `argument`.
HRESULT ReadEdgesArgument(const VARIANT& value, std::wstring_view argument,
                          CComPtr<EdgeCollection>& edges) {
  edges = nullptr;
  // An argument left out gives null edges and success. The callers pass that null on, and the
  // definition then starts in distance mode.
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(value, object));
  // A variant that is given but holds no object is refused, unlike one left out.
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  // A single edge is wrapped in a collection, so that the callers handle one type.
  if (KxAnswers(object, IidOf<Edge>())) {
    return KxCreate<CKxEdgeCollection>(&edges, KxObjectList{CComPtr<IUnknown>(object)});
  }
  edges = CComQIPtr<EdgeCollection>(object);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                     L"an edge or an edge collection"));
  return S_OK;
}

}  // namespace

HRESULT CKxContourFlangeFeature::get_Definition(ContourFlangeDefinition** definition) {
  KX_CLEAR_OUT(definition);
  // The first call creates the definition as a child of this feature, and later calls hand out the
  // same one.
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxContourFlangeFeature::put_Definition(ContourFlangeDefinition* definition) {
  CKxTransientContourFlangeDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient, L"Definition"));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  CComPtr<EdgeCollection> edges;
  KX_TRY(definition->get_Edges(&edges));
  // The entities are read here for the check alone: edges that cannot be resolved refuse the call
  // before anything is modified.
  if (edges) {
    std::vector<MIxEDGE> read;
    KX_TRY(KxCollectEdgeEntities(edges, read));
  }
  KxContourFlangeValues values;
  KX_TRY(transient->GetValues(values));
  // Only a contour flange pushed out by a distance, or running along edges, is made again.
  KX_REQUIRE(values.extentType != kToExtent && values.extentType != kFromToExtent, E_FAIL);
  MBxContourFlangeFeature* flange = ContourFlangeNode();
  KX_REQUIRE(flange && GetInternalFeature(), E_FAIL);
  return service->ContourFlanges().ModifyContourFlange(*flange, values);
}

HRESULT CKxContourFlangeFeature::get_Bend(BendFeature** bend) {
  return GetBendObject(KX_IID_AND_OUT(bend));
}

HRESULT CKxContourFlangeFeatures::MakeDefinition(IDispatch* path, EdgeCollection* edges,
                                                 LONG operation,
                                                 EdgeCollection* distanceExtentEdges,
                                                 ContourFlangeDefinition** result) {
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  CComPtr<CKxTransientContourFlangeDefinition> made = KxNew<CKxTransientContourFlangeDefinition>(
      *sheetMetal, edges, operation, distanceExtentEdges);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // If this fails, `made` releases the half-filled definition and the client's result is not
  // written.
  KX_TRY(made->Complete(path, edges));
  return KxHandOut(made, result);
}

HRESULT CKxContourFlangeFeatures::CreateContourFlangeDefinition(IDispatch* path, VARIANT edges,
                                                                ContourFlangeDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(path, KxRefuseArgument(E_INVALIDARG, L"path", KxArgumentFault::kNotGiven));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  LONG operation = kJoinOperation;
  KX_TRY(KxGetNewSheetOperation(Factory(), operation));
  CComPtr<EdgeCollection> read;
  KX_TRY(ReadEdgesArgument(edges, L"edges", read));
  return MakeDefinition(path, read, operation, nullptr, result);
}

HRESULT CKxContourFlangeFeatures::CreateContourFlangeDefinitionEx(
    IDispatch* path, VARIANT operation, VARIANT distanceFlag, VARIANT edges,
    VARIANT distanceExtentEdges, ContourFlangeDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(path, KxRefuseArgument(E_INVALIDARG, L"path", KxArgumentFault::kNotGiven));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  LONG code = kJoinOperation;
  KX_TRY(KxReadOptional(operation, code));
  // A new body has no edges to run along: the distance flag and both edge arguments are not looked
  // at, and the null edges put the definition in distance mode.
  if (code == kNewBodyOperation) {
    return MakeDefinition(path, nullptr, kNewBodyOperation, nullptr, result);
  }
  KX_REQUIRE(code == kJoinOperation,
             KxRefuseArgument(E_OUTOFMEMORY, L"operation", KxArgumentFault::kUnknownCode));
  bool distance = false;
  KX_TRY(KxReadOptional(distanceFlag, distance));
  CComPtr<EdgeCollection> read;
  // The flag decides which edge argument is read. With it set, `edges` is ignored and the distance
  // extent edges may be left out; the null passed for the edges selects distance mode in the
  // constructor.
  if (distance) {
    KX_TRY(ReadEdgesArgument(distanceExtentEdges, L"distanceExtentEdges", read));
    return MakeDefinition(path, nullptr, kJoinOperation, read, result);
  }
  // Without edges it is pushed out of its path's plane, as a definition of the shorter form is.
  KX_TRY(ReadEdgesArgument(edges, L"edges", read));
  return MakeDefinition(path, read, kJoinOperation, nullptr, result);
}

HRESULT CKxContourFlangeFeatures::Add(ContourFlangeDefinition* definition,
                                      ContourFlangeFeature** result) {
  KX_CLEAR_OUT(result);
  CKxTransientContourFlangeDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  KxContourFlangeValues values;
  // The values are gathered anew for each add, so changes that the client made since an earlier
  // add take effect.
  KX_TRY(transient->GetValues(values));
  MBxContourFlangeFeature* flange = nullptr;
  KX_TRY(service->ContourFlanges().CreateContourFlange(values, flange));
  return WrapNewFeature(flange, result, E_INVALIDARG);
}
