#pragma once

#include <string>

#include "dsgmodel/feature.h"
#include "idl/appearances.h"

// When a feature is to be suppressed.
struct KxSuppressionCondition {
  RDxScalar& parameter;
  LONG condition;      // A SuppressionConditionEnum.
  std::wstring value;  // An expression, or "True" or "False".
};

// The edits that every kind of feature takes. Those that take a node also take a collector.
class IKxCommonFeatureOperations {
 public:
  virtual ~IKxCommonFeatureOperations() = default;

  // E_INVALIDARG for a name that is empty or that another feature has.
  virtual HRESULT RenameFeature(RDxNode& feature, const std::wstring& name) = 0;
  virtual HRESULT ToggleAdaptive(RDxFeature& feature) = 0;
  virtual HRESULT SetFeatureShared(RDxFeature& feature, bool shared) = 0;

  // Each takes the place of the other.
  virtual HRESULT SetFeatureSuppressed(RDxNode& feature, bool suppressed) = 0;
  virtual HRESULT SetConditionalSuppression(RDxNode& feature,
                                            const KxSuppressionCondition& condition) = 0;

  // Deletes the feature, its parameters and the body that it started. Whatever the flags are, its
  // inputs stay, and features that stood on it fall sick.
  virtual HRESULT ApplyThreeFlagOperation(RDxNode& feature, bool first, bool second,
                                          bool third) = 0;
  virtual HRESULT MoveEndOfFeatures(RDxNode& feature, bool before) = 0;

  // Takes a FeatureOperationEnum. E_FAIL for a kind that has no choice of operation.
  virtual HRESULT SetFeatureOperation(RDxFeature& feature, LONG operation) = 0;
  virtual HRESULT SetAffectedBodies(RDxFeature& feature, const RDxBodies& bodies) = 0;
  // Takes a client's body out of those that the feature affects, unless it is the only one.
  virtual HRESULT ApplyObjectOperation(RDxFeature& feature, IUnknown* body) = 0;

  // The style, or the name, counts only when the source is the feature's own.
  virtual HRESULT SetStyle(RDxFeature& feature, StyleSourceTypeEnum source,
                           const VARIANT& style) = 0;
  virtual HRESULT SetAppearance(RDxFeature& feature, StyleSourceTypeEnum source,
                                const std::wstring& name) = 0;
};
