/*
 * Declares the editor through which client features are created, changed and given elements,
 * dependencies and graphics. The class has no data members, so calls share no state except the
 * model objects passed in. Results come back as an HRESULT, with new objects in reference
 * parameters.
 */
#pragma once

#include "featsvc/client/client_feature_operations.h"

// Makes and edits client features.
class KxClientFeatureEditor final : public IKxClientFeatureOperations {
 public:
  // The feature is null whenever the result is a failure.
  HRESULT CreateClientFeature(RDxFragment& fragment, const KxClientFeatureRecord& record,
                              RDxClientFeature*& feature) override;
  // Replaces the dependencies as a whole; parameters are kept only if they were dependencies
  // already.
  HRESULT SetClientFeatureDependencies(RDxClientFeature& feature, const RDxNodes& objects,
                                       const RDxNodes& parameters) override;
  HRESULT EditClientFeatureDependency(RDxClientFeature& feature, RDxNode& object,
                                      bool add) override;
  HRESULT SetClientFeatureFlag(RDxClientFeature& feature, KxClientFeatureFlag flag,
                               bool value) override;
  // A node in both lists ends up consumed.
  HRESULT EditConsumedNodes(RDxClientFeature& feature, const RDxNodes& additions,
                            const RDxNodes& removals) override;
  HRESULT AddClientFeatureElement(RDxClientFeature& feature,
                                  const ClientFeatureElementDef& element) override;
  // Also drops the listed parameters from the feature's dependencies.
  HRESULT RemoveClientFeatureElement(RDxClientFeature& feature, RDxNode& node,
                                     const RDxNodes& parameters) override;
  HRESULT SetClientFeatureElementFlag(RDxClientFeature& feature, RDxNode& node, bool value,
                                      LONG flag) override;
  HRESULT AddGraphicsItem(RDxClientFeature& feature, const std::wstring& id, LONG visibility,
                          RDxClientGraphicsItem*& item) override;
  HRESULT SetGraphicsItemVisibility(RDxClientGraphicsItem& item, LONG visibility) override;
  HRESULT AddGraphicsSubItem(RDxClientGraphicsItem& item, const std::wstring& appearance) override;
  // Refuses an empty id and one already in the feature's collection.
  HRESULT AddGraphicsDataSet(RDxClientFeature& feature, const std::wstring& id) override;
};
