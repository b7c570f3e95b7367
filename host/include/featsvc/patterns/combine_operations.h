#pragma once

#include "dsgmodel/features/patterns/combine/combine.h"

class RDxPart;

// Makes and edits combines. An operation other than a join, a cut, an intersection or a new body
// gives E_INVALIDARG, as do a base body among the tools, no tools, and bodies of another part.
class IKxCombineOperations {
 public:
  virtual ~IKxCombineOperations() = default;

  // Takes a PartFeatureOperationEnum.
  virtual HRESULT CreateCombineFeature(RDxPart& part, RDxBody& base, const RDxBodies& tools,
                                       LONG operation, bool keepToolBodies,
                                       RDxFeature*& combine) = 0;
  virtual HRESULT SetCombineInputs(RDxFeature& combine, RDxBody& base, const RDxBodies& tools,
                                   LONG operation) = 0;
  virtual HRESULT SetCombineOperation(RDxFeature& combine, LONG operation) = 0;
};
