#pragma once

#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/model/kept_browser_walk.h"
#include "core/ref_context_key.h"
#include "underlays/pointclouds/point_cloud.h"

// The point clouds attached to a part, in browser order. It makes the one object of each cloud
// in each context, and attaches new clouds.
class CKxPointClouds final
    : public KxCollection<KxAutomation<KxObject, PointClouds>, PointCloud, RDxNode*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kPointCloudsObject; }

  HRESULT GetPointCloudObject(RDxPointCloudHolder* cloud, IKxComponentOccurrence* occurrence,
                              CComPtr<CKxPointCloud>& result);
  HRESULT GetPointCloudInterface(RDxPointCloudHolder* cloud, IKxComponentOccurrence* occurrence,
                                 REFIID iid, void** result);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT Add(BSTR fullFileName, VARIANT transformation, VARIANT scale, VARIANT options,
              PointCloud** result) override;

 private:
  HRESULT ListItems(Entries& clouds) override;
  // Entries are the nodes that the kept walk gives, each a cloud, so that listing copies them
  // whole.
  HRESULT WrapItem(RDxNode* const& cloud, PointCloud** result) override;
  KxItemRules ItemRules() const override { return {.whenEmpty = E_FAIL}; }
  KxItemNames NamesOf(RDxNode* const& cloud) override;

  KxCache<KxRefContextKey, CKxPointCloud> clouds_;
  KxKeptBrowserWalk shown_{[](const RDxNode& node) { return KxIsA<RDxPointCloudHolder>(&node); }};
};

// The point clouds of the factory's document; null when memory is exhausted.
HRESULT KxGetPointClouds(CCalvoraPvtFactory& factory, CComPtr<CKxPointClouds>& kept);
