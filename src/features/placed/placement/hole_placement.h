#pragma once

#include <optional>
#include <string>

#include "core/automation.h"
#include "core/object_support.h"
#include "featsvc/placed/hole_operations.h"
#include "features/base/feature_owner.h"
#include "geomlib/point.h"
#include "idl/features/placed/hole_placement.h"

class RDxHole;

// A placement as the client gave it, for a hole still to be made. Each pointer holds a reference.
struct KxHolePlacementData {
  KxHolePlacementData() = default;
  KxHolePlacementData(const KxHolePlacementData& other);
  KxHolePlacementData& operator=(const KxHolePlacementData&) = delete;
  ~KxHolePlacementData();

  ULONG kind = 0;  // 0 sketch, 1 linear, 2 concentric, 3 point.
  double firstDistance = 0;
  double secondDistance = 0;
  std::wstring firstDistanceText;  // Empty when the number holds the distance.
  std::wstring secondDistanceText;
  bool firstReversed = false;
  bool secondReversed = false;
  ZmGePoint3d placementPoint;
  IUnknown* sketchPoints = nullptr;
  IUnknown* planeFace = nullptr;  // Of a point placement, a planar direction face.
  IUnknown* workPlane = nullptr;
  IUnknown* edge = nullptr;  // The first edge, the circular edge, or a direction edge.
  IUnknown* face = nullptr;  // A cylindrical face.
  IUnknown* secondEdge = nullptr;
  IUnknown* point = nullptr;  // A work point.
  IUnknown* axis = nullptr;   // A direction work axis.

  // The placement that the host takes, with the two direction flags of a linear one.
  HRESULT Unpack(KxHolePlacementRecord& record, bool& firstReversed, bool& secondReversed) const;
};

// The centres that a client lists for a hole, by every road that takes them: E_INVALIDARG, naming
// the argument, for an item that is no sketch point or one that is deleted, and for an empty list.
HRESULT KxReadHoleCenters(IUnknown* points, std::vector<RDxIPoint2>& centers,
                          std::wstring_view argument = L"points");

// The internal hole that the reads of an owner's child go to; null once the hole is gone, and for
// a feature of an assembly.
const RDxHole* KxGetOwnerHoleInstance(const KxFeatureOwner& owner);

// Where a hole stands: owned by a hole, it reads the hole at every call and writes through to it;
// without an owner, it holds a placement for a hole still to be made.
class CKxHolePlacementDefinitionBase : public XObjectSupport {
 public:
  // Without an owner: `maker` is the collection that made it.
  CKxHolePlacementDefinitionBase(KxObject& maker, const KxHolePlacementData& record)
      : XObjectSupport(&maker), record_(record) {}
  explicit CKxHolePlacementDefinitionBase(const KxFeatureOwner& owner)
      : XObjectSupport(&owner.Object()), owner_(owner) {}

  virtual ULONG Kind() const = 0;

  // The placement that a hole collection's adds and a hole's new placement hand to the host.
  HRESULT GetPlacementData(KxHolePlacementRecord& record, bool& firstReversed,
                           bool& secondReversed);

  HRESULT get_Parent(IDispatch** result);

 protected:
  // The internal hole that reads go to; null without an owner, or once the hole is gone.
  const RDxHole* OwnerHole() const;
  // The internal feature that edits go to; null without an owner.
  RDxFeature* GetOwnerFeatureToEdit() const;
  HRESULT GetHoleOperations(IKxHoleOperations*& holes) const;
  // The client's object for a pathed object; E_FAIL for an empty one.
  HRESULT GetObjectOfPathedObject(const FBxPathedObject& object, IDispatch** result);
  // The first of the record's objects that is given, as the client's object.
  HRESULT GetRecordObject(std::initializer_list<IUnknown*> fields, IDispatch** result);
  // The linear constraint of the owner hole; E_FAIL when it has none.
  HRESULT GetLinearConstraint(const class RDxLinearHolePlacement*& constraint) const;

