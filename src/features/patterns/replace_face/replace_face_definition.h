#pragma once

#include "core/automation.h"
#include "idl/collections.h"
#include "idl/features/patterns/replace_face.h"
#include "platform/atl/com_ptr.h"

class CKxReplaceFaceFeature;

// Which faces are replaced and by what: two collections in memory, or the inputs of a feature,
// read at each call and changed through the feature creator.
class CKxReplaceFaceDefinition final : public KxAutomation<KxObject, ReplaceFaceDefinition> {
 public:
  // In memory, holding the very collections given.
  CKxReplaceFaceDefinition(KxObject& owner, FaceCollection* existingFaces,
                           ObjectCollection* newFaces);
  // Of the feature.
  explicit CKxReplaceFaceDefinition(CKxReplaceFaceFeature& feature);
  ~CKxReplaceFaceDefinition() override;

  LONG TypeCode() const override { return kReplaceFaceDefinitionObject; }

  bool IsBound() const { return bound_; }

  KX_MEMBERS(ReplaceFaceDefinition);

 private:
  CKxReplaceFaceFeature& Feature() const;
  // Hands the copy to the feature's creator, for a bound definition, then keeps it.
  HRESULT SendInputs(FaceCollection* existingFaces, ObjectCollection* newFaces);

  const bool bound_;
  CComPtr<FaceCollection> existingFaces_;
  CComPtr<ObjectCollection> newFaces_;
};
