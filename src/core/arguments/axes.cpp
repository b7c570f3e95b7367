#include "core/arguments/axes.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "platform/atl/com_variant.h"

HRESULT KxReadFeatureAxis(CCalvoraPvtFactory& factory, IUnknown* object, KxFeatureAxis& axis,
                          bool& known, std::wstring_view argument) {
  axis = {};
  known = true;
  RDxFragment* root = nullptr;
  KX_TRY(factory.GetRootFragment(root));
  if (KxAnswers(object, kWorkAxisId)) {
    const CComQIPtr<_IKxObjectSupport> support(object);
    KX_REQUIRE(support, E_FAIL);
    KxObjectHandle handle;
    KX_TRY(support->GetObject(&handle));
    const auto* node = KxMetaCast<RDxNode>(handle.Node());
    KX_REQUIRE(node, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone));
    KX_REQUIRE(node->GetFragment() == root,
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
    axis.workAxis = handle.As<RDxLine3>();
    return S_OK;
  }
  if (KxAnswers(object, kSketchLineId)) {
    KX_REQUIRE(KxGetInternalObject(object),
               KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone));
    const KxObjectHandle handle = KxGetObjectHandle(object);
    const auto* geometry = handle.Detail<RDxIGeometry2>();
    KX_REQUIRE(geometry, E_FAIL);
    axis.sketchLine = *geometry;
    return S_OK;
  }
  known = false;
  return S_OK;
}
