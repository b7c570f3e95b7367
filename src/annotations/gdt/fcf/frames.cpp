#include "annotations/gdt/fcf/frames.h"

#include "annomodel/gdt.h"
#include "annomodel/gdt_styles.h"
#include "annotations/core/lookups.h"
#include "annotations/gdt/fcf/frame_builder.h"
#include "annotations/gdt/fcf/frame_definitions.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"

namespace {

constexpr LONG kAuxiliarySymbolBits = 0xFFFF;

// A definition in memory of the plane that a made plane's definition describes, as a definition
// in memory takes only those.
HRESULT DescribePlane(CCalvoraPvtFactory& factory, CComPtr<AnnotationPlaneDefinition>& plane) {
  if (!plane || dynamic_cast<CKxTransientAnnotationPlaneDefinition*>(KxObject::From(plane))) {
    return S_OK;
  }
  auto* made = dynamic_cast<KxPlaneDefinitionBase*>(KxObject::From(plane));
  KX_REQUIRE(made, E_INVALIDARG);
  ZmGePlane lying;
  KX_TRY(made->GetEffectivePlane(lying));
  const CComPtr<CKxTransientAnnotationPlaneDefinition> described =
      KxNew<CKxTransientAnnotationPlaneDefinition>(&factory);
  KX_REQUIRE(described, E_OUTOFMEMORY);
  described->FillFromPlane(lying);
  plane = described;
  return S_OK;
}

}  // namespace

HRESULT CKxModelFeatureControlFrame::get_Definition(ModelFeatureControlFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetNode(frame));
  return KxHandOutMade(definition_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

// The frame's own definition already says what the frame is.
HRESULT CKxModelFeatureControlFrame::put_Definition(
    ModelFeatureControlFrameDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  if (definition_.Get() && KxObject::From(definition) == definition_.Get()) {
    return S_OK;
  }
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetNode(frame));
  return Kx3daUtil::BuildFeatureControlFrame(*Factory(), definition, frame);
}

HRESULT CKxModelFeatureControlFrame::GetLeaderObject(CComPtr<CKxModelLeader>& leader) {
  leader.Release();
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetNode(frame));
  const CComPtr<CKxModelFeatureControlFrameDefinition> definition = definition_.GetOrCreate(*this);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  leader = definition->GetLeaderObject();
  return leader ? S_OK : E_FAIL;
}

HRESULT CKxModelFeatureControlFrames::Add(ModelFeatureControlFrameDefinition* definition,
                                          ModelFeatureControlFrame** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(Kx3daUtil::BuildFeatureControlFrame(*Factory(), definition, frame));
  KX_REQUIRE(frame, E_FAIL);
  return Hub().GetAnnotationObjectAs(frame, nullptr, KX_IID_AND_OUT(result));
}

// Nothing half made reaches the client: the definition goes with any failure. A frame on another
// annotation lies on that annotation's plane.
HRESULT CKxModelFeatureControlFrames::CreateDefinition(
    GeometryIntent* intent, AnnotationPlaneDefinition* plane, IDispatch* position,
    ModelFeatureControlFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelFeatureControlFrameDefinition> definition =
      KxNew<CKxTransientModelFeatureControlFrameDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_REQUIRE(SUCCEEDED(definition->put_Intent(intent)),
             KxExplainRefusal(E_INVALIDARG, L"intent", KxArgumentFault::kWrongKind));
  KX_REQUIRE(SUCCEEDED(definition->put_Position(position)),
             KxExplainRefusal(E_INVALIDARG, L"position", KxArgumentFault::kWrongKind));
  CComPtr<AnnotationPlaneDefinition> lying(plane);
  CComPtr<IDispatch> geometry;
  if (intent && SUCCEEDED(intent->get_Geometry(&geometry))) {
    if (const CComQIPtr<ModelAnnotation> annotation(geometry); annotation) {
      KX_TRY(Kx3daUtil::GetAnnotationPlaneDefinitionOf(annotation, lying));
      KX_TRY(DescribePlane(*Factory(), lying));
    }
  }
  KX_REQUIRE(SUCCEEDED(definition->put_AnnotationPlaneDefinition(lying)),
             KxExplainRefusal(KxNameRefusal(E_INVALIDARG, L"plane"), L"plane",
                              KxArgumentFault::kWrongKind));
  return KxHandOut(definition, result);
}

HRESULT CKxModelFeatureControlFrames::get_AuxiliarySymbols(LONG* flags) {
  KX_CLEAR_OUT(flags);
  const auto* style = KxMetaCast<DUxFeatureControlFrameStyle>(
      Kx3daUtil::GetObjectDefaultStyle(Factory(), kFeatureControlFrameStyleKind));
  KX_REQUIRE(style, E_FAIL);
  *flags = static_cast<LONG>(style->GetAuxSymbols() & kAuxiliarySymbolBits);
  return S_OK;
}

HRESULT KxMakeFeatureControlFrameObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                        IKxComponentOccurrence* occurrence,
                                        CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<CKxModelFeatureControlFrame>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}
