/*
 * Declares the collection of a feature's dimensions, which builds its list from the model when
 * asked and keeps the dimension objects it has made for reuse. Those objects have the collection
 * as their owner and reach the feature through it.
 */
#pragma once

#include <vector>

#include "annomodel/feature_dimension.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "idl/features/dimensions.h"

class CKxFeatureDimension;
class CKxPartFeatureBase;

// The dimensions of one feature, seen through the same occurrence as the feature.
class CKxFeatureDimensions final
    : public KxCollection<KxAutomation<KxObject, FeatureDimensions>, FeatureDimension,
                          UCxFeatureDimensionStateAttr*> {
 public:
  explicit CKxFeatureDimensions(CKxPartFeatureBase& feature);
  ~CKxFeatureDimensions() override;

  LONG TypeCode() const override { return kFeatureDimensionsObject; }

  CKxPartFeatureBase& Feature() const;
  HRESULT GetOrCreateDimensionObject(UCxFeatureDimensionStateAttr& dimension, REFIID iid,
                                     void** result);

  HRESULT ApplyDimensionsOperation() override;

 private:
  HRESULT ListItems(Entries& dimensions) override;
  HRESULT WrapItem(UCxFeatureDimensionStateAttr* const& dimension,
                   FeatureDimension** result) override;
  KxItemRules ItemRules() const override;
  KxItemNames NamesOf(UCxFeatureDimensionStateAttr* const& dimension) override;
  // Called while the dimension is entered in underWay_, so it must be reached through
  // GetOrCreateDimensionObject.
  HRESULT MakeDimensionObject(UCxFeatureDimensionStateAttr& dimension, REFIID iid, void** result);

  KxCache<RSeFatTransactedRef, CKxFeatureDimension> dimensions_;
  // The dimensions whose objects are being made right now, held only to be compared by address. An
  // entry lasts for one call of GetOrCreateDimensionObject.
  std::vector<const UCxFeatureDimensionStateAttr*> underWay_;
};
