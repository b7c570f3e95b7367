#pragma once

#include "features/extents/extent.h"
#include "idl/features/sheetmetal/width_extents.h"
#include "objstore/ref.h"
#include "sheetmodel/flange_extents.h"

class CKxSheetMetalFeatureDefinitionBase;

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
  // The edges that it covers; `valid` is what the check of the extent's kind gave, which only a
  // hem's extent needs.
  HRESULT GetEdges(HRESULT valid, EdgeCollection** edges) const;
  HRESULT GetWidthParameter(bool offset, Parameter** result) const;
  HRESULT GetOffsetParameter(bool second, Parameter** result) const;
  HRESULT HandOutParameter(RDxReal* parameter, Parameter** result) const;
  // 0 for the reference of a width at an offset, 1 and 2 for the first and second of the others.
  HRESULT GetReferencePoint(int which, IDispatch** result) const;
  HRESULT GetReverseDirection(VARIANT_BOOL* reversed) const;
  // S_OK while the model extent is of the kind that the code names.
  HRESULT ValidateExtentKind(LONG kind) const;
  HRESULT GetDistanceDirection(PartFeatureExtentDirectionEnum* value) const;
  // The distance of a contour flange: E_FAIL, saying that it is deleted, once the flange or its
  // extent is gone; E_FAIL for an extent of another feature.
  HRESULT GetDistanceExtent(const MBxFlangeDistanceExtent*& extent) const;
  // E_FAIL, saying that it is deleted, once the feature or its model extent is gone.
  HRESULT RequireKeeperFeature() const;

 private:
  // The client's object for a reference point: a work point, the vertex that it lies on, or the
  // work plane or face whose plane the edge meets there; S_OK and nothing once it finds nothing.
  HRESULT MakeReferenceObject(RDxPoint3& point, IDispatch** result) const;

  RSeFatTransactedRef extent_;
  CKxSheetMetalFeatureDefinitionBase& keeper_;
};

// A flange extent of one kind: `Interface` of type `kTypeCode`, for the code `kOwnKind`.
template <class Interface, LONG kTypeCode, PartFeatureExtentEnum kOwnKind>
class CKxFlangeExtentOf : public CKxPartFeatureExtent<Interface, kTypeCode, kOwnKind>,
                          public CKxFlangeExtentBase {
 public:
  CKxFlangeExtentOf(CKxPartFeatureBase& owner, const MBxFlangeExtent& extent,
                    CKxSheetMetalFeatureDefinitionBase& keeper)
      : CKxPartFeatureExtent<Interface, kTypeCode, kOwnKind>(owner, keeper),
        CKxFlangeExtentBase(extent, keeper) {}

 protected:
  HRESULT ValidateAgainstOwner() const override { return ValidateExtentKind(kOwnKind); }
  // The end of a contour flange's distance: a plane or a point, or S_OK and nothing.
  HRESULT GetDistanceEnd(bool end, IDispatch** result) const;
};

// One width kind, which lists the edges that it covers.
template <class Interface, LONG kTypeCode, PartFeatureExtentEnum kOwnKind>
class CKxFlangeWidthExtent : public CKxFlangeExtentOf<Interface, kTypeCode, kOwnKind> {
 public:
  using CKxFlangeExtentOf<Interface, kTypeCode, kOwnKind>::CKxFlangeExtentOf;

  HRESULT get_Edges(EdgeCollection** edges) override {
    return this->GetEdges(this->ValidateAgainstOwner(), edges);
  }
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
    : public CKxFlangeExtentOf<DistanceExtent, kDistanceExtentObject, kDistanceExtent> {
 public:
  CKxDistanceWidthExtent(CKxPartFeatureBase& owner, const MBxFlangeExtent& extent,
                         CKxSheetMetalFeatureDefinitionBase& keeper, bool second);

  bool IsSecondExtent() const override { return second_; }

  HRESULT get_Distance(Parameter** result) override;
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDistanceDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum) override { return E_FAIL; }

 private:
  const bool second_;
};

// A contour flange that runs up to an entity.
class CKxDistanceToExtent final : public CKxFlangeExtentOf<ToExtent, kToExtentObject, kToExtent> {
 public:
  using CKxFlangeExtentOf::CKxFlangeExtentOf;

  HRESULT get_ToFace(IDispatch** value) override { return GetDistanceEnd(true, value); }
  HRESULT put_ToFace(IDispatch*) override { return E_NOTIMPL; }
  HRESULT get_ToEntity(IDispatch** value) override { return GetDistanceEnd(true, value); }
  HRESULT put_ToEntity(IDispatch*) override { return E_NOTIMPL; }
  HRESULT get_ToSurface(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_ToSurface(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_TerminationFlag(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_TerminationFlag(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_Reversed(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_Reversed(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDistanceDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum) override { return E_NOTIMPL; }
};

// A contour flange that runs from one entity to another.
class CKxDistanceFromToExtent final
    : public CKxFlangeExtentOf<FromToExtent, kFromToExtentObject, kFromToExtent> {
 public:
  using CKxFlangeExtentOf::CKxFlangeExtentOf;

  HRESULT get_ToEntity(IDispatch** value) override { return GetDistanceEnd(true, value); }
  HRESULT put_ToEntity(IDispatch*) override { return E_NOTIMPL; }
  HRESULT get_ToSurface(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_ToSurface(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_FromEntity(IDispatch** value) override { return GetDistanceEnd(false, value); }
  HRESULT put_FromEntity(IDispatch*) override { return E_NOTIMPL; }
  HRESULT get_FromSurface(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_FromSurface(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_TerminationFlag(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_TerminationFlag(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_Reversed(VARIANT_BOOL*) override { return E_FAIL; }
  HRESULT put_Reversed(VARIANT_BOOL) override { return E_FAIL; }
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDistanceDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum) override { return E_FAIL; }
};

template <class Interface, LONG kTypeCode, PartFeatureExtentEnum kOwnKind>
HRESULT CKxFlangeExtentOf<Interface, kTypeCode, kOwnKind>::GetDistanceEnd(
    bool end, IDispatch** result) const {
  KX_CLEAR_OUT(result);
  const MBxFlangeDistanceExtent* extent = nullptr;
  KX_TRY(GetDistanceExtent(extent));
  KX_TRY(ValidateAgainstOwner());
  RDxPlane* plane = end ? extent->EndPlane() : extent->StartPlane();
  RDxPoint3* point = end ? extent->EndPoint() : extent->StartPoint();
  HRESULT made = S_OK;
  if (plane) {
    made = this->MakeTerminationObject(nullptr, nullptr, plane, result);
  } else if (point) {
    made = this->MakePointObject(point, result);
  }
  return FAILED(made) ? made : S_OK;
}

// The object type of the extent object of a code; 0 for a code that has none.
LONG KxFlangeExtentObjectType(LONG code);

// The extent object of a width code (or a distance code of a contour flange) over the model
// extent, kept by `keeper`; E_OUTOFMEMORY for a code that has none.
HRESULT KxMakeFlangeExtent(CKxPartFeatureBase& owner, const MBxFlangeExtent& extent, LONG code,
                           bool second, CKxSheetMetalFeatureDefinitionBase& keeper,
                           CComPtr<CKxPartFeatureExtentBase>& result);
