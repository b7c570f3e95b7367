/*
 * Declares the loft implementation of IKxLoftOperations. CreateLoft and RedefineLoft take a whole
 * KxLoftInputs, while the remaining methods each change one aspect of a feature that already
 * exists. The class declares no data of its own, so what a call works on arrives through its
 * arguments, and the outcome goes back as an HRESULT.
 */
#pragma once

#include "featsvc/swept/loft_operations.h"

// Makes and edits the lofts of a part.
class KxLoftEditor final : public IKxLoftOperations {
 public:
  // The new feature comes back through the pointer reference; the return value carries only the
  // status.
  HRESULT CreateLoft(RDxFragment& part, const KxLoftInputs& inputs, RDxFeature*& feature) override;
  HRESULT RedefineLoft(RDxFeature& feature, const KxLoftInputs& inputs) override;
  HRESULT SetLoftCondition(RDxFeature& feature, LONG condition, bool start) override;
  HRESULT SetLoftFlipTakeOffDirection(RDxFeature& feature, bool flip, bool start) override;
  HRESULT SetLoftTangentPlane(RDxFeature& feature, IDispatch* plane, bool start) override;
  HRESULT SetLoftCentreLine(RDxFeature& feature, IDispatch* centreLine) override;
  HRESULT SetLoftClosed(RDxFeature& feature, bool closed) override;
  HRESULT SetLoftOption(RDxFeature& feature, bool option) override;
  HRESULT SetLoftOperation(RDxFeature& feature, LONG operation,
                           ObjectCollection* sections) override;
  // The two flags report separately whether the first and the last section changed.
  HRESULT SetLoftSections(RDxFeature& feature, ObjectCollection* sections, bool firstChanged,
                          bool lastChanged) override;
  HRESULT SetLoftMapPoints(RDxFeature& feature,
                           const std::vector<std::vector<ZmGePoint3d>>& points) override;
  HRESULT AddLoftRail(RDxFeature& feature, LoftRail& rail, const VARIANT& weight) override;
  HRESULT RemoveLoftRail(RDxFeature& feature, LONG position) override;
  HRESULT SetLoftRailCondition(RDxFeature& feature, LONG position, LONG condition) override;
  HRESULT AddLoftSectionDimension(RDxFeature& feature, LoftSectionDimension& dimension) override;
  // positionIsDistance and sizeIsScale select how the plain doubles position and size are read, so
  // each pair must be passed consistently.
  HRESULT EditLoftSectionDimension(RDxFeature& feature, LONG index, bool driving, double position,
                                   bool positionIsDistance, double size, bool sizeIsScale) override;
  HRESULT RemoveLoftSectionDimension(RDxFeature& feature, LONG index) override;
};