  KxHolePlacementData& Record() { return record_; }

 private:
  HRESULT ReadOwnerPlacement(const RDxHole& hole, KxHolePlacementRecord& record,
                             bool& firstReversed, bool& secondReversed);

  std::optional<KxFeatureOwner> owner_;
  KxHolePlacementData record_;
};

template <class Interface, LONG kTypeCode, ULONG kOwnKind>
class CKxHolePlacementDefinitionOf
    : public KxAutomation<CKxHolePlacementDefinitionBase, Interface> {
 public:
  using KxAutomation<CKxHolePlacementDefinitionBase, Interface>::KxAutomation;

  LONG TypeCode() const override { return kTypeCode; }
  ULONG Kind() const override { return kOwnKind; }

  HRESULT get_Parent(IDispatch** result) override {
    return CKxHolePlacementDefinitionBase::get_Parent(result);
  }
};

class CKxSketchHolePlacementDefinition final
    : public CKxHolePlacementDefinitionOf<SketchHolePlacementDefinition,
                                          kSketchHolePlacementDefinitionObject, 0> {
 public:
  using CKxHolePlacementDefinitionOf::CKxHolePlacementDefinitionOf;

  HRESULT get_CenterPoints(ObjectCollection** result) override;
  HRESULT put_CenterPoints(IUnknown* points) override;
};

class CKxLinearHolePlacementDefinition final
    : public CKxHolePlacementDefinitionOf<LinearHolePlacementDefinition,
                                          kLinearHolePlacementDefinitionObject, 1> {
 public:
  using CKxHolePlacementDefinitionOf::CKxHolePlacementDefinitionOf;

  HRESULT get_Plane(IDispatch** result) override;
  HRESULT get_FirstReference(IDispatch** result) override;
  HRESULT get_FirstDistance(Parameter** result) override;
  HRESULT get_FirstReferenceDirection(VARIANT_BOOL* result) override;
  HRESULT put_FirstReferenceDirection(VARIANT_BOOL value) override;
  HRESULT get_SecondReference(IDispatch** result) override;
  HRESULT get_SecondDistance(Parameter** result) override;
  HRESULT get_SecondReferenceDirection(VARIANT_BOOL* result) override;
  HRESULT put_SecondReferenceDirection(VARIANT_BOOL value) override;

 private:
  HRESULT GetReference(bool first, IDispatch** result);
  HRESULT GetDistance(bool first, Parameter** result);
  HRESULT GetDirection(bool first, VARIANT_BOOL* result);
  HRESULT PutDirection(bool first, VARIANT_BOOL value);
};

class CKxConcentricHolePlacementDefinition final
    : public CKxHolePlacementDefinitionOf<ConcentricHolePlacementDefinition,
                                          kConcentricHolePlacementDefinitionObject, 2> {
 public:
  using CKxHolePlacementDefinitionOf::CKxHolePlacementDefinitionOf;

  HRESULT get_Plane(IDispatch** result) override;
  HRESULT get_ConcentricReference(IDispatch** result) override;
};

class CKxPointHolePlacementDefinition final
    : public CKxHolePlacementDefinitionOf<PointHolePlacementDefinition,
                                          kPointHolePlacementDefinitionObject, 3> {
 public:
  using CKxHolePlacementDefinitionOf::CKxHolePlacementDefinitionOf;

  HRESULT get_Point(IDispatch** result) override;
  HRESULT get_Direction(IDispatch** result) override;
};

// A new placement for a hole still to be made, of the record's kind, kept by `maker`'s document.
HRESULT KxMakeHolePlacement(KxObject& maker, const KxHolePlacementData& record, REFIID iid,
                            void** result);
// The placement object of a hole, of the kind that its placement has now: `kind` 0 sketch points,
// 1 linear, 2 concentric, 3 point.
HRESULT KxMakeOwnedHolePlacement(const KxFeatureOwner& owner, ULONG kind,
                                 CComPtr<CKxHolePlacementDefinitionBase>& placement);
