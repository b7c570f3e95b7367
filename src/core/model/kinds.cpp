/*
 * Answers what kind a model object or feature is by comparing meta types, template GUIDs or the
 * object's own flags, and keeps no state between calls. Classifying a feature takes two steps: one
 * function reads the browser parent, the next judges parent and feature together, so a caller that
 * already holds the parent can start at the second.
 */
#include "core/model/kinds.h"

#include "annomodel/annotations.h"
#include "annomodel/leaders.h"
#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/feature_templates.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/work/ucs_offset_placement.h"
#include "objstore/services.h"
#include "paramcore/parameters/scalar.h"
#include "partmodel/export.h"
#include "sheetmodel/flat_pattern.h"

namespace {

// Compares the addresses of meta objects, so an object of a derived kind, which has a meta object
// of its own, does not pass. Null is turned away before GetMeta is called.
template <class... Kinds>
bool IsExactly(const RSeIDed* object) {
  return object && ((&object->GetMeta() == &RSeMetaOf<Kinds>()) || ...);
}

template <class... Templates>
bool HasTemplate(const RDxFeature* feature) {
  return feature && (KxIsSameGuid(feature->GetTemplateGUID(), Templates::g_guid) || ...);
}

}  // namespace

bool KxIsLeaderNodeRef(const RSeIDed* object) {
  return KxIsA<DUxLeaderNode, DUxLeaderNodeTree>(object);
}

bool KxIsConeTorusOrVectorMeta(const RSeMetaType& meta) {
  return KxIsA<RDxGenCone, RDxTorus, RDxVector3>(meta);
}

bool KxIsSupported3DAnnotation(const RSeIDed* object) {
  return IsExactly<DUx3DCompositeAnnotation, DUx3daAngDim, DUx3daDatumIdConstraint,
                   DUx3daDatumTargetConstraint, DUx3daDiaDim, DUx3daGDTConstraint,
                   DUx3daGeneralNoteConstraint, DUx3daHoleNote, DUx3daLeaderTextConstraint,
                   DUx3daLinDim, DUx3daRadDim, DUx3daSurfTxtConstraint, DUx3daThreadNote,
                   DUx3daWeldingSymConstraint>(object);
}

bool KxIsInternalUserOrLinkedParameter(const RDxScalar& scalar) {
  return scalar.IsInternalParameter() || scalar.IsUserParameter() || scalar.IsLinkedParameter();
}

bool KxIsBaseOrDwgGeometry(const RDxGeometry3& geometry) {
  return geometry.IsBaseGeometry() || geometry.IsDwgGeometry() ||
         RDxFragment::GetImmediateKindOfPredecessor<RDxUCSOffsetPlacement>(geometry);
}

HRESULT KxClassifyBaseFeature(const RDxNode* node) {
  KX_REQUIRE(node, E_INVALIDARG);
  // A node that is no feature becomes null here, matches no template below and ends as S_OK.
  const auto* feature = KxMetaCast<RDxFeature>(node);
  return KxClassifyFeatureUnder(KxGetBrowserParent(feature), feature);
}

HRESULT KxClassifyFeatureUnder(const RDxBrowserCollector* parent, const RDxFeature* feature) {
  KX_REQUIRE(!KxIsSheetMetalSubFeatureUnder(parent, feature), E_FAIL);
  KX_REQUIRE(!HasTemplate<RDxSurfacePatternOccurrence>(feature), E_FAIL);
  // The template alone does not decide here: the feature must sit in a component, and the answer
  // is S_FALSE unless it is derivative there.
  if (HasTemplate<RDxSurfaceBodyInitializer>(feature)) {
    const auto* component = KxMetaCast<RDxComponent>(feature->GetFragment()->GetContainer());
    KX_REQUIRE(component, E_FAIL);
    return RDxKxUtil::IsDerivativeFeature(*component, *feature) ? S_OK : S_FALSE;
  }
  // S_FALSE is a success code, so callers must compare with S_OK; SUCCEEDED would take both
  // answers for the same.
  const bool startsBody =
      HasTemplate<RDxBodyInitializer, RDxCompositeBodyInitializer, MBxFlatPattern>(feature);
  return startsBody ? S_FALSE : S_OK;
}

HRESULT KxTestWithExportService(const RDxNode* node, bool& exported) {
  const IFxExport* service = KxGetInterface<IFxExport>(node);
  // On this failure `exported` keeps the value the caller gave it.
  KX_REQUIRE(service, E_FAIL);
  exported = service->IsExported(*node);
  return S_OK;
}
