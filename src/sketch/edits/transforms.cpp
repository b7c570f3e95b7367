// Moving and turning items of a sketch, and copying them to another.

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/part_rep_switcher.h"
#include "core/arguments/sketch_items.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "core/transient.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/line2.h"
#include "idl/enumerators.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/layout_operations.h"

namespace {

HRESULT MakeResultsEnumerator(CCalvoraPvtFactory& factory, const RDxNodes& nodes,
                              ObjectsEnumerator** result) {
  std::vector<FBxPathedObject> objects;
  for (RDxNode* node : nodes) {
    if (!KxIsA<RDxHandle2, RDxRigidSetInstanceGeom2>(node)) {
      KX_TRY(CCalvoraPvtFactory::GetSketchOccPathFBxObject(node, objects.emplace_back()));
    }
  }
  return factory.MakeCollectionFromPathedObjects(objects, KX_IID_AND_OUT(result));
}

// `measure` names the argument that the motion is made of, which a motion beyond reach refuses.
HRESULT TransformItems(CKxSketchBase& sketch, IDispatch* items, const KxSketchMotion& motion,
                       std::wstring_view measure, ObjectsEnumerator** result) {
  RDxNodes nodes;
  KxSketchEdit edit;
  KX_TRY(KxCollectSketchItemRefs(items, nodes, sketch.GetInternalSketch(),
                                 motion.copy ? KxNestedBlocks::kRefuse : KxNestedBlocks::kAccept));
  KX_TRY(sketch.BeginEdit(edit));
  KX_REQUIRE(motion.matrix.isFinite(),
             KxRefuseArgument(E_INVALIDARG, measure, KxArgumentFault::kNotFinite));

  RDxNodes moved;
  KX_TRY(edit.service->Layout().Transform(*edit.sketch, nodes, motion, moved));
  return MakeResultsEnumerator(*sketch.Factory(), moved, result);
}

HRESULT ReadOptionalPosition(const VARIANT& value, std::optional<ZmGePoint2d>& position) {
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComPtr<IDispatch> point;
  KX_TRY(KxConvertVariant(value, point));
  return KxExplainTransientRead(point, KxReadTransient(point, position.emplace(), E_INVALIDARG),
                                L"position");
}

}  // namespace

HRESULT CKxSketchBase::TransformByVector(IDispatch* items, IDispatch* vector, VARIANT_BOOL copy,
                                         VARIANT_BOOL detach, ObjectsEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{items, L"items"}, {vector, L"vector"}}));
  KX_REQUIRE(GetInternalSketch(), E_FAIL);
  ZmGeVector2d step;
  KX_TRY(KxExplainTransientRead(vector, KxReadTransient(vector, step), L"vector"));
  const KxSketchMotion motion{ZmGeMatrix2d::translation(step), copy != VARIANT_FALSE,
                              detach != VARIANT_FALSE};
  return TransformItems(*this, items, motion, L"vector", result);
}

HRESULT CKxSketchBase::TransformAboutPoint(IDispatch* items, IDispatch* center, double angle,
                                           VARIANT_BOOL copy, VARIANT_BOOL detach,
                                           ObjectsEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{items, L"items"}, {center, L"center"}}));
  KX_REQUIRE(GetInternalSketch(), E_FAIL);
  ZmGePoint2d pivot;
  KX_TRY(KxExplainTransientRead(center, KxReadTransient(center, pivot), L"center"));
  const KxSketchMotion motion{ZmGeMatrix2d::rotation(angle, pivot), copy != VARIANT_FALSE,
                              detach != VARIANT_FALSE};
  return TransformItems(*this, items, motion, std::isfinite(angle) ? L"center" : L"angle", result);
}

HRESULT CKxSketchBase::TransferToSketch(Sketch* target) {
  KX_REQUIRE(target, E_INVALIDARG);
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  auto* receiver = KxOwnObject<CKxSketchBase>(target);
  KX_REQUIRE(receiver && receiver->GetInternalSketch(), E_FAIL);

  const KxPartRepID::PartRepIDSwitcher switcher(receiver->Representation());
  return edit.service->Layout().TransferSketch(*edit.sketch, *receiver->GetInternalSketch());
}

HRESULT CKxSketchBase::TransferEntitiesToSketch(IDispatch* items, Sketch* target,
                                                VARIANT position) {
  KX_TRY(KxRequireGiven({{items, L"items"}, {target, L"target"}}));
  KX_REQUIRE(GetInternalSketch(), E_FAIL);
  RDxNodes nodes;
  std::optional<ZmGePoint2d> place;
  KX_TRY(KxNameTheArgument(
      KxCollectSketchItemRefs(items, nodes, GetInternalSketch(), KxNestedBlocks::kAccept),
      L"items"));
  KX_TRY(ReadOptionalPosition(position, place));

  auto* receiver = KxOwnObject<CKxSketchBase>(target);
  KxSketchEdit edit;
  KX_REQUIRE(receiver, KxRefuseArgument(E_FAIL, L"target", KxArgumentFault::kWrongKind));
  KX_REQUIRE(receiver->GetInternalSketch(),
             KxRefuseArgument(E_FAIL, L"target", KxArgumentFault::kGone));
  KX_TRY(BeginEdit(edit));

  const KxPartRepID::PartRepIDSwitcher switcher(receiver->Representation());
  return edit.service->Layout().TransferEntities(*edit.sketch, nodes,
                                                 *receiver->GetInternalSketch(), place);
}
