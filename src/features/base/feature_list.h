#pragma once

#include "core/collection.h"
#include "features/base/feature_names.h"

// A collection of features, whose `Item` knows them by label and then by name.
template <class Base, class ItemInterface>
class KxFeatureList : public KxCollection<Base, ItemInterface, RDxNode*> {
 public:
  using KxFeatureList::KxCollection::KxCollection;

 protected:
  KxItemNames NamesOf(RDxNode* const& feature) override { return KxGetFeatureNames(*feature); }

  // The order depends on whether the part's lists of features were asked for since the last
  // change (KxFeatureLists), so it is asked every time.
  bool ListFollowsStore() const override { return false; }
};
