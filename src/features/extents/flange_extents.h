#pragma once

#include "features/extents/extent.h"
#include "idl/features/sheetmetal/width_extents.h"
#include "objstore/ref.h"

class CKxSheetMetalFeatureDefinitionBase;
class MBxFlangeExtent;

// The extents of a flange, a contour flange or a hem read one model extent of the feature: how
// much of an edge it covers, or how far a contour flange runs. They are read-only, and they live
// in the cache of the definition that made them, which they keep while clients hold them.
class CKxFlangeExtentBase {
 public:
  CKxFlangeExtentBase(const MBxFlangeExtent& extent, CKxSheetMetalFeatureDefinitionBase& keeper);

  // Null once the model extent is gone.
  MBxFlangeExtent* GetInternalExtent() const;
  template <class Kind>
  Kind* GetInternalExtentAs() const {
    return KxMetaCast<Kind>(GetInternalExtent());
  }
  CKxSheetMetalFeatureDefinitionBase& Keeper() const { return keeper_; }

 protected:
  // Members of the five width interfaces.
  HRESULT GetEdges(const CKxPartFeatureExtentBase& self, EdgeCollection** edges) const;
  HRESULT GetWidthParameter(bool offset, Parameter** result) const;
  HRESULT GetOffsetParameter(bool second, Parameter** result) const;
  HRESULT GetReferencePoint(int which, IDispatch** result) const;
  HRESULT GetReverseDirection(VARIANT_BOOL* reversed) const;

 private:
  RSeFatTransactedRef extent_;
  CKxSheetMetalFeatureDefinitionBase& keeper_;
};

// One width kind: `Interface` of type `kTypeCode`, for the width code `kOwnKind`.
template <class Interface, LONG kTypeCode, PartFeatureExtentEnum kOwnKind>
class CKxFlangeWidthExtent : public CKxPartFeatureExtent<Interface, kTypeCode, kOwnKind>,
                             public CKxFlangeExtentBase {
 public:
  CKxFlangeWidthExtent(CKxPartFeatureBase& owner, const MBxFlangeExtent& extent,
                       CKxSheetMetalFeatureDefinitionBase& keeper);

  HRESULT get_Edges(EdgeCollection** edges) override { return GetEdges(*this, edges); }
};

class CKxEdgeWidthExtent final
    : public CKxFlangeWidthExtent<EdgeWidthExtent, kEdgeWidthExtentObject, kEdgeWidthExtent> {
 public:
  using CKxFlangeWidthExtent::CKxFlangeWidthExtent;
};

class CKxCenteredWidthExtent final
    : public CKxFlangeWidthExtent<CenteredWidthExtent, kCenteredWidthExtentObject,
                                  kCenteredWidthExtent> {
 public:
  using CKxFlangeWidthExtent::CKxFlangeWidthExtent;

  HRESULT get_Width(Parameter** width) override { return GetWidthParameter(false, width); }
};

class CKxFromToWidthExtent final
    : public CKxFlangeWidthExtent<FromToWidthExtent, kFromToWidthExtentObject, kFromToWidthExtent> {
 public:
  using CKxFlangeWidthExtent::CKxFlangeWidthExtent;

  HRESULT get_FromEntity(IDispatch** entity) override { return GetReferencePoint(1, entity); }
  HRESULT get_ToEntity(IDispatch** entity) override { return GetReferencePoint(2, entity); }
};

class CKxOffsetWidthExtent final
    : public CKxFlangeWidthExtent<OffsetWidthExtent, kOffsetWidthExtentObject, kOffsetWidthExtent> {
 public:
  using CKxFlangeWidthExtent::CKxFlangeWidthExtent;

  HRESULT get_Offset1(Parameter** offset) override { return GetOffsetParameter(false, offset); }
  HRESULT get_Offset2(Parameter** offset) override { return GetOffsetParameter(true, offset); }
  HRESULT get_Offset1Entity(IDispatch** entity) override { return GetReferencePoint(1, entity); }
  HRESULT get_Offset2Entity(IDispatch** entity) override { return GetReferencePoint(2, entity); }
};

