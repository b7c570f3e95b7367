#include "core/arguments/sketch_items.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/sketch/views.h"

namespace {

HRESULT Append(RDxNode* node, std::vector<RDxNode*>& nodes) {
  KX_REQUIRE(node, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kGone, L"one of its items"));
  nodes.push_back(node);
  return S_OK;
}

HRESULT AppendBlock(IUnknown* block, std::vector<RDxNode*>& nodes, const RDxPlanarSketch* sketch,
                    KxNestedBlocks nestedBlocks) {
  FBxPathedObject pathed;
  KX_REQUIRE(SUCCEEDED(KxGetPathedObject(block, pathed)),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kGone, L"one of its blocks"));
  const auto* member = pathed.As<RDxFBxSketchOccPathObject>();
  if (!member) {
    return S_OK;
  }

  // A path names its sketch only while every instance on it is there.
  const RDxSketchOccPath& path = member->GetSketchOccPath();
  KX_REQUIRE(sketch && path.GetSketch() == sketch,
             KxFailBecauseOfArgument(E_FAIL, L" holds a block that is not in the sketch"));
  auto* instance = KxMetaCast<RDxGeometry2>(member->Object());
  KX_REQUIRE(instance, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                        L"one of its items is no sketch item"));
  KX_REQUIRE(path.size() == 1 || nestedBlocks == KxNestedBlocks::kAccept,
             KxFailBecauseOfArgument(E_FAIL, L" holds a block inside another block"));
  return Append(instance, nodes);
}

}  // namespace

RDxIGeometry2 KxGetSketchEntityView(IUnknown* entity) {
  const KxObjectHandle handle = KxGetObjectHandle(entity);
  const auto* view = handle.Detail<RDxIGeometry2>();
  return view ? *view : RDxIGeometry2();
}

RDxGeometry2* KxGetSketchGeometryOfApiObject(IUnknown* entity) {
  return KxGetSketchEntityView(entity).GetOnlyGeometry();
}

HRESULT KxCollectSketchItemRefs(IUnknown* collection, std::vector<RDxNode*>& nodes,
                                const RDxPlanarSketch* sketch, KxNestedBlocks nestedBlocks) {
  std::size_t position = 0;
  return KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    ++position;
    if (KxAnswers(item, kSketchEntityId)) {
      return Append(KxGetSketchGeometryOfApiObject(item), nodes);
    }
    if (KxAnswers(item, kSketchBlockId)) {
      return AppendBlock(item, nodes, sketch, nestedBlocks);
    }
    if (KxAnswers(item, kSketchImageId) || KxAnswers(item, kTextBoxId)) {
      return Append(KxMetaCast<RDxNode>(KxGetInternalObject(item)), nodes);
    }
    return KxRefuseItem(E_INVALIDARG, item, position);
  });
}
