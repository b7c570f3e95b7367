#pragma once

#include <cstddef>

#include "dsgmodel/feature.h"
#include "platform/com.h"

struct ObjectCollection;

// Makes and edits moves. Their steps come as the client's operations, read through their
// interfaces, or as the values of one step. An entity is a work axis or a straight edge for a
// line, a work plane or a flat face for a plane, and for an axis also a face of revolution. A
// value is a number in database units, an expression text, or a parameter, which stands by its
// name. E_INVALIDARG for bodies or entities of another part, entities of the wrong kind, values
// that are no measure of their kind, and a position that is not there.
class IKxMoveOperations {
 public:
  virtual ~IKxMoveOperations() = default;

  virtual HRESULT CreateMoveFeature(const RDxBodies& bodies, ObjectCollection* operations,
                                    RDxFeature*& move) = 0;
  // The steps are replaced by those given.
  virtual HRESULT RedefineMoveFeature(RDxFeature& move, const RDxBodies& bodies,
                                      ObjectCollection* operations) = 0;
  virtual HRESULT SetMoveBodies(RDxFeature& move, const RDxBodies& bodies) = 0;
  // Each appends a step.
  virtual HRESULT AddFreeDragOperation(RDxFeature& move, const VARIANT& x, const VARIANT& y,
                                       const VARIANT& z) = 0;
  virtual HRESULT AddMoveAlongRayOperation(RDxFeature& move, IDispatch* ray, bool natural,
                                           const VARIANT& distance) = 0;
  virtual HRESULT AddRotateAboutLineOperation(RDxFeature& move, IDispatch* axis, bool natural,
                                              const VARIANT& angle) = 0;
  // In place, by position counted from 0: the step stays the same node.
  virtual HRESULT ReplaceMoveAlongRayOperation(RDxFeature& move, std::size_t position,
                                               IDispatch* ray, bool natural,
                                               const VARIANT& distance) = 0;
  virtual HRESULT ReplaceRotateAboutLineOperation(RDxFeature& move, std::size_t position,
                                                  IDispatch* axis, bool natural,
                                                  const VARIANT& angle) = 0;
  virtual HRESULT RemoveMoveOperation(RDxFeature& move, std::size_t position) = 0;
};