class CKxWidthOffsetWidthExtent final
    : public CKxFlangeWidthExtent<WidthOffsetWidthExtent, kWidthOffsetWidthExtentObject,
                                  kWidthOffsetWidthExtent> {
 public:
  using CKxFlangeWidthExtent::CKxFlangeWidthExtent;

  HRESULT get_Width(Parameter** width) override { return GetWidthParameter(false, width); }
  HRESULT get_Offset(Parameter** offset) override { return GetWidthParameter(true, offset); }
  HRESULT get_OffsetEntity(IDispatch** entity) override { return GetReferencePoint(0, entity); }
  HRESULT get_ReverseDirection(VARIANT_BOOL* reversed) override {
    return GetReverseDirection(reversed);
  }
};

// A contour flange's distance along its edge, of its first side or, with `second`, its second.
class CKxDistanceWidthExtent final
    : public CKxPartFeatureExtent<DistanceExtent, kDistanceExtentObject, kDistanceExtent>,
      public CKxFlangeExtentBase {
 public:
  CKxDistanceWidthExtent(CKxPartFeatureBase& owner, const MBxFlangeExtent& extent,
                         CKxSheetMetalFeatureDefinitionBase& keeper, bool second);

  bool IsSecondExtent() const override { return second_; }

  HRESULT get_Distance(Parameter** result) override;
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override;
  HRESULT put_Direction(PartFeatureExtentDirectionEnum) override { return E_FAIL; }

 private:
  const bool second_;
};

// A contour flange that runs up to an entity.
class CKxDistanceToExtent final : public CKxPartFeatureExtent<ToExtent, kToExtentObject, kToExtent>,
                                  public CKxFlangeExtentBase {
 public:
  CKxDistanceToExtent(CKxPartFeatureBase& owner, const MBxFlangeExtent& extent,
                      CKxSheetMetalFeatureDefinitionBase& keeper);

  HRESULT get_ToFace(IDispatch** value) override;
  HRESULT put_ToFace(IDispatch*) override { return E_NOTIMPL; }
  HRESULT get_ToEntity(IDispatch** value) override;
  HRESULT put_ToEntity(IDispatch*) override { return E_NOTIMPL; }
  HRESULT get_ToSurface(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_ToSurface(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_TerminationFlag(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_TerminationFlag(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_Reversed(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_Reversed(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override;
  HRESULT put_Direction(PartFeatureExtentDirectionEnum) override { return E_NOTIMPL; }
};

// A contour flange that runs from one entity to another.
class CKxDistanceFromToExtent final
    : public CKxPartFeatureExtent<FromToExtent, kFromToExtentObject, kFromToExtent>,
      public CKxFlangeExtentBase {
 public:
  CKxDistanceFromToExtent(CKxPartFeatureBase& owner, const MBxFlangeExtent& extent,
                          CKxSheetMetalFeatureDefinitionBase& keeper);

  HRESULT get_ToEntity(IDispatch** value) override;
  HRESULT put_ToEntity(IDispatch*) override { return E_NOTIMPL; }
  HRESULT get_ToSurface(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_ToSurface(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_FromEntity(IDispatch** value) override;
  HRESULT put_FromEntity(IDispatch*) override { return E_NOTIMPL; }
  HRESULT get_FromSurface(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_FromSurface(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_TerminationFlag(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_TerminationFlag(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_Reversed(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_Reversed(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override;
  HRESULT put_Direction(PartFeatureExtentDirectionEnum) override { return E_FAIL; }
};

// The extent object of a width code (or a distance code of a contour flange) over the model
// extent, kept by `keeper`; E_OUTOFMEMORY for a code that has none.
HRESULT KxMakeFlangeExtent(CKxPartFeatureBase& owner, const MBxFlangeExtent& extent, LONG code,
                           bool second, CKxSheetMetalFeatureDefinitionBase& keeper,
                           CComPtr<CKxPartFeatureExtentBase>& result);
