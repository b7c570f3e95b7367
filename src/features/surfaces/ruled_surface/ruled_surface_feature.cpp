/*
 * Gives a ruled surface feature its definition and lets the collection create new features from
 * definitions in memory. The client may first make edge-face pairs, then a definition with
 * CreateDefinition, and passes that to Add. Add reads it through its interface, converts each
 * value into KxRuledSurfaceInputs, and has the feature creator build the surface before wrapping
 * the result.
 */
#include "features/surfaces/ruled_surface/ruled_surface_feature.h"

#include "apikit/call_boundary.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/clients_definition.h"
#include "core/explained_refusal.h"
#include "features/base/body_inputs.h"

namespace {

// An angle left out, or of zero, leaves the surface unturned, and its text empty.
HRESULT ReadSetAngle(CCalvoraPvtFactory* factory, const VARIANT& angle, std::wstring& text) {
  text.clear();
  if (KxIsMissing(angle)) {
    return S_OK;
  }
  std::wstring expression;
  double number = 0;
  bool isText = false;
  // Converted once just to learn the number, since zero can be written as text: "0 deg" gives 0
  // and leaves `text` empty, while "15 deg" goes on to KxReadRuledSurfaceAngle for its expression.
  KX_TRY(KxVariantToExpression(factory, angle, RDxUnitKind::kAngle, expression, number, isText,
                               KxParameterText::kExpression));
  return number == 0 ? S_OK : KxReadRuledSurfaceAngle(factory, angle, text);
}

}  // namespace

// The feature.

HRESULT CKxRuledSurfaceFeature::get_Definition(RuledSurfaceDefinition** definition) {
  // Made at the first request and reused afterwards, so clients of one feature share a definition.
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxRuledSurfaceFeature::put_Definition(RuledSurfaceDefinition*) {
  return E_NOTIMPL;
}

// The collection.

HRESULT CKxRuledSurfaceFeatures::CreateEdgeFacePairs(RuledSurfaceEdgeFacePairs** result) {
  KX_CLEAR_OUT(result);
  // Null for the definition: changing these pairs edits no feature.
  const CComPtr<CKxRuledSurfaceEdgeFacePairs> made =
      KxNew<CKxRuledSurfaceEdgeFacePairs>(*this, nullptr);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxRuledSurfaceFeatures::CreateDefinition(LONG type, IDispatch* edges, VARIANT distance,
                                                  VARIANT direction,
                                                  RuledSurfaceDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientRuledSurfaceDefinition> made =
      KxNew<CKxTransientRuledSurfaceDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Not checked here; an unknown code is refused by Add.
  made->SetRuledSurfaceType(type);
  // Edges are required, while the distance and direction may be left out and set later. The
  // setters refuse omitted values, hence the tests around them.
  KX_TRY(made->put_Edges(edges));
  if (!KxIsMissing(distance)) {
    KX_TRY(made->put_Distance(distance));
  }
  if (!KxIsMissing(direction)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(direction, object));
    KX_TRY(made->put_Direction(object));
  }
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxRuledSurfaceFeatures::Add(RuledSurfaceDefinition* definition,
                                     RuledSurfaceFeature** result) {
  KX_CLEAR_OUT(result);
  const CKxTransientRuledSurfaceDefinition* given = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, given));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));

  KxRuledSurfaceInputs inputs;
  LONG type = 0;
  KX_TRY(definition->get_RuledSurfaceType(&type));
  // Turns the client's code back into the host's value, the reverse of the table that
  // get_RuledSurfaceType uses; a new type has to be added to both.
  switch (type) {
    case kFirstFaceRuledSurfaceType:
      inputs.type = RDxRuledSurfaceTypeEnum::kFirstFace;
      break;
    case kSecondFaceRuledSurfaceType:
      inputs.type = RDxRuledSurfaceTypeEnum::kSecondFace;
      break;
    case kDirectionRuledSurfaceType:
      inputs.type = RDxRuledSurfaceTypeEnum::kDirection;
      break;
    default:
      return E_FAIL;
  }
  CComPtr<IDispatch> edges, direction;
  CComVariant distance, angle;
  KX_TRY(definition->get_Edges(&edges));
  KX_TRY(definition->get_Direction(&direction));
  KX_TRY(definition->get_Distance(&distance));
  // What the definition stored is judged here, under the names of its properties.
  KX_TRY(KxNameTheProperty(KxReadRuledSurfaceDistance(Factory(), distance, inputs.distance),
                           L"Distance"));
  KX_TRY(definition->get_Angle(&angle));
  KX_TRY(KxNameTheProperty(ReadSetAngle(Factory(), angle, inputs.angle), L"Angle"));
  // Kept in this scope so that it lives until CreateRuledSurface has returned.
  KxPathLoop held;
  KX_TRY(
      KxNameTheProperty(KxReadRuledSurfaceEdges(Factory(), edges, inputs.edges, held), L"Edges"));
  // A direction left over from an earlier type is ignored for the face types, and its absence is
  // no error there.
  if (inputs.type == RDxRuledSurfaceTypeEnum::kDirection) {
    KX_TRY(KxNameTheProperty(KxGetDirectionInputPath(direction, inputs.direction), L"Direction"));
  }
  VARIANT_BOOL alternate = VARIANT_FALSE;
  KX_TRY(definition->get_AlternateSide(&alternate));
  inputs.alternateSide = alternate != VARIANT_FALSE;

  RDxPart* part = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(KxGetDocumentPart(*Factory(), part));
  RDxFeature* feature = nullptr;
  // What the creator refuses fails E_FAIL, saying why.
  KX_TRY(KxRecode(creator->RuledSurfaces().CreateRuledSurface(*part, inputs, feature), E_FAIL));
  // Success without a feature counts as failure, so that WrapNewFeature is not given null.
  KX_REQUIRE(feature, E_FAIL);
  return WrapNewFeature(feature, result);
}
