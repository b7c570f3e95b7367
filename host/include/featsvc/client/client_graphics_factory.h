#pragma once

#include "basekit/guid.h"
#include "platform/com.h"
#include "platform/interface_id.h"

class IKxComponentOccurrence;
class IKxFeatureService;
class RDxClientFeature;
class RDxGraphicsDataSets;
class RSeDatabase;

// Makes the automation objects of client graphics, through which add-ins add and show items.
// `KxGetInterface` of any node of a part or an assembly finds this.
class IKxClientGraphicsFactory {
 public:
  static constexpr UTxGUID kId = KxGuid("3A6E91C2-7F4B-4D08-B25C-E1D94F7A6C13");

  virtual ~IKxClientGraphicsFactory() = default;

  // A ClientGraphicsCollection; the occurrence is that through which the feature is seen.
  virtual HRESULT MakeGraphicsCollection(RDxClientFeature& feature,
                                         IKxComponentOccurrence* occurrence, REFIID iid,
                                         void** result) = 0;
  // A GraphicsDataSetsCollection.
  virtual HRESULT MakeDataSetsCollection(RDxClientFeature& feature, RDxGraphicsDataSets& sets,
                                         REFIID iid, void** result) = 0;
};

// Gives the database its graphics factory, which edits through the document's feature service.
KX_HOST_API void KxAddClientGraphicsFactory(RSeDatabase& database, IKxFeatureService& service);
