/*
 * Turns a datum identifier definition into a new identifier in the document's root component. The
 * definition is first read into transient values, which supply the intent, plane and position,
 * while label and arrowhead come from the caller's definition itself. These fill one utility
 * record, whose placement gets its anchor, text position and arrow type from a shared helper, and
 * the GD&T service creates the identifier from that record.
 */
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
#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "core/factory/private_factory.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"

namespace {

constexpr LONG kPlainArrowhead = 0x11901;
constexpr LONG kDotArrowhead = 0x1190D;

}  // namespace

namespace Kx3daUtil {

// Everything that can fail runs before the first write to `placement`, so a refused intent, point
// or arrowhead leaves it as it was. A null `leaderPoint` is allowed and clears the text position.
HRESULT SetSymbolAnchorAndLeader(KxGdtPlacement& placement, IDispatch* leaderPoint,
                                 const UCx3DADimQualifierItem* item, GeometryIntent* intent,
                                 LONG arrowhead) {
  KX_REQUIRE(item && intent, E_FAIL);
  KxAnchorRecord anchor;
  KX_TRY(MakeAnchorRecord(intent, *item, anchor));
  ZmGePoint3d position;
  if (leaderPoint) {
    KX_TRY(KxReadTransient(leaderPoint, position, E_FAIL));
  }
  // Only the plain arrowhead is swapped, and only on a face: 0x11901 becomes 0x1190D there but
  // stays 0x11901 on other kinds of entity. A different arrowhead is kept even on a face.
  if (arrowhead == kPlainArrowhead && anchor.entity.Kind() == MIxKind::kFace) {
    arrowhead = kDotArrowhead;
  }
  LONG arrowType = 0;
  KX_TRY(ToInternalArrowheadType(arrowhead, &arrowType));
  placement.anchor = anchor;
  placement.textPosition.reset();
  if (leaderPoint) {
    placement.textPosition = position;
  }
  placement.arrowType = static_cast<int>(arrowType);
  return S_OK;
}

HRESULT BuildDatumIdentifier(CCalvoraPvtFactory& factory,
                             ModelDatumIdentifierDefinition* definition,
                             DUx3daDatumIdConstraint*& identifier) {
  identifier = nullptr;
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CComPtr<CKxTransientModelDatumIdentifierDefinition> values;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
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
  // An intent for which no recipe can be found is the caller's mistake, hence E_INVALIDARG, unlike
  // the E_FAIL for a missing intent or item.
  KX_REQUIRE(SUCCEEDED(GetIntentItemRecipe(intent, kDatumIdentifierKind, recipe)) &&
                 recipe != DUx3daItemRecipe::kNone,
             E_INVALIDARG);
  // Must come before the anchor is made, since `MakeAnchorRecord` is given this item.
  item->SetActiveRecipe(kDatumIdentifierKind, recipe);

  // The label and arrowhead are the definition's own, as it gives them: a made identifier's
  // definition has them from the identifier, which a copy of it does not carry.
  CComBSTR label;
  KX_TRY(definition->get_DatumLabel(&label));
  LONG arrowhead = 0;
  KX_TRY(definition->get_ArrowheadType(&arrowhead));
  UCx3daDatumIdUtil util;
  // A null label is not an error: `util.label` then keeps its initial value.
  if (label) {
    util.label = label.View();
  }
  CKxTransientAnnotationPlaneDefinition* plane = values->StoredPlane();
  KX_REQUIRE(plane, E_INVALIDARG);
  ZmGePlane lying;
  KX_TRY(plane->GetEffectivePlane(lying));
  util.placement.plane = lying;

  CComPtr<IDispatch> position;
  // Without a set position the pointer stays null, and the helper leaves the placement with no
  // text position.
  if (values->PositionIsSet()) {
    KX_TRY(values->get_Position(&position));
  }
  KX_TRY(SetSymbolAnchorAndLeader(util.placement, position, item.get(), intent, arrowhead));
  // The definition's intent, which a refusal of the anchor names.
  util.placement.anchor->argument = L"Intent";
  return service->CreateDatumIdentifier(*component, util, identifier);
}

}  // namespace Kx3daUtil
