#pragma once

#include <string>
#include <vector>

#include "objstore/ref.h"
#include "paramcore/node.h"
#include "platform/com.h"

class RDxClientFeature;
class RDxClientGraphicsItem;
class RDxFragment;

// One element of a client feature that is still to be made: a node and how the feature shows it.
class ClientFeatureElementDef {
 public:
  ClientFeatureElementDef(RSeFatTransactedRef node, bool visible, bool editable, bool highlight)
      : node_(std::move(node)), visible_(visible), editable_(editable), highlight_(highlight) {}

  const RSeFatTransactedRef& GetNode() const { return node_; }
  bool IsVisible() const { return visible_; }
  bool IsEditable() const { return editable_; }
  bool IsHighlightWithFeat() const { return highlight_; }
  void SetVisible(bool value) { visible_ = value; }
  void SetEditable(bool value) { editable_ = value; }
  void SetHighlightWithFeat(bool value) { highlight_ = value; }

 private:
  RSeFatTransactedRef node_;
  bool visible_;
  bool editable_;
  bool highlight_;
};

// All that a client feature is made from.
struct KxClientFeatureRecord {
  std::vector<ClientFeatureElementDef> elements;  // In browser order.
  RDxNodes consumed;
  std::wstring featureType;  // May be empty.
  std::wstring clientId;
  bool customSolved = false;
  RDxNodes dependencies;
  bool highlightGraphics = true;
};

// The flags of a client feature that add-ins set.
enum class KxClientFeatureFlag { kCustomSolved, kRequiresUpdate, kHighlightGraphics };

// Makes and edits the features that add-ins own, through the feature service. Every operation is
// one transaction, which notifies the observers.
class IKxClientFeatureOperations {
 public:
  virtual ~IKxClientFeatureOperations() = default;

  // Gathers the elements under the new feature, where the first of them stood. Each element must
  // be a top-level node that no group holds, and the elements one run of the browser: else
  // E_INVALIDARG, and nothing is made.
  virtual HRESULT CreateClientFeature(RDxFragment& fragment, const KxClientFeatureRecord& record,
                                      RDxClientFeature*& feature) = 0;

  // Replaces what the feature depends on, but for the parameters that it keeps.
  virtual HRESULT SetClientFeatureDependencies(RDxClientFeature& feature, const RDxNodes& objects,
                                               const RDxNodes& parameters) = 0;
  virtual HRESULT EditClientFeatureDependency(RDxClientFeature& feature, RDxNode& object,
                                              bool add) = 0;
  virtual HRESULT SetClientFeatureFlag(RDxClientFeature& feature, KxClientFeatureFlag flag,
                                       bool value) = 0;
  virtual HRESULT EditConsumedNodes(RDxClientFeature& feature, const RDxNodes& additions,
                                    const RDxNodes& removals) = 0;

  // An element joins at the end; one that leaves returns to the top level just below the feature,
  // and the feature stops depending on the parameters listed.
  virtual HRESULT AddClientFeatureElement(RDxClientFeature& feature,
                                          const ClientFeatureElementDef& element) = 0;
  virtual HRESULT RemoveClientFeatureElement(RDxClientFeature& feature, RDxNode& node,
                                             const RDxNodes& parameters) = 0;
  // `flag` is a code of RDxBrowserClientFeatureChildAttribute::Flag.
  virtual HRESULT SetClientFeatureElementFlag(RDxClientFeature& feature, RDxNode& node, bool value,
                                              LONG flag) = 0;

  // The graphics that add-ins hang on a feature.
  virtual HRESULT AddGraphicsItem(RDxClientFeature& feature, const std::wstring& id,
                                  LONG visibility, RDxClientGraphicsItem*& item) = 0;
  virtual HRESULT SetGraphicsItemVisibility(RDxClientGraphicsItem& item, LONG visibility) = 0;
  // An empty name stands for no appearance.
  virtual HRESULT AddGraphicsSubItem(RDxClientGraphicsItem& item,
                                     const std::wstring& appearance) = 0;
  virtual HRESULT AddGraphicsDataSet(RDxClientFeature& feature, const std::wstring& id) = 0;
};
