/*
 * Declares the editor for the edits that do not depend on the kind of feature, and a free function
 * that reports a refused unsuppression as an HRESULT. The class adds no fields of its own, so an
 * edit leaves nothing behind in the editor. KxFeatureCreator holds one instance and hands it to
 * the direct edit editor, which builds its group edits from these single-feature calls.
 */
#pragma once

#include "featsvc/common_operations.h"

// Refuses to unsuppress a node that a suppressed input keeps suppressed, naming that input.
HRESULT KxRefuseUnsuppressingUnderInput(const RDxNode& feature, bool suppressed);

// Carries out the edits that every kind of feature takes.
class KxCommonFeatureEditor final : public IKxCommonFeatureOperations {
 public:
  HRESULT RenameFeature(RDxNode& feature, const std::wstring& name) override;
  HRESULT ToggleAdaptive(RDxFeature& feature) override;
  HRESULT SetFeatureShared(RDxFeature& feature, bool shared) override;
  HRESULT SetFeatureSuppressed(RDxNode& feature, bool suppressed) override;
  HRESULT SetConditionalSuppression(RDxNode& feature,
                                    const KxSuppressionCondition& condition) override;
  // The flags have no names here; the direct edit editor passes its `first`, `second` and `third`
  // in this order.
  HRESULT ApplyThreeFlagOperation(RDxNode& feature, bool, bool, bool) override;
  HRESULT MoveEndOfFeatures(RDxNode& feature, bool before) override;
  HRESULT SetFeatureOperation(RDxFeature& feature, LONG operation) override;
  HRESULT SetAffectedBodies(RDxFeature& feature, const RDxBodies& bodies) override;
  HRESULT ApplyObjectOperation(RDxFeature& feature, IUnknown* body) override;
  HRESULT SetStyle(RDxFeature& feature, StyleSourceTypeEnum source, const VARIANT& style) override;
  HRESULT SetAppearance(RDxFeature& feature, StyleSourceTypeEnum source,
                        const std::wstring& name) override;
};
