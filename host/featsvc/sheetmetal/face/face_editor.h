/*
 * Declares the implementation of IKxFaceOperations, which builds a face feature from one set of
 * values and then changes a standing face one aspect at a time, with an HRESULT from each call.
 */
#pragma once

#include "featsvc/sheetmetal/face_operations.h"

// Makes and edits the faces of a sheet-metal part.
class KxFaceEditor final : public IKxFaceOperations {
 public:
  HRESULT CreateFace(const KxFaceValues& values, MBxFaceFeature*& face) override;
  HRESULT SetOffsetDirection(MBxFaceFeature& face, LONG direction) override;
  HRESULT SetOperation(MBxFaceFeature& face, LONG operation) override;
  HRESULT SetProfile(MBxFaceFeature& face, RDxProfile& profile) override;
  HRESULT SetAffectedBodies(MBxFaceFeature& face, const RDxBodies& bodies) override;
  HRESULT SetBend(MBxFaceFeature& face, const KxBendValues& bend) override;
};
