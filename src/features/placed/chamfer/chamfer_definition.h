#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "core/serve.h"
#include "featsvc/placed/chamfer_operations.h"
#include "features/base/feature_owner.h"
#include "idl/features/placed/chamfer_serve.h"

class CKxChamferFeature;
class CKxPartialChamferEdges;

// The kind of a chamfer as a ChamferTypeEnum; E_FAIL for one outside it.
HRESULT KxReadChamferType(const RDxFeature& chamfer, LONG& type);
// The object type of the definition of a ChamferTypeEnum; 0 for none.
LONG KxChamferDefinitionTypeOf(LONG type);

// How a chamfer is defined, read from its feature on every call: the definitions of the three
// kinds share every member, and answer for the chamfer's present kind. Its owner is a chamfer of
// a part or of an assembly.
class KxChamferDefinitionBase : public XObjectSupport {
 public:
  explicit KxChamferDefinitionBase(CKxPartFeatureBase& owner);

  HRESULT GetObject(KxObjectHandle* result) override;
  const GUID* GetTypeGuid() override;

  HRESULT get_Type(LONG* type);
  HRESULT GetParentFeature(PartFeature** result);
  HRESULT GetChamferType(LONG* type);
  HRESULT GetEdges(EdgeCollection** result);
  HRESULT SetEdges(IDispatch* edges);
  HRESULT GetSmoothChainFlag(VARIANT_BOOL* flag);
  HRESULT GetOptionFlag(VARIANT_BOOL* flag);
  HRESULT SetOptionFlag(VARIANT_BOOL flag);
  HRESULT GetDistanceOptionFlag(VARIANT_BOOL* flag);
  HRESULT SetDistanceOptionFlag(VARIANT_BOOL flag);
  HRESULT GetFace(Face** result);
  HRESULT GetDistance(Parameter** result);
  HRESULT GetAngle(Parameter** result);
  HRESULT GetDistanceOne(Parameter** result);
  HRESULT GetDistanceTwo(Parameter** result);
  HRESULT GetPartialChamferEdges(PartialChamferEdges** result);
  HRESULT SetPartialChamferEdges(PartialChamferEdges* edges);
  HRESULT CreatePartialChamferEdges(PartialChamferEdges** result);

  const KxFeatureOwner& Owner() const { return owner_; }
  // The kind of the owner's chamfer, as a ChamferTypeEnum.
  HRESULT GetOwnerChamferType(LONG& type) const;

  // The values of the chamfer as an edit hands them on: its kind, the two values in database
  // units and the three flags.
  HRESULT ReadChamferValues(LONG& type, KxChamferInput& input);

 protected:
  // The kind that this class describes, and its interface.
  virtual LONG DescribedType() const = 0;
  virtual const IID& KindInterface() const = 0;

 private:
  HRESULT GetChamfer(RDxFeature*& chamfer) const;
  HRESULT GetFlag(RDxStateSlot<bool> slot, VARIANT_BOOL* flag) const;
  // E_FAIL unless the chamfer is of the kind that this class describes.
  HRESULT CheckOwnerKind();
  // A value of the chamfer's kind `served`; S_OK with nothing for another kind.
  HRESULT GetValueOfKind(LONG served, RDxStateSlot<RDxReal> slot, Parameter** result);
  HRESULT ApplyChamferEdit(LONG type, const KxChamferInput& input, LONG code = kDerivedLastLength);

  KxFeatureOwner owner_;
  KxChild<CKxPartialChamferEdges> partial_;
};

// A definition of one kind, `Kind` its interface and `kType` the ChamferTypeEnum that it
// describes.
template <class Kind, LONG kType, LONG kTypeCode>
class CKxChamferDefinitionOf final : public KxServe<ChamferDefinition, KxChamferDefinitionBase,
                                                    KxAutomation<KxChamferDefinitionBase, Kind>> {
  using Served = KxServe<ChamferDefinition, KxChamferDefinitionBase,
                         KxAutomation<KxChamferDefinitionBase, Kind>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kTypeCode; }

 protected:
  LONG DescribedType() const override { return kType; }
  const IID& KindInterface() const override { return IidOf<Kind>(); }
};

using CKxDistanceChamferDef =
    CKxChamferDefinitionOf<DistanceChamferDef, kDistanceChamfer, kDistanceChamferDefObject>;
using CKxDistanceAndAngleChamferDef =
    CKxChamferDefinitionOf<DistanceAndAngleChamferDef, kDistanceAndAngleChamfer,
                           kDistanceAndAngleChamferDefObject>;
using CKxTwoDistancesChamferDef =
    CKxChamferDefinitionOf<TwoDistancesChamferDef, kTwoDistancesChamfer,
                           kTwoDistancesChamferDefObject>;
