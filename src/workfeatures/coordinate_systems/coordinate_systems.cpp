#include "workfeatures/coordinate_systems/coordinate_systems.h"

#include <variant>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/transient.h"
#include "paramcore/browser_util.h"
#include "workfeatures/base/service.h"
#include "workfeatures/coordinate_systems/point_inputs.h"
#include "workfeatures/coordinate_systems/transient_definition.h"

HRESULT CKxUserCoordinateSystems::Add(UserCoordinateSystemDefinition* definition,
                                      UserCoordinateSystem** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KxCoordinateSystemBy::Any placement;
  KX_TRY(ReadDefinition(*definition, placement));

  IKxWorkFeatureService* service = nullptr;
  RDxUCS* system = nullptr;
  KX_TRY(KxGetWorkFeatureService(*this, service));
  // A transformation that places nothing is refused as the definition's property.
  const bool transformed = std::holds_alternative<ZmGeMatrix3d>(placement);
  KX_TRY(
      KxNameTheProperty(service->Place(placement, system), transformed ? L"Transformation" : L""));
  return WrapItem(system, result);
}

HRESULT CKxUserCoordinateSystems::CreateDefinition(UserCoordinateSystemDefinition** definition) {
  KX_CLEAR_OUT(definition);
  CComPtr<Matrix> identity;
  KX_TRY(KxMakeTransient(Factory(), ZmGeMatrix3d::kIdentity, &identity));
  return KxCreate<CKxUserCoordinateSystemDefinition>(definition, *Factory(), identity);
}

CComPtr<CKxUserCoordinateSystem> CKxUserCoordinateSystems::GetUserCoordinateSystemObject(
    RDxUCS& system, IKxComponentOccurrence* occurrence) {
  return systems_.GetOrCreate({&system, occurrence}, *this, system, occurrence);
}

HRESULT CKxUserCoordinateSystems::ListItems(Entries& systems) {
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  for (RDxNode* node : RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(*root)) {
    if (auto* system = KxMetaCast<RDxUCS>(node)) {
      systems.push_back(system);
    }
  }
  return S_OK;
}

HRESULT CKxUserCoordinateSystems::WrapItem(RDxUCS* const& system, UserCoordinateSystem** result) {
  return KxHandOut(GetUserCoordinateSystemObject(*system, nullptr), result);
}

// The definition may be live or a client's own, so it is read through its interface.
HRESULT CKxUserCoordinateSystems::ReadDefinition(UserCoordinateSystemDefinition& definition,
                                                 KxCoordinateSystemBy::Any& placement) {
  LONG type = 0;
  KX_REQUIRE(definition.get_DefinitionType(&type) != S_FALSE, E_FAIL);
  if (type == kTransformationCoordinateSystem) {
    CComPtr<Matrix> matrix;
    KX_TRY(definition.get_Transformation(&matrix));
    KX_REQUIRE(matrix, E_FAIL);
    return KxNameTheProperty(KxReadTransient(matrix, placement.emplace<ZmGeMatrix3d>()),
                             L"Transformation");
  }
  KX_REQUIRE(type == kThreePointsCoordinateSystem, E_INVALIDARG);
  KxUcsPoints points;
  KX_TRY(definition.GetThreePoints(&points.origin, &points.xPoint, &points.yPoint));
  return KxResolveUcsPoints(*Factory(), points, nullptr,
                            placement.emplace<KxCoordinateSystemBy::ThreePoints>());
}
