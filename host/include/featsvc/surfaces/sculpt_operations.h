#pragma once

#include <vector>

#include "dsgmodel/features/surfaces/sculpt.h"

// Makes and edits sculpt features. Each limit is a work plane or a sheet of the part, with a
// PartFeatureExtentDirectionEnum at the same position.
class IKxSculptOperations {
 public:
  virtual ~IKxSculptOperations() = default;

  // A sculpt that joins. E_INVALIDARG without limits, for lists of unequal length, a limit of
  // another kind or part, or a bad direction.
  virtual HRESULT AddSculpt(const std::vector<RSeIDed*>& limits,
                            const std::vector<LONG>& directions, bool primaryFlag,
                            RDxFeature*& sculpt) = 0;
  // The option is a FeatureOperationEnum; a body, when given, is the one that it changes.
  virtual HRESULT AddSculptWithBody(const std::vector<RSeIDed*>& limits,
                                    const std::vector<LONG>& directions, LONG option, RDxBody* body,
                                    RDxFeature*& sculpt) = 0;
  virtual HRESULT SetSculptSurfaces(RDxFeature& sculpt, const std::vector<RSeIDed*>& limits,
                                    const std::vector<LONG>& directions) = 0;
  // E_FAIL for a sculpt that takes material away.
  virtual HRESULT SetSculptPrimaryFlag(RDxFeature& sculpt, bool flag) = 0;
  // Takes a FeatureOperationEnum; a cut clears the primary flag.
  virtual HRESULT SetSculptOperation(RDxFeature& sculpt, LONG operation) = 0;
};
