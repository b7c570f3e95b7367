/*
 * Builds or edits a leader note from a definition. BuildLeaderNote reads the definition into
 * transient values, gathers the anchor, plane, leader, text, position and associated geometry into
 * one record, and only then gives that record to the annotation service. A value that fails on the
 * way therefore stops the call before the service sees anything.
 */
#include "annotations/notes/leader_note_builder.h"

#include <memory>
#include <optional>
#include <vector>

#include "annomodel/styles.h"
#include "annosvc/annotation_service.h"
#include "annosvc/qualifier_items.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/qualifier_items.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/text/text_composition.h"
#include "annotations/core/value_maps.h"
#include "annotations/notes/leader_note_definitions.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "objpaths/pathed_object.h"
#include "paramcore/complex_template.h"

namespace Kx3daUtil {

HRESULT MakeLeaderEndAnchor(GeometryIntent* intent, LONG kind, KxAnchorRecord& anchor) {
  KX_REQUIRE(intent, E_FAIL);
  std::shared_ptr<UCx3DADimQualifierItem> item;
  KX_TRY(CreateQualifierItem(intent, item, kind));
  KX_REQUIRE(item, E_FAIL);
  // The recipe is not used afterwards; the call is there for its result, which ends the work
  // before the anchor is written if the intent yields no recipe of this kind.
  DUx3daItemRecipe recipe{};
  KX_TRY(GetIntentItemRecipe(intent, kind, recipe));
  return MakeAnchorRecord(intent, *item, anchor);
}

// Fills the plane, rotation, arrowhead, leader points and text of the record, and leaves the
// anchor and associated geometry to the caller. The definition must already hold a plane.
HRESULT CopyLeaderNoteSettings(CKxTransientModelLeaderNoteDefinition& values,
                               KxLeaderNoteRecord& record) {
  CKxTransientAnnotationPlaneDefinition* plane = values.StoredPlane();
  KX_REQUIRE(plane, E_INVALIDARG);
  KX_TRY(KxNameTheProperty(plane->GetEffectivePlane(record.plane), L"AnnotationPlaneDefinition"));
  record.rotation = plane->Rotation();

  const CComPtr<CKxTransientModelLeader> leader = values.GetLeaderObject();
  KX_REQUIRE(leader, E_OUTOFMEMORY);
  LONG arrowType = 0;
  KX_TRY(KxNameTheProperty(ToInternalArrowheadType(leader->ArrowheadType(), &arrowType),
                           L"ArrowheadType"));
  record.arrowType = static_cast<int>(arrowType);
  KX_TRY(leader->GetLeaderLine(record.leaderPoints));

  const CComPtr<CKxTransientModelAnnotationText> text = values.Text();
  KX_REQUIRE(text, E_OUTOFMEMORY);
  // Leader notes take the text style of the dimension style that the standard gives them.
  const auto* style = KxMetaCast<DUxDimensionStyle>(values.GetDefaultObjectStyle());
  // A default style that is not a dimension style gives a null text style here. The style is
  // applied to record.string before the text is written into it.
  KX_TRY(ApplyTextStyle(values.Factory(), style ? style->GetTextStyle() : nullptr, record.string));
  return WriteAnnotationText(*text, record.string, false, false);
}

// The incoming note chooses the action: null adds a note and returns it through the same
// reference, anything else is edited in place.
HRESULT BuildLeaderNote(CCalvoraPvtFactory& factory, ModelLeaderNoteDefinition* definition,
                        DUx3daLeaderTextConstraint*& note) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CComPtr<CKxTransientModelLeaderNoteDefinition> values;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  KX_TRY((KxReadDefinition<CKxTransientModelLeaderNoteDefinition, CKxModelLeaderNoteDefinition>(
      factory, definition, values)));
  KxLeaderNoteRecord record;

  // The optional must hold a record before it is dereferenced for filling.
  record.anchor.emplace();
  // What the definition holds is judged under the names of its properties.
  KX_TRY(KxNameTheProperty(
      MakeLeaderEndAnchor(values->StoredIntent(), kLeaderNoteKind, *record.anchor), L"Intent"));
  record.anchor->argument = L"Intent";

  KX_TRY(CopyLeaderNoteSettings(*values, record));
  // A symbol stands at its leader's root, which a position given moves.
  if (const std::optional<ZmGePoint3d>& position = values->StoredPosition()) {
    // This has to follow CopyLeaderNoteSettings, which fills leaderPoints, and front() needs at
    // least one point there. With points A, B, C and a position P, the line becomes P, B, C and
    // the landing point P.
    record.leaderPoints.front() = *position;
    record.landingPoint = *position;
  }
  if (ObjectCollection* associated = values->StoredAssociatedGeometries()) {
    std::vector<FBxPathedObject> objects;
    KX_TRY(KxNameTheProperty(KxCollectionToPathedObjects(&factory, associated, objects),
                             L"AssociatedGeometries"));
    // Set even when the collection is empty, so an empty list stays distinct from no collection at
    // all, which leaves the optional unset.
    record.associated.emplace();
    for (const FBxPathedObject& object : objects) {
      record.associated->push_back(AssociatedGeometryOf(object));
    }
  }

  IKxAnnotationService* service = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  if (note) {
    return service->EditLeaderNote(*note, record);
  }
  // The root component is needed only to add a note, so an edit returns before borrowing it.
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  return service->AddLeaderNote(*component, record, note);
}

}  // namespace Kx3daUtil
