/*
 * Declares the combine implementation of IKxCombineOperations. Operations arrive as LONG codes,
 * and whether tool bodies are kept can be given just at creation, not in the two setters.
 */
#pragma once

#include "featsvc/patterns/combine_operations.h"

// Makes and edits the combines of a part.
class KxCombineEditor final : public IKxCombineOperations {
 public:
  HRESULT CreateCombineFeature(RDxPart& part, RDxBody& base, const RDxBodies& tools, LONG operation,
                               bool keepToolBodies, RDxFeature*& combine) override;
  HRESULT SetCombineInputs(RDxFeature& combine, RDxBody& base, const RDxBodies& tools,
                           LONG operation) override;
  HRESULT SetCombineOperation(RDxFeature& combine, LONG operation) override;
};
