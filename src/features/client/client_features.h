#pragma once

#include "compmodel/client_feature.h"
#include "features/base/twin_collection.h"
#include "idl/features/client/client_features.h"

// The client features of a part or an assembly, and the way to make one.
class CKxClientFeatures final
    : public KxTwinFeatureCollection<ClientFeatures, ClientFeature, RDxClientFeature> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kClientFeaturesObject; }

  HRESULT CreateDefinition(BSTR type, VARIANT start, VARIANT end, VARIANT consumed,
                           ClientFeatureDefinition** result) override;
  HRESULT Add(ClientFeatureDefinition* definition, BSTR clientId, ClientFeature** result) override;
};
