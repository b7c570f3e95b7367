#pragma once

#include <vector>

#include "core/automation.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "idl/topology.h"
#include "modelquery/entity.h"

// What a tolerance feature is made of, as a definition in memory holds it: its kind as clients
// know it, its faces, the annotations and child features that belong to it, and its datum.
struct KxToleranceFeatureValues {
  LONG type = kFirstToleranceFeature;
  std::vector<CComPtr<Face>> faces;
  std::vector<CComPtr<IDispatch>> annotations;
  std::vector<CComPtr<IDispatch>> children;
  CComPtr<IDispatch> datum;
};

class CKxModelToleranceFeature;
struct IKxComponentOccurrence;

// The definition of a made tolerance feature: it reads the feature at every call, and each edit
// redefines the whole feature in one call of the host.
class CKxModelToleranceFeatureDefinition final
    : public KxAutomation<KxObject, ModelToleranceFeatureDefinition> {
 public:
  explicit CKxModelToleranceFeatureDefinition(CKxModelToleranceFeature& feature);

  LONG TypeCode() const override { return kModelToleranceFeatureDefinitionObject; }
  CKxModelToleranceFeature& Feature() const;

  KX_MEMBERS(ModelToleranceFeatureDefinition);

 private:
  // Adds the object's model object to the feature's children, or takes it out: E_FAIL for one
  // that already is a child, or is none.
  HRESULT EditChild(IDispatch* object, bool adding);
};

// A tolerance feature that a client describes before it is made, or a copy of one.
class CKxTransientModelToleranceFeatureDefinition final
    : public KxAutomation<KxObject, ModelToleranceFeatureDefinition> {
 public:
  explicit CKxTransientModelToleranceFeatureDefinition(CCalvoraPvtFactory* factory, LONG type);

  LONG TypeCode() const override { return kModelToleranceFeatureDefinitionObject; }
  CCalvoraPvtFactory* Factory() override { return factory_; }

  const KxToleranceFeatureValues& Values() const { return values_; }
  void SetValues(KxToleranceFeatureValues values) { values_ = std::move(values); }

  KX_MEMBERS(ModelToleranceFeatureDefinition);

 private:
  CCalvoraPvtFactory* factory_;
  KxToleranceFeatureValues values_;
};

// Reads a client's collection of faces, every item before any is kept: E_INVALIDARG for what is
// no collection, E_FAIL for an item that is missing or no face; the count's and items' HRESULTs.
HRESULT KxReadToleranceFeatureFaces(IDispatch* collection, std::vector<CComPtr<Face>>& faces);

// The faces as clients see them in the context, in a collection of faces.
HRESULT KxMakeToleranceFeatureFaces(CCalvoraPvtFactory& factory,
                                    const std::vector<MIxENTITY>& faces,
                                    IKxComponentOccurrence* occurrence, FaceCollection** result);

// The objects as a client's list of tolerance features.
HRESULT KxMakeToleranceFeaturesEnumerator(const std::vector<CComPtr<IDispatch>>& features,
                                          ModelToleranceFeaturesEnumerator** result);
