/*
 * Declares the collection through which clients add coils to a part. There is one public method
 * for each coil kind, and they all lead to the private Add, which takes the kind as an argument.
 * Extras bundles the optional C and D inputs, so that kinds without them can pass a single null
 * pointer.
 */
#pragma once

#include "dsgmodel/features/swept/coil.h"
#include "features/base/feature_collection.h"
#include "idl/features/swept/coil.h"

// The coils of a part.
class CKxCoilFeatures final : public KxFeatureCollection<CoilFeatures, CoilFeature, RDxCoil> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  // A single code is enough, as this collection does not tell a proxy from the coil's own part.
  LONG TypeCode() const override { return kCoilFeaturesObject; }

  HRESULT AddCoil1(IDispatch* profile, IDispatch* axis, VARIANT pitch, VARIANT revolution,
                   FeatureOperationEnum operation, VARIANT_BOOL flagA, VARIANT_BOOL flagB,
                   VARIANT third, VARIANT_BOOL flagC, VARIANT valueC1, VARIANT valueC2,
                   VARIANT_BOOL flagD, VARIANT valueD1, VARIANT valueD2,
                   CoilFeature** result) override;
  HRESULT AddCoil2(IDispatch* profile, IDispatch* axis, VARIANT revolution, VARIANT height,
                   FeatureOperationEnum operation, VARIANT_BOOL flagA, VARIANT_BOOL flagB,
                   VARIANT third, VARIANT_BOOL flagC, VARIANT valueC1, VARIANT valueC2,
                   VARIANT_BOOL flagD, VARIANT valueD1, VARIANT valueD2,
                   CoilFeature** result) override;
  HRESULT AddCoil3(IDispatch* profile, IDispatch* axis, VARIANT pitch, VARIANT height,
                   FeatureOperationEnum operation, VARIANT_BOOL flagA, VARIANT_BOOL flagB,
                   VARIANT third, VARIANT_BOOL flagC, VARIANT valueC1, VARIANT valueC2,
                   VARIANT_BOOL flagD, VARIANT valueD1, VARIANT valueD2,
                   CoilFeature** result) override;
  // The shortest of the four: it has no third value and no C or D inputs.
  HRESULT AddSpiralCoil(IDispatch* profile, IDispatch* axis, VARIANT pitch, VARIANT revolution,
                        FeatureOperationEnum operation, VARIANT_BOOL flagA, VARIANT_BOOL flagB,
                        CoilFeature** result) override;

 private:
  // The values C and D, each read only when its flag is on.
  struct Extras {
    VARIANT_BOOL flagC;
    // Borrowed pointers to the client's values; they must outlive the call to Add.
    const VARIANT* valuesC[2];
    VARIANT_BOOL flagD;
    const VARIANT* valuesD[2];
  };

  // `first` and `second` are the two main sizes in the order of `kind`, for instance pitch then
  // height for kPitchAndHeight.
  HRESULT Add(RDxCoilTypeEnum kind, IDispatch* profile, IDispatch* axis, const VARIANT& first,
              const VARIANT& second, LONG operation, VARIANT_BOOL flagA, VARIANT_BOOL flagB,
              const VARIANT* third, const Extras* extras, CoilFeature** result);
};
