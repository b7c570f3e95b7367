#pragma once

#include <string_view>

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "features/extents/extent_owner.h"
#include "idl/features/extents.h"

struct KxExtentEnd;
class RDxBoundedFaceId;
class RDxPlane;
class RDxSurface;

// A live view on how far its owner, a feature, reaches. It keeps nothing of its own: it reads the
// owner's states on every call, and fails once the owner has an extent of another kind.
class CKxPartFeatureExtentBase : public XObjectSupport {
 public:
  explicit CKxPartFeatureExtentBase(CKxPartFeatureBase& owner)
      : XObjectSupport(&owner), owner_(owner) {}
  // An extent that another object of the feature keeps, such as a definition's cache: it counts
  // its reference on that one.
  CKxPartFeatureExtentBase(CKxPartFeatureBase& owner, KxObject& keeper)
      : XObjectSupport(&keeper), owner_(owner) {}

  virtual PartFeatureExtentEnum Kind() const = 0;
  // True for the extent of the second direction of a feature that runs both ways.
  virtual bool IsSecondExtent() const { return false; }

  HRESULT GetObject(KxObjectHandle* result) override;

 protected:
  const KxExtentOwner& Owner() const { return owner_; }

  // S_OK while the owner still has an extent of this kind.
  virtual HRESULT ValidateAgainstOwner() const;
  // After that check, the owner's feature and the form in which it keeps its extent.
  HRESULT BeginRead(RDxFeature*& feature, KxExtentTemplate& form) const;
  // The same for a member that reads the states of the extruded form alone.
  HRESULT BeginExtrusionRead(RDxFeature*& feature) const;
  // The same for a member of the termination flag, which the extruded form and a revolution keep.
  HRESULT BeginTerminationFlagRead(RDxFeature*& feature, RDxStateSlot<bool>& slot) const;
  HRESULT GetRevolutionDirection(const RDxFeature& feature,
                                 PartFeatureExtentDirectionEnum* direction) const;
  // The client's object for an end that a revolution keeps: a face or a work plane.
  HRESULT MakeRevolutionEndObject(RDxNode* end, IDispatch** result) const;

  HRESULT GetParameterAt(RDxStateSlot<RDxReal> slot, Parameter** result) const;
  // The same for a kind whose owner keeps the parameter in states of its own, such as a coil.
  HRESULT GetStateParameter(RDxStateSlot<RDxReal> slot, Parameter** result) const;
  HRESULT GetDirection(PartFeatureExtentDirectionEnum* direction) const;
  HRESULT SetDirection(PartFeatureExtentDirectionEnum direction) const;
  HRESULT GetTerminationFlag(VARIANT_BOOL* value) const;
  HRESULT SetTerminationFlag(VARIANT_BOOL value) const;
  HRESULT IsFromSurface(VARIANT_BOOL* value) const;
  HRESULT SetFromSurfaceFlag(VARIANT_BOOL value) const;
  HRESULT GetFromEntity(IDispatch** result) const;
  HRESULT SetFromEntity(IDispatch* entity) const;
  // A face with the stop-node test, or a work plane; E_INVALIDARG for anything else. `to` sends it
  // as the far end.
  HRESULT SetFaceOrPlaneEnd(IDispatch* entity, bool to) const;

  HRESULT GetToSurface(VARIANT_BOOL* value) const;
  HRESULT SetToSurface(VARIANT_BOOL value) const;
  HRESULT GetReversed(VARIANT_BOOL* value) const;
  HRESULT SetReversed(VARIANT_BOOL value) const;

  // The client's object for a stored end, of which at most one of the three is given.
  HRESULT MakeTerminationObject(RDxSurface* surface, RDxBoundedFaceId* face, RDxPlane* plane,
                                IDispatch** result) const;
  HRESULT GetMatchedFaceObjects(RDxBoundedFaceId& face, IDispatch** result) const;
  HRESULT GetSurfaceFaceObjects(RDxSurface& surface, IDispatch** result) const;
  HRESULT MakeFacesObject(std::span<const MIxENTITY> faces, IDispatch** result) const;
  HRESULT MakePointObject(RDxNode* point, IDispatch** result) const;

 private:
  const KxExtentOwner owner_;
};

// Whether a feature of the form keeps its extent as an extruded feature does: an extrusion or a
// sheet-metal cut.
bool KxIsLinearExtentForm(KxExtentTemplate form);

// Whether an end of a cut is a surface: a plane that is no work plane; a face is not.
HRESULT KxGetCutEndSurface(const RDxFeature& cut, RDxStateSlot<RDxPlane> plane,
                           RDxStateSlot<RDxBoundedFaceId> face, VARIANT_BOOL* value);

// A body, or a face, an edge or a vertex of one, cannot be taken while the feature stands above the
// end of the features: later features may shape it. The refusal names the argument.
HRESULT KxRefuseBodyInputAboveEnd(HRESULT failure, std::wstring_view argument);

// A face, refused while the feature (unless it is yet to be made) lies below the end of the part,
// or a work plane, at which a feature is to start or end; E_FAIL for an object that stands for
// nothing of the model, E_INVALIDARG for anything else, which says why of `argument`.
HRESULT KxReadFaceOrPlaneEnd(const RDxFeature* feature, IDispatch* entity, KxExtentEnd& end,
                             std::wstring_view argument = {});
// The refusals of an end that a client is told of before the end is read, each naming the
// argument: `notGiven` for none, `noModel` for an object of no model (as the reader answers), and
// E_INVALIDARG for one that is neither a face nor a work plane.
HRESULT KxRequireFaceOrPlane(IDispatch* entity, std::wstring_view argument,
                             HRESULT notGiven = E_INVALIDARG, HRESULT noModel = E_FAIL);

// The class of one kind of extent. It leaves to the kind the members of its own interface.
template <class Interface, LONG kTypeCode, PartFeatureExtentEnum kOwnKind>
class CKxPartFeatureExtent : public KxAutomation<CKxPartFeatureExtentBase, Interface> {
 public:
  static constexpr PartFeatureExtentEnum kKind = kOwnKind;

  using KxAutomation<CKxPartFeatureExtentBase, Interface>::KxAutomation;

  LONG TypeCode() const override { return kTypeCode; }
  PartFeatureExtentEnum Kind() const override { return kKind; }

  HRESULT get_Parent(PartFeature** parent) override { return this->Owner().QueryParent(parent); }
};

// A new extent object of the kind, for the first or the second direction of its owner.
HRESULT KxMakeExtent(CKxPartFeatureBase& owner, PartFeatureExtentEnum kind, bool second,
                     CComPtr<CKxPartFeatureExtentBase>& extent);

// Keeps a feature's extent for as long as the feature has one of that kind, and makes the extent
// of its present kind in place of one that no longer fits.
class KxExtentSlot {
 public:
  HRESULT HandOut(CKxPartFeatureBase& owner, PartFeatureExtentEnum kind, bool second,
                  PartFeatureExtent** result);

 private:
  KxKindChild<CKxPartFeatureExtentBase> extent_;
};
