#pragma once

#include <string>

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "dsgmodel/features/patterns/move_face.h"
#include "featsvc/patterns/move_face_operations.h"
#include "geomlib/matrix.h"
#include "idl/features/patterns/move_face.h"
#include "platform/atl/com_ptr.h"

class CKxPartFeatureBase;
class CKxMoveFaceDefBase;

// How faces are moved: in memory, as a client fills it before the move is made, or the move of a
// feature that is there, read at each call and edited through the feature service.
class CKxMoveFaceDefinition final : public KxAutomation<XObjectSupport, MoveFaceDefinition> {
 public:
  // In memory, for the faces that the client gives, in the owner's document.
  CKxMoveFaceDefinition(KxObject& owner, IDispatch* faces);
  // Of the feature.
  explicit CKxMoveFaceDefinition(CKxPartFeatureBase& feature);
  ~CKxMoveFaceDefinition() override;

  LONG TypeCode() const override { return kMoveFaceDefinitionObject; }

  bool IsTransient() const { return transient_; }
  // What a definition in memory holds, with the picks resolved as a new feature takes them. The
  // HRESULTs are those of the collection's Add.
  HRESULT MakeInputs(KxMoveFaceInputs& inputs);
  LONG StoredMoveType() const { return moveType_; }
  bool StoredOption() const { return option_; }

  KX_MEMBERS(MoveFaceDefinition);

  // For the move kinds.
  CKxPartFeatureBase& Feature() const;
  HRESULT GetInternalFeature(RDxFeature*& feature) const;
  // The internal feature, once the end-of-features marker lets it be edited, and the service.
  HRESULT BeginEdit(RDxFeature*& feature, IKxMoveFaceOperations*& operations) const;
  HRESULT ReadMoveType(LONG& type) const;

 private:
  // The move of a live definition, from its states, into this definition in memory.
  HRESULT FillFrom(CKxMoveFaceDefinition& live);

  const bool transient_;
  KxKindChild<CKxMoveFaceDefBase> kind_;

  // In memory.
  CComPtr<IDispatch> faces_;
  LONG moveType_ = kFreeMoveFace;
  bool option_ = true;
  CComPtr<IDispatch> direction_;
  bool reversed_ = false;
  std::wstring distanceText_;
  double distance_ = 0;
  CComPtr<IDispatch> plane_;
  CComPtr<IDispatch> fromPoint_;
  CComPtr<IDispatch> toPoint_;
  ZmGeMatrix3d transformation_;
};

// The end-of-features gate of a face move's edits: E_FAIL while the marker lies below the feature.
HRESULT KxCheckMoveFaceEditable(const RDxFeature& feature);
