/*
 * Takes a client's description of a flange into the model. A definition is built first, from edges
 * and either an angle or a placing object; Add reads its values and has the host create a flange,
 * and put_Definition sends such values to a flange that exists. Both get the host service from the
 * definition itself. The two creating methods share MakeDefinition, which chooses between angle
 * and reference, and they hand a definition out once all of its arguments have been accepted.
 */
#include "features/sheetmetal/flange/flange_feature.h"

#include <cmath>
#include <numbers>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "apikit/variant_readers.h"
#include "core/arguments/measures.h"
#include "core/clients_definition.h"
#include "core/document_state.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/flange/bend_position.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "modelquery/resolution.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// The sign is dropped before the comparison, so π and -π both count, while 3π does not. The angle
// must be in radians.
bool IsHalfTurn(double angle) {
  return std::abs(std::abs(angle) - std::numbers::pi) <= kModelerResolution.equalPoint();
}

// The edges that a client gives: an edge collection, or one edge in a collection of its own.
HRESULT EdgesOf(IDispatch* edges, CComPtr<EdgeCollection>& collection) {
  collection = nullptr;
  if (SUCCEEDED(edges->QueryInterface(KX_IID_AND_OUT(&collection))) && collection) {
    return S_OK;
  }
  collection = nullptr;
  return KxCreate<CKxEdgeCollection>(&collection, KxObjectList{CComPtr<IUnknown>(edges)},
                                     kPlainEdgeCollection);
}

// An object given in place of an angle: a face or a work plane places the bend.
IDispatch* ReferenceIn(const VARIANT& value, bool& isNull) {
  // A null result has two meanings, which isNull tells apart. True is an object variant that holds
  // nothing, which the caller refuses; false is a number, or an object that cannot place a bend,
  // which the caller goes on to read as an angle.
  isNull = false;
  CComVariant object;
  if (FAILED(object.ChangeType(VT_DISPATCH, &value))) {
    return nullptr;
  }
  if (!object.pdispVal) {
    isNull = true;
    return nullptr;
  }
  CComPtr<Face> face;
  CComPtr<WorkPlane> plane;
  const bool placing = SUCCEEDED(object.pdispVal->QueryInterface(KX_IID_AND_OUT(&face))) ||
                       SUCCEEDED(object.pdispVal->QueryInterface(KX_IID_AND_OUT(&plane)));
  return placing ? value.vt == VT_DISPATCH ? value.pdispVal : object.pdispVal : nullptr;
}

}  // namespace

HRESULT CKxFlangeFeature::get_Bend(BendFeature** bend) {
  return GetBendObject(KX_IID_AND_OUT(bend));
}

HRESULT CKxFlangeFeature::get_Definition(FlangeDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxFlangeFeature::put_Definition(FlangeDefinition* definition) {
  CKxTransientFlangeDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient, L"Definition"));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(transient->GetSheetMetalService(service)) && service, E_FAIL);
  // Every item of the definition's edges must be an edge.
  CComPtr<EdgeCollection> edges;
  KX_TRY(transient->get_Edges(&edges));
  LONG width = kEdgeWidthExtent;
  KX_TRY(transient->get_WidthExtentType(&width));
  KxFlangeValues values;
  // The values are asked for as whole-edge widths whatever the definition's kind is. The kind read
  // just above is put in below, once the first edge set is known to be in the list.
  KX_TRY(transient->GetValues(values, kEdgeWidthExtent));
  // The width of the first set stands in that set's own record; a first set without edges
  // leaves each set the width of its record.
  if (!values.edgeSets.empty() && values.edgeSets.front() == &transient->EdgeSetAt(0)->Record()) {
    // The kind is written after the copy, so that the definition's answer has the last word over
    // the record's.
    values.width.CopyWidthFrom(*values.edgeSets.front());
    values.width.ExtentType = static_cast<ULONG>(width);
  }
  MBxFlangeFeature* flange = FlangeNode();
  RDxFeature* plate = GetInternalFeature();
  KX_REQUIRE(flange && plate, E_FAIL);
  return service->Flanges().ModifyFlange(*plate, *flange, values);
}

HRESULT CKxFlangeFeatures::Add(FlangeDefinition* definition, FlangeFeature** result) {
  KX_CLEAR_OUT(result);
  CKxTransientFlangeDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(transient->GetSheetMetalService(service)) && service, E_FAIL);
  KxFlangeValues values;
  KX_TRY(transient->GetValues(values, static_cast<LONG>(transient->ExtentType)));
  MBxFlangeFeature* flange = nullptr;
  KX_TRY(service->Flanges().CreateFlange(values, flange));
  return WrapNewFeature(flange, result, E_INVALIDARG);
}

