#pragma once

#include <string>

#include "core/automation.h"
#include "core/object_support.h"
#include "featsvc/surfaces/face_offset_operations.h"
#include "idl/collections.h"
#include "idl/features/surfaces/face_offset.h"
#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"

class CKxPartFeatureBase;

// The distance of a face offset as a client gives it: a text, also by reference, is an expression
// with the number 0; anything else must become a number, whose conversion's failure is returned.
// E_FAIL when it is left out.
HRESULT KxReadFaceOffsetDistance(const VARIANT& value, KxFaceOffsetInputs& inputs);
// The approximation's tolerance: 0.1 when it is left out; else a number, whose conversion's
// failure is returned (DISP_E_TYPEMISMATCH for what is none).
HRESULT KxReadFaceOffsetTolerance(const VARIANT& value, double& tolerance);
// All that an edit or a preview takes from a client, read alike everywhere: the faces of the
// factory's document (their collection's failure returned), the distance, the flags, the
// tolerance and the approximation type.
HRESULT KxReadFaceOffsetInputs(const CCalvoraPvtFactory* factory, IUnknown* faces,
                               const VARIANT& distance, VARIANT_BOOL reverse,
                               VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance,
                               const VARIANT& tolerance, LONG approximationType,
                               KxFaceOffsetInputs& inputs);

// The faces, distance and options of a face offset held in memory, for a new one or to be taken
// by one.
class CKxTransientFaceOffsetDefinition final
    : public KxAutomation<XObjectSupport, FaceOffsetDefinition> {
 public:
  explicit CKxTransientFaceOffsetDefinition(KxObject& owner);

  LONG TypeCode() const override { return kFaceOffsetDefinitionObject; }

  KX_MEMBERS(FaceOffsetDefinition);

  // What it holds, as the host takes it: the faces of the factory's document.
  HRESULT ReadInputs(const CCalvoraPvtFactory* factory, KxFaceOffsetInputs& inputs) const;
  // A copy of the client's distance; a distance left out is "0.1 in".
  HRESULT SetDistance(const VARIANT& distance);
  void SetAutomaticFaceChain(bool value) { automaticFaceChain_ = value; }
  void SetTolerance(const VARIANT& tolerance) { tolerance_ = tolerance; }

 private:
  CComVariant distance_;
  bool reverse_ = false;
  CComPtr<FaceCollection> faces_;
  LONG approximationType_ = kOffsetApproximationType2;
  bool defaultTolerance_ = true;
  CComVariant tolerance_ = 0.1;
  bool automaticFaceChain_ = false;
};

// The inputs of a face offset of a part or an assembly, read from the feature at each call. A
// setter sends every input anew, the changed one among them, so that the host is asked once.
class CKxFaceOffsetDefinition final : public KxAutomation<XObjectSupport, FaceOffsetDefinition> {
 public:
  explicit CKxFaceOffsetDefinition(CKxPartFeatureBase& feature);

  LONG TypeCode() const override { return kFaceOffsetDefinitionObject; }

  KX_MEMBERS(FaceOffsetDefinition);

 private:
  CKxPartFeatureBase& Feature() const;
  // Every input that the feature keeps, as the host takes them.
  HRESULT ReadInputs(KxFaceOffsetInputs& inputs) const;
  template <class Change>
  HRESULT Edit(Change&& change);
};

// The surfaces that a face offset would make, worked out without making one.
class CKxFaceOffsetPreview final : public KxAutomation<XObjectSupport, FaceOffsetPreview> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return 0; }

  KX_MEMBERS(FaceOffsetPreview);
};
