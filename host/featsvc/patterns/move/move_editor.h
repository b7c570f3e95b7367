/*
 * Declares the concrete editor behind the IKxMoveOperations interface: one call makes a move
 * feature from bodies and a collection of operations, and the others change an existing move,
 * either as a whole, by its bodies, or one operation at a time.
 */
#pragma once

#include "featsvc/patterns/move_operations.h"

// Makes and edits the moves of a part.
class KxMoveEditor final : public IKxMoveOperations {
 public:
  HRESULT CreateMoveFeature(const RDxBodies& bodies, ObjectCollection* operations,
                            RDxFeature*& move) override;
  HRESULT RedefineMoveFeature(RDxFeature& move, const RDxBodies& bodies,
                              ObjectCollection* operations) override;
  HRESULT SetMoveBodies(RDxFeature& move, const RDxBodies& bodies) override;
  HRESULT AddFreeDragOperation(RDxFeature& move, const VARIANT& x, const VARIANT& y,
                               const VARIANT& z) override;
  HRESULT AddMoveAlongRayOperation(RDxFeature& move, IDispatch* ray, bool natural,
                                   const VARIANT& distance) override;
  HRESULT AddRotateAboutLineOperation(RDxFeature& move, IDispatch* axis, bool natural,
                                      const VARIANT& angle) override;
  // The operation to exchange is found by its position, an unsigned index, so a caller that holds
  // a signed number must check it before the conversion.
  HRESULT ReplaceMoveAlongRayOperation(RDxFeature& move, std::size_t position, IDispatch* ray,
                                       bool natural, const VARIANT& distance) override;
  HRESULT ReplaceRotateAboutLineOperation(RDxFeature& move, std::size_t position, IDispatch* axis,
                                          bool natural, const VARIANT& angle) override;
  HRESULT RemoveMoveOperation(RDxFeature& move, std::size_t position) override;
};
