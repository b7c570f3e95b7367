#pragma once

#include <string>
#include <vector>

#include "basekit/guid.h"
#include "idl/features/client/client_features.h"
#include "objstore/field.h"
#include "objstore/list.h"
#include "objstore/object_list.h"
#include "objstore/ref.h"
#include "paramcore/browser_collector.h"
#include "platform/interface_id.h"

// One item of a client feature's graphics: a visibility code that add-ins set, and sub-items that
// each show an appearance of the document, by name (empty for none).
class KX_HOST_API RDxClientGraphicsItem : public RSeIDed {
  RSE_OBJECT(RDxClientGraphicsItem, RSeIDed);

  RDxClientGraphicsItem(std::wstring id, LONG visibility);

  const std::wstring& GetId() const { return *id_; }
  LONG GetVisibility() const { return *visibility_; }
  void SetVisibility(LONG visibility) { visibility_.Set(visibility); }
  const std::vector<std::wstring>& GetSubItemAppearances() const { return subItems_.Items(); }
  void AddSubItem(std::wstring appearance) { subItems_.Append(std::move(appearance)); }
  void SetSubItemAppearance(std::size_t index, std::wstring appearance);

 private:
  RSeField<std::wstring> id_{this};
  RSeField<LONG> visibility_{this};
  RSeList<std::wstring> subItems_{this};
};

// The named data sets that a client feature's graphics draw from.
class KX_HOST_API RDxGraphicsDataSets : public RSeIDed {
  RSE_OBJECT(RDxGraphicsDataSets, RSeIDed);

  const std::vector<std::wstring>& GetIds() const { return ids_.Items(); }
  // False for an id that is there already.
  bool Add(std::wstring id);

 private:
  RSeList<std::wstring> ids_{this};
};

// A feature that an add-in composes of other objects: its elements are its browser children.
class KX_HOST_API RDxClientFeature : public RDxBrowserCollector {
  RSE_OBJECT(RDxClientFeature, RDxBrowserCollector);

  static constexpr UTxGUID g_guid = KxGuid("DE7524BE-BDC3-45B0-A264-B104554753A2");
  // The client id of the features that annotations own; their visibility is the node's own.
  static const std::wstring& GetAnnotationID();

  RDxClientFeature() = default;
  RDxClientFeature(std::wstring clientId, std::wstring featureType);

  LONG GetTypeCode() const override { return kClientFeatureObject; }

  // What it stands on without having collected it.
  const RDxNodes& GetDependencyObjects() const { return Dependencies(); }

  const std::wstring& GetClientId() const { return *clientId_; }
  const std::wstring& GetFeatureType() const { return *featureType_; }
  bool CustomSolved() const { return *customSolved_; }
  void SetCustomSolved(bool value) { customSolved_.Set(value); }
  bool IsRequiresUpdate() const { return *requiresUpdate_; }
  void SetRequiresUpdate(bool value) { requiresUpdate_.Set(value); }
  bool IsHighlightClientGraphicsWithFeature() const { return *highlight_; }
  void SetHighlightClientGraphicsWithFeature(bool value) { highlight_.Set(value); }

  // Nodes that it took the place of; null for one that is gone.
  std::vector<RDxNode*> GetConsumedNodes() const;
  void AddConsumedNode(RDxNode& node);
  void RemoveConsumedNode(const RDxNode& node);

  const RSeObjectList<RDxClientGraphicsItem>& GetGraphicsItems() const { return graphics_; }
  void AddGraphicsItem(RDxClientGraphicsItem& item) { graphics_.Append(&item); }
  RDxGraphicsDataSets* GetGraphicsDataSetsCollection() const { return *dataSets_; }
  void SetGraphicsDataSetsCollection(RDxGraphicsDataSets* sets) { dataSets_.Set(sets); }

 protected:
  // Its elements go with it; what it consumed and depends on stays.
  RDxNodes GetOwnedNodes() const override { return GetChildren(); }
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }

 private:
  RSeField<std::wstring> clientId_{this};
  RSeField<std::wstring> featureType_{this};
  RSeField<bool> customSolved_{this};
  RSeField<bool> requiresUpdate_{this};
  RSeField<bool> highlight_{this, true};
  RSeList<RSeFatTransactedRef> consumed_{this};
  RSeObjectList<RDxClientGraphicsItem> graphics_{this};
  RSeField<RDxGraphicsDataSets*> dataSets_{this};
};

// Marks a node as belonging to a client feature, with how the feature shows it.
class KX_HOST_API RDxBrowserClientFeatureChildAttribute : public RDxBrowserCollectorChildAttribute {
  RSE_OBJECT(RDxBrowserClientFeatureChildAttribute, RDxBrowserCollectorChildAttribute);

  // The codes that name each flag to the operation that sets one.
  enum Flag : LONG { kVisible = 2, kEditable = 4, kHighlightWithFeature = 8 };

  explicit RDxBrowserClientFeatureChildAttribute(RDxBrowserCollector* parent, bool visible = true,
                                                 bool editable = false, bool highlight = true);

  bool IsVisible() const { return *visible_; }
  bool IsEditable() const { return *editable_; }
  bool IsHighlightWithFeature() const { return *highlight_; }
  // False for a code that names no flag.
  bool Get(LONG flag, bool& value) const;
  bool Set(LONG flag, bool value);

 private:
  RSeField<bool> visible_{this};
  RSeField<bool> editable_{this};
  RSeField<bool> highlight_{this};
};

// Passes on to its dependents what a client feature gives them.
class KX_HOST_API RDxClientFeatureCopier : public RDxConstraint {
  RSE_OBJECT(RDxClientFeatureCopier, RDxConstraint);

  // The one that it depends on, or null.
  RDxClientFeature* GetClientFeature() const;
};
