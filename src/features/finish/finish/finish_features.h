/*
 * Declares the collection through which clients prepare a finish with one of the CreateDefinition
 * members and then make it with Add.
 */
#pragma once

#include "compmodel/finish.h"
#include "features/base/twin_collection.h"
#include "idl/features/finish/finish.h"

// The finishes of a part or an assembly.
class CKxFinishFeatures final
    : public KxTwinFeatureCollection<FinishFeatures, FinishFeature, CMxFinishConstraint> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kFinishFeaturesObject; }

  HRESULT Add(FinishDefinition* definition, FinishFeature** result) override;
  HRESULT CreateDefinition(ObjectCollection* objects, LONG type, VARIANT processName,
                           VARIANT appearance, FinishDefinition** result) override;
  HRESULT CreateDefinitionWithExcludedFaces(ObjectCollection* objects, VARIANT excludedFaces,
                                            LONG type, VARIANT processName, VARIANT appearance,
                                            VARIANT reserved, FinishDefinition** result) override;

 private:
  // `excludedFaces` is null when the calling member has no such argument. A pointer to a missing
  // VARIANT comes to the same: no face is left out.
  HRESULT Create(ObjectCollection* objects, const VARIANT* excludedFaces, LONG type,
                 const VARIANT& processName, const VARIANT& appearance, FinishDefinition** result);
};
