#pragma once

#include <vector>

#include "dsgmodel/features/surfaces/split.h"
#include "dsgmodel/profile/loop3.h"
#include "modelquery/entity.h"

// What a split cuts with: one of these is set.
struct KxSplitTool {
  RDxPlane* plane = nullptr;
  const RDxLoop3* path = nullptr;  // Curves of one sketch of the part, which the split follows.
  RDxBody* body = nullptr;         // A sheet or a solid.
};

// Makes and redefines splits. Each divides one body of the part, which it then affects; without
// one given, the part's first solid. E_INVALIDARG for a tool that is not one thing of the part, or
// a body of another part or that is the tool.
class IKxSplitOperations {
 public:
  virtual ~IKxSplitOperations() = default;

  virtual HRESULT AddSplitOnBody(const KxSplitTool& tool, RDxBody* body, RDxFeature*& split) = 0;
  virtual HRESULT AddSplitOnBodyWithFlag(const KxSplitTool& tool, bool flag, RDxBody* body,
                                         RDxFeature*& split) = 0;
  // The faces, when the target is not the whole body, lie on it.
  virtual HRESULT AddSplitOnTarget(const KxSplitTool& tool, RDxBody* body, bool targetIsBody,
                                   const std::vector<MIxFACE>& faces, RDxFeature*& split) = 0;

  virtual HRESULT SetSplitTool(RDxFeature& split, const KxSplitTool& tool) = 0;
  virtual HRESULT SetSplitOnBody(RDxFeature& split, const KxSplitTool& tool, RDxBody* body) = 0;
  virtual HRESULT SetSplitOnBodyWithFlag(RDxFeature& split, const KxSplitTool& tool, bool flag,
                                         RDxBody* body) = 0;
  virtual HRESULT SetSplitOnTarget(RDxFeature& split, const KxSplitTool& tool, RDxBody* body,
                                   bool targetIsBody, const std::vector<MIxFACE>& faces) = 0;
  // E_FAIL unless the split was made with a flag.
  virtual HRESULT SetSplitSecondFlag(RDxFeature& split, bool flag) = 0;
};
