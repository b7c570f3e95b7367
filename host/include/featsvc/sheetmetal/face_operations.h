#pragma once

#include "dsgmodel/features/sheetmetal/face.h"
#include "featsvc/sheetmetal/bend_operations.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "sheetmodel/parent_features.h"

// All that makes a face. A face without bend edges has no bend.
struct KxFaceValues {
  RDxProfile* profile = nullptr;
  LONG offsetDirection = kDefaultExtentDirection;  // A PartFeatureExtentDirectionEnum.
  LONG operation = kJoinOperation;                 // A FeatureOperationEnum.
  RDxBodies bodies;                                // Those that it affects; empty to let it choose.
  KxBendValues bend;
};

// Makes and edits faces. E_INVALIDARG for a code out of range or a profile that is gone, and
// E_FAIL in a part without sheet-metal settings; the model is then unchanged.
class IKxFaceOperations {
 public:
  virtual ~IKxFaceOperations() = default;

  virtual HRESULT CreateFace(const KxFaceValues& values, MBxFaceFeature*& face) = 0;
  virtual HRESULT SetOffsetDirection(MBxFaceFeature& face, LONG direction) = 0;
  virtual HRESULT SetOperation(MBxFaceFeature& face, LONG operation) = 0;
  virtual HRESULT SetProfile(MBxFaceFeature& face, RDxProfile& profile) = 0;
  virtual HRESULT SetAffectedBodies(MBxFaceFeature& face, const RDxBodies& bodies) = 0;
  // The face's bend made anew from the values; without edges the face has none.
  virtual HRESULT SetBend(MBxFaceFeature& face, const KxBendValues& bend) = 0;
};

// The code of a face's side, and the side of a code; nothing for what stands for none.
KX_HOST_API std::optional<MBxOffsetDirectionType> KxOffsetDirectionOfCode(LONG code);
KX_HOST_API LONG KxCodeOfOffsetDirection(MBxOffsetDirectionType direction);

// S_OK for no unfold method, or one of the document of `owner`, which it is to unfold; else
// E_INVALIDARG, which says that UnfoldMethod is of another document.
KX_HOST_API HRESULT KxRequireUnfoldMethodOf(const RSeIDed& owner,
                                            const MBxSheetMetalUnfoldStyle* style);
