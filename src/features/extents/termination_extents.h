/*
 * Four extent classes that end at chosen geometry or measure from it, each answering one extent
 * interface for a part feature. Most accessors hold no logic: they forward to helpers inherited
 * from CKxPartFeatureExtent, so a rule changed in a helper reaches each class that forwards to it.
 * The bodies written out here are the places where a kind of extent differs, such as the two that
 * turn away a symmetric direction before the shared setter is called.
 */
#pragma once

#include "apikit/argument_refusal.h"
#include "features/extents/extent.h"

// Ends on a face, a work plane, an edge or a point.
class CKxToExtent final : public CKxPartFeatureExtent<ToExtent, kToExtentObject, kToExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  // ToFace is a second name for ToEntity, not a second value. What is set under one name is read
  // back under the other, and whatever put_ToEntity refuses is refused here too.
  HRESULT get_ToFace(IDispatch** result) override { return get_ToEntity(result); }
  HRESULT put_ToFace(IDispatch* face) override { return put_ToEntity(face); }
  HRESULT get_ToEntity(IDispatch** result) override;
  HRESULT put_ToEntity(IDispatch* entity) override;
  // The flags cross the interface as VARIANT_BOOL, where true is -1 and not 1, so compare them
  // with VARIANT_FALSE rather than with 1.
  HRESULT get_ToSurface(VARIANT_BOOL* value) override { return GetToSurface(value); }
  HRESULT put_ToSurface(VARIANT_BOOL value) override { return SetToSurface(value); }
  HRESULT get_TerminationFlag(VARIANT_BOOL* value) override { return GetTerminationFlag(value); }
  HRESULT put_TerminationFlag(VARIANT_BOOL value) override { return SetTerminationFlag(value); }
  HRESULT get_Reversed(VARIANT_BOOL* value) override { return GetReversed(value); }
  HRESULT put_Reversed(VARIANT_BOOL value) override { return SetReversed(value); }
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override;
};

// Runs from one face or work plane to another.
class CKxFromToExtent final
    : public CKxPartFeatureExtent<FromToExtent, kFromToExtentObject, kFromToExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_ToEntity(IDispatch** result) override;
  // This end goes through the face-or-plane helper while the From end goes through SetFromEntity,
  // so a change to what counts as a valid end has to look at both paths.
  HRESULT put_ToEntity(IDispatch* face) override { return SetFaceOrPlaneEnd(face, true); }
  HRESULT get_ToSurface(VARIANT_BOOL* value) override { return GetToSurface(value); }
  HRESULT put_ToSurface(VARIANT_BOOL value) override { return SetToSurface(value); }
  // The From accessors forward to the same helpers as those of CKxDistanceFromFaceExtent, so a
  // change in the helpers shows in both classes.
  HRESULT get_FromEntity(IDispatch** result) override { return GetFromEntity(result); }
  HRESULT put_FromEntity(IDispatch* face) override { return SetFromEntity(face); }
  HRESULT get_FromSurface(VARIANT_BOOL* value) override { return IsFromSurface(value); }
  HRESULT put_FromSurface(VARIANT_BOOL value) override { return SetFromSurfaceFlag(value); }
  HRESULT get_TerminationFlag(VARIANT_BOOL* value) override { return GetTerminationFlag(value); }
  HRESULT put_TerminationFlag(VARIANT_BOOL value) override { return SetTerminationFlag(value); }
  HRESULT get_Reversed(VARIANT_BOOL* value) override { return GetReversed(value); }
  HRESULT put_Reversed(VARIANT_BOOL value) override { return SetReversed(value); }
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override {
    // The check comes before SetDirection, so a refused value never reaches the extent:
    // kSymmetricExtentDirection returns E_INVALIDARG and the direction stays as it was, while
    // kReversedExtentDirection passes on to the shared setter.
    KX_REQUIRE(value != kSymmetricExtentDirection,
               KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kOutOfRange,
                                L"a direction other than symmetric"));
    return SetDirection(value);
  }
};

// Ends on the next face of a body, which may be named.
class CKxToNextExtent final
    : public CKxPartFeatureExtent<ToNextExtent, kToNextExtentObject, kToNextExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override {
    // The same guard as in CKxFromToExtent, written out again because SetDirection is shared with
    // extents that lack it. Keep the two in step.
    KX_REQUIRE(value != kSymmetricExtentDirection,
               KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kOutOfRange,
                                L"a direction other than symmetric"));
    return SetDirection(value);
  }
  // Typed as SurfaceBody, unlike the ends of the other extents, which travel as IDispatch and have
  // their kind checked at run time.
  HRESULT get_TerminatingBody(SurfaceBody** result) override;
  HRESULT put_TerminatingBody(SurfaceBody* body) override;
};

// Reaches a distance measured from a face or a work plane, one way or both.
class CKxDistanceFromFaceExtent final
    : public CKxPartFeatureExtent<DistanceFromFaceExtent, kDistanceFromFaceExtentObject,
                                  kDistanceFromFaceExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override;
  // Uses the same enum as Direction but is a property of its own, so code that copies an extent
  // has to carry both.
  HRESULT get_FaceDirection(PartFeatureExtentDirectionEnum* value) override;
  HRESULT put_FaceDirection(PartFeatureExtentDirectionEnum value) override;
  HRESULT get_TerminationFlag(VARIANT_BOOL* value) override { return GetTerminationFlag(value); }
  HRESULT put_TerminationFlag(VARIANT_BOOL value) override { return SetTerminationFlag(value); }
  // Both distances can be read here but not assigned; TwoDirections, by contrast, has a setter as
  // well.
  HRESULT get_Distance(VARIANT* value) override;
  HRESULT get_SecondDistance(VARIANT* value) override;
  HRESULT get_TwoDirections(VARIANT_BOOL* value) override;
  HRESULT put_TwoDirections(VARIANT_BOOL value) override;
  HRESULT get_FromSurface(VARIANT_BOOL* value) override { return IsFromSurface(value); }
  HRESULT put_FromSurface(VARIANT_BOOL value) override { return SetFromSurfaceFlag(value); }
  HRESULT get_FromEntity(IDispatch** result) override { return GetFromEntity(result); }
  HRESULT put_FromEntity(IDispatch* face) override { return SetFromEntity(face); }

 private:
  // Takes the state slot to read as an argument, so that one body can serve more than one
  // distance, and is const because reading must leave the extent unchanged.
  HRESULT GetDistanceAt(RDxStateSlot<RDxReal> slot, VARIANT* value) const;
};
