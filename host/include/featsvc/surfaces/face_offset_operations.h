#pragma once

#include <string>
#include <vector>

#include "dsgmodel/features/surfaces/face_offset.h"
#include "featsvc/surfaces/offset_approximation.h"
#include "modelquery/entity.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_ptr.h"

// All that a face offset takes: the faces that clients picked, the distance and the options.
struct KxFaceOffsetInputs {
  std::vector<FBxPathedObject> faces;
  std::wstring distanceText;  // Counts when it is not empty; else the distance in centimetres.
  double distance = 0;
  bool keepDistance = false;  // An edit leaves the distance, expression and all, as it is.
  bool reverse = false;
  bool automaticFaceChain = false;
  bool defaultTolerance = false;
  double tolerance = 0;
  LONG approximationType = kOffsetApproximationType2;  // A code, kept as its value.
};

// Makes and edits face offsets. E_INVALIDARG for no faces, a pick that is no face of one part
// (of the feature's part, for an edit), a tolerance outside 0 to 1, an approximation outside its
// codes, or a feature of another kind.
// Faces that occurrences of one assembly show, each seen through its occurrence, make a face
// offset of that assembly, which keeps them by the occurrences' paths. A new face offset gets one
// sheet for each body of its faces, a placeholder that this modeler cannot shape.
class IKxFaceOffsetOperations {
 public:
  virtual ~IKxFaceOffsetOperations() = default;

  virtual HRESULT CreateFaceOffset(const KxFaceOffsetInputs& inputs, RDxFeature*& feature) = 0;
  virtual HRESULT EditFaceOffset(RDxFeature& feature, const KxFaceOffsetInputs& inputs) = 0;
  // The bodies that a face offset of the inputs would make, and changes nothing: one placeholder
  // sheet for each body of the faces, in the order of the faces, which are no bodies of the model.
  // They last while `store` or an automation object of one of them is held.
  virtual HRESULT PreviewFaceOffset(const KxFaceOffsetInputs& inputs,
                                    std::vector<MIxENTITY>& bodies, CComPtr<IUnknown>& store) = 0;
};