HRESULT CKxFlangeFeatures::MakeDefinition(IDispatch* edges, const VARIANT& angleOrReference,
                                          const VARIANT* height,
                                          CComPtr<CKxTransientFlangeDefinition>& definition) {
  definition = nullptr;
  // A closed part's says so, where its defaults would be taken for exhausted memory.
  KX_TRY(KxRequireOpenDocument(*this));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  KX_REQUIRE(sheetMetal->Factory(), E_FAIL);
  CComPtr<EdgeCollection> collection;
  KX_TRY(EdgesOf(edges, collection));

  // The height is read before the route is chosen, so one that cannot be read is refused by name
  // on both routes, before the definition is made.
  KxFeatureValue heightValue;
  if (height) {
    bool isText = false;
    KX_TRY(KxNameTheArgument(
        KxVariantToExpression(sheetMetal->Factory(), *height, RDxUnitKind::kLength,
                              heightValue.text, heightValue.number, isText),
        L"height"));
    if (!isText) {
      heightValue.text.clear();
    }
  }
  bool isNull = false;
  IDispatch* reference = ReferenceIn(angleOrReference, isNull);
  KX_REQUIRE(!isNull,
             KxRefuseArgument(E_INVALIDARG, L"angleOrReference", KxArgumentFault::kNotGiven));
  // By reference, the definition gets its defaults and edges first, then the placing object and
  // the height. The height goes in as the client gave it, or as an empty variant if left out;
  // heightValue serves the angle route.
  if (reference) {
    definition = KxNew<CKxTransientFlangeDefinition>(*sheetMetal);
    KX_REQUIRE(definition, E_OUTOFMEMORY);
    KX_TRY(definition->Start(collection));
    KX_TRY(definition->put_BendPositionReference(reference));
    return KxOnlyExhaustion(definition->SetDistanceHeightExtent(height ? *height : CComVariant(),
                                                                kDefaultExtentDirection, 0x12701));
  }
  KxFeatureValue angle;
  bool isText = false;
  KX_TRY(KxVariantToExpression(sheetMetal->Factory(), angleOrReference, RDxUnitKind::kAngle,
                               angle.text, angle.number, isText));
  if (!isText) {
    angle.text.clear();
  }
  // The test uses the number and not the text, so an angle given as an expression is held to the
  // same rule as a plain number.
  KX_REQUIRE(!IsHalfTurn(angle.number),
             KxRefuseArgument(E_INVALIDARG, L"angleOrReference", KxArgumentFault::kOutOfRange,
                              L"other than a half turn"));
  definition = KxNew<CKxTransientFlangeDefinition>(*sheetMetal, angle, heightValue);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(definition->Start(collection));
  return S_OK;
}

HRESULT CKxFlangeFeatures::CreateFlangeDefinition(IDispatch* edges, VARIANT angleOrReference,
                                                  VARIANT height, FlangeDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  CComPtr<CKxTransientFlangeDefinition> definition;
  KX_TRY(MakeDefinition(edges, angleOrReference, &height, definition));
  return KxHandOut(definition, result);
}

// Kind and side are checked before anything is built, then written over the position that
// MakeDefinition chose from the angle or reference. If a later step fails, the result stays null.
// The unnamed argument is not read.
HRESULT CKxFlangeFeatures::CreateFlangeDefinitionEx(IDispatch* edges, LONG kind,
                                                    VARIANT angleOrReference, VARIANT side,
                                                    VARIANT height, VARIANT,
                                                    FlangeDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  // A kind or side that is none would leave the definition at another position.
  KX_TRY(KxRequireBendKind(kind, L"kind"));
  LONG sideCode = kBendFirstSide;
  // The side is converted, so a VT_R8 of the right value is taken as well as a VT_I4.
  if (!KxIsMissing(side)) {
    CComVariant code;
    KX_TRY(code.ChangeType(VT_I4, &side));
    sideCode = code.lVal;
  }
  KX_TRY(KxRequireBendSide(sideCode, L"side"));
  CComPtr<CKxTransientFlangeDefinition> definition;
  // A missing height becomes a null pointer, which makes MakeDefinition skip the reading;
  // otherwise the marker of a missing argument would be read as a length.
  KX_TRY(
      MakeDefinition(edges, angleOrReference, KxIsMissing(height) ? nullptr : &height, definition));
  KX_TRY(definition->put_BendPositionKind(kind));
  KX_TRY(definition->put_BendPositionSide(sideCode));
  return KxHandOut(definition, result);
}
