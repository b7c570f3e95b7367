#include "annotations/gdt/datums/datum_identifier_builder.h"

#include <memory>

#include "annosvc/gdt_service.h"
#include "annosvc/qualifier_items.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/qualifier_items.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/datums/datum_identifier_definitions.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/transient_values.h"
#include "core/factory/private_factory.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"

namespace {

constexpr LONG kPlainArrowhead = 0x11901;
constexpr LONG kDotArrowhead = 0x1190D;

}  // namespace

namespace Kx3daUtil {

HRESULT SetSymbolAnchorAndLeader(KxGdtPlacement& placement, IDispatch* leaderPoint,
                                 const UCx3DADimQualifierItem* item, GeometryIntent* intent,
                                 LONG arrowhead) {
  KX_REQUIRE(item && intent, E_FAIL);
  KxAnchorRecord anchor;
  KX_TRY(MakeAnchorRecord(intent, *item, anchor));
  std::optional<ZmGePoint3d> position;
  if (leaderPoint) {
    ZmGePoint3d point;
    KX_TRY(KxReadTransient(leaderPoint, point, E_FAIL));
    position = point;
  }
  if (arrowhead == kPlainArrowhead && anchor.entity.Kind() == MIxKind::kFace) {
    arrowhead = kDotArrowhead;
  }
  LONG arrowType = 0;
  KX_TRY(ToInternalArrowheadType(arrowhead, &arrowType));
  placement.anchor = anchor;
  placement.textPosition = position;
  placement.arrowType = static_cast<int>(arrowType);
  return S_OK;
}

HRESULT BuildDatumIdentifier(CCalvoraPvtFactory& factory,
                             ModelDatumIdentifierDefinition* definition,
                             DUx3daDatumIdConstraint*& identifier) {
  identifier = nullptr;
  KX_REQUIRE(definition, E_INVALIDARG);
  CComPtr<CKxTransientModelDatumIdentifierDefinition> values;
  KX_TRY((KxReadDefinition<CKxTransientModelDatumIdentifierDefinition,
                           CKxModelDatumIdentifierDefinition>(factory, definition, values)));
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  auto* service = KxGetInterface<IKxGdtService>(component);
  KX_REQUIRE(service, E_FAIL);

  GeometryIntent* intent = values->StoredIntent();
  KX_REQUIRE(intent, E_FAIL);
  std::shared_ptr<UCx3DADimQualifierItem> item;
  KX_TRY(CreateQualifierItem(intent, item, kDatumIdentifierKind));
  KX_REQUIRE(item, E_FAIL);
  DUx3daItemRecipe recipe = DUx3daItemRecipe::kNone;
  KX_REQUIRE(SUCCEEDED(GetIntentItemRecipe(intent, kDatumIdentifierKind, recipe)) &&
                 recipe != DUx3daItemRecipe::kNone,
             E_INVALIDARG);
  item->SetActiveRecipe(kDatumIdentifierKind, recipe);

  UCx3daDatumIdUtil util;
  if (BSTR label = values->Label()) {
    util.label = label;
  }
  CKxTransientAnnotationPlaneDefinition* plane = values->StoredPlane();
  KX_REQUIRE(plane, E_INVALIDARG);
  ZmGePlane lying;
  KX_TRY(plane->GetEffectivePlane(lying));
  util.placement.plane = lying;

  CComPtr<IDispatch> position;
  if (values->PositionIsSet()) {
    KX_TRY(values->get_Position(&position));
  }
  KX_TRY(SetSymbolAnchorAndLeader(util.placement, position, item.get(), intent,
                                  values->ArrowheadType()));
  return service->CreateDatumIdentifier(*component, util, identifier);
}

}  // namespace Kx3daUtil
