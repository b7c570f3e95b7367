/*
 * Wraps one matrix as an input of a node, read by reference and replaced only as a whole.
 */
#pragma once

#include "geomlib/matrix.h"
#include "paramcore/node.h"
#include "platform/export.h"

// A placement in the space of a component.
class KX_HOST_API RDxTransform : public RDxNode {
  RSE_OBJECT(RDxTransform, RDxNode);

  explicit RDxTransform(const ZmGeMatrix3d& matrix = {}) : matrix_(this, matrix) {}

  // Copy the result if the old placement is still needed after SetTransform.
  const ZmGeMatrix3d& GetTransform() const { return *matrix_; }
  void SetTransform(const ZmGeMatrix3d& matrix) { matrix_.Set(matrix); }

 private:
  RDxInput<ZmGeMatrix3d> matrix_;
};
