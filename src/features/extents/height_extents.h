#pragma once

#include "features/extents/extent.h"
#include "idl/features/sheetmetal/height_extents.h"

#include "dsgmodel/features/sheetmetal/flange.h"

struct KxFlangeHeightData;

// The height extents of a flange: a distance measured one of several ways, a legacy distance,
// or up to an offset from a point. Their owner is the flange's feature object; they read the
// flange's height through the sheet-metal feature service, and change it through it.
class CKxFlangeHeightExtentBase {
 public:
  // The owner's feature, which must be the plate of a flange (E_NOTIMPL for another), and its
  // height.
  static HRESULT ReadHeight(const KxExtentOwner& owner, bool plateOnly, RDxFeature*& plate,
                            KxFlangeHeightData& data);
  // The owner's height as the profile's height and bend location types give it.
  static HRESULT HeightKindOf(const KxExtentOwner& owner, PartFeatureExtentEnum& kind);
  static HRESULT SetHeight(const KxExtentOwner& owner, LONG direction, LONG datum, LONG change,
                           bool legacy);
  // S_OK while the owner's height is of the kind.
  static HRESULT ValidateKind(const KxExtentOwner& owner, PartFeatureExtentEnum own);
  // The parameter of the height, or with `toOffset` of the offset that it rises to; `valid` is
  // what the extent's check against its owner gave.
  static HRESULT GetHeightParameter(const KxExtentOwner& owner, HRESULT valid, bool toOffset,
                                    Parameter** result);
  static HRESULT GetHeightDirection(const KxExtentOwner& owner,
                                    PartFeatureExtentDirectionEnum* value);
};

class CKxDistanceHeightExtent final
    : public CKxPartFeatureExtent<DistanceHeightExtent, kDistanceHeightExtentObject,
                                  kDistanceHeightExtent>,
      private CKxFlangeHeightExtentBase {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Distance(Parameter** result) override;
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override;
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override;
  HRESULT get_HeightDatum(LONG* value) override;
  HRESULT put_HeightDatum(LONG value) override;

 protected:
  HRESULT ValidateAgainstOwner() const override;
};

class CKxLegacyDistanceHeightExtent final
    : public CKxPartFeatureExtent<LegacyDistanceHeightExtent, kLegacyDistanceHeightExtentObject,
                                  kLegacyDistanceHeightExtent>,
      private CKxFlangeHeightExtentBase {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Distance(Parameter** result) override;
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override;
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override;

 protected:
  HRESULT ValidateAgainstOwner() const override;
};

class CKxToHeightExtent final
    : public CKxPartFeatureExtent<ToHeightExtent, kToHeightExtentObject, kToHeightExtent>,
      private CKxFlangeHeightExtentBase {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_ToOffset(Parameter** result) override;
  HRESULT get_ToPoint(IDispatch** result) override;

 protected:
  HRESULT ValidateAgainstOwner() const override;
};

// The extent object of a height kind (kDistanceHeightExtent, kToHeightExtent or
// kLegacyDistanceHeightExtent) over the feature; E_FAIL for another kind.
HRESULT KxMakeFlangeHeightExtent(CKxPartFeatureBase& owner, LONG kind,
                                 CComPtr<PartFeatureExtent>& extent);

// The height distance of the flange whose feature is the owner; S_OK and null for a feature that
// is no flange.
HRESULT KxGetFlangePlateHeightDistance(CKxPartFeatureBase& owner, RDxReal*& distance);
// The offset that a flange of a to-height rises to; E_NOTIMPL for a feature that is no flange,
// E_FAIL when it has none.
HRESULT KxGetFlangePlateToOffset(CKxPartFeatureBase& owner, RDxReal*& offset);
// The height datum (0x12701 to 0x12705) of a profile; E_NOTIMPL for a height type without one.
HRESULT KxHeightDatumOf(const MBxFlangeProfile& profile, LONG& datum);
