/*
 * Declares the bend implementation of IKxBendPartOperations, which adds no fields of its own.
 * Creation returns the new feature through a reference, while the setters change the given bend
 * and report by HRESULT.
 */
#pragma once

#include "featsvc/patterns/bend_part_operations.h"

// Makes and edits the bends of a part.
class KxBendPartEditor final : public IKxBendPartOperations {
 public:
  HRESULT CreateBendPartFeature(const KxBendPartRecord& record, RDxFeature*& bend) override;
  HRESULT SetBendPartInputs(RDxFeature& bend, const KxBendPartRecord& record) override;
  HRESULT SetBendPartLine(RDxFeature& bend, const RDxSketchOccGeom& line) override;
  HRESULT SetBendPartFirstOption(RDxFeature& bend, bool option) override;
  HRESULT SetBendPartSecondOption(RDxFeature& bend, bool option) override;
  HRESULT SetBendPartDirection(RDxFeature& bend, LONG direction) override;
};
