/*
 * Implements the stored objects behind client features: graphics items, the set of graphics data
 * ids, the feature with the nodes it consumes, and the flags a child has in the browser. Their
 * values sit in fields bound to the owning object and are changed through those fields' own
 * operations. The id set and the list of consumed nodes both keep their entries unique by looking
 * before they append.
 */
#include "compmodel/client_feature.h"

#include <algorithm>

#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxClientGraphicsItem);
RSE_DEFINE_OBJECT(RDxGraphicsDataSets);
RSE_DEFINE_OBJECT(RDxClientFeature);
RSE_DEFINE_OBJECT(RDxBrowserClientFeatureChildAttribute);
RSE_DEFINE_OBJECT(RDxClientFeatureCopier);

RDxClientGraphicsItem::RDxClientGraphicsItem(std::wstring id, LONG visibility)
    : id_(this, std::move(id)), visibility_(this, visibility) {}

// Replaces by erasing and inserting at the same index, so later items end up where they were. The
// index must name an existing item.
void RDxClientGraphicsItem::SetSubItemAppearance(std::size_t index, std::wstring appearance) {
  subItems_.EraseAt(index);
  subItems_.Insert(index, std::move(appearance));
}

// Returns false for an id that is already there and leaves the set as it was.
bool RDxGraphicsDataSets::Add(std::wstring id) {
  if (ids_.Contains(id)) {
    return false;
  }
  ids_.Append(std::move(id));
  return true;
}

const std::wstring& RDxClientFeature::GetAnnotationID() {
  static const std::wstring kAnnotationId = L"{5B2F8E61-0C4A-4D7B-A8E2-3F9C1D6B7A40}";
  return kAnnotationId;
}

RDxClientFeature::RDxClientFeature(std::wstring clientId, std::wstring featureType)
    : clientId_(this, std::move(clientId)), featureType_(this, std::move(featureType)) {}

std::vector<RDxNode*> RDxClientFeature::GetConsumedNodes() const {
  std::vector<RDxNode*> nodes;
  for (const RSeFatTransactedRef& consumed : consumed_) {
    nodes.push_back(consumed.As<RDxNode>());
  }
  return nodes;
}

void RDxClientFeature::AddConsumedNode(RDxNode& node) {
  // One reference serves both the lookup and the append, so consuming a node twice keeps a single
  // entry and one removal is enough.
  const RSeFatTransactedRef reference(&node);
  if (!consumed_.Contains(reference)) {
    consumed_.Append(reference);
  }
}

void RDxClientFeature::RemoveConsumedNode(const RDxNode& node) {
  consumed_.Remove(RSeFatTransactedRef(&node));
}

RDxBrowserClientFeatureChildAttribute::RDxBrowserClientFeatureChildAttribute(
    RDxBrowserCollector* parent, bool visible, bool editable, bool highlight)
    : RDxBrowserCollectorChildAttribute(parent),
      visible_(this, visible),
      editable_(this, editable),
      highlight_(this, highlight) {}

// The flag is compared as a whole value, not as a bit mask. An unknown flag returns false and
// leaves the output untouched; Set treats it the same way and changes nothing.
bool RDxBrowserClientFeatureChildAttribute::Get(LONG flag, bool& value) const {
  switch (flag) {
    case kVisible:
      value = IsVisible();
      return true;
    case kEditable:
      value = IsEditable();
      return true;
    case kHighlightWithFeature:
      value = IsHighlightWithFeature();
      return true;
  }
  return false;
}

bool RDxBrowserClientFeatureChildAttribute::Set(LONG flag, bool value) {
  switch (flag) {
    case kVisible:
      visible_.Set(value);
      return true;
    case kEditable:
      editable_.Set(value);
      return true;
    case kHighlightWithFeature:
      highlight_.Set(value);
      return true;
  }
  return false;
}

RDxClientFeature* RDxClientFeatureCopier::GetClientFeature() const {
  // The copier finds its feature among its immediate predecessors instead of holding a field for
  // it.
  return RDxFragment::GetImmediateKindOfPredecessor<RDxClientFeature>(*this);
}
