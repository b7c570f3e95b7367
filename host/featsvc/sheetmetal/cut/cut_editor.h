/*
 * Declares the editor for cut features, which adds no fields of its own: each creator finds the
 * part through the profile it is given.
 */
#pragma once

#include "featsvc/sheetmetal/cut_operations.h"

// Makes the cuts of a sheet-metal part and edits what they keep.
class KxCutEditor final : public IKxCutOperations {
 public:
  // Read `cut` only on success, because a direction out of range is refused before it is written.
  HRESULT CreateDistanceCut(RDxProfile& profile, const KxFeatureValue& distance, LONG direction,
                            bool cutNormal, RDxFeature*& cut) override;
  HRESULT CreateToCut(RDxProfile& profile, const KxCutEnd& to, bool cutNormal,
                      RDxFeature*& cut) override;
  HRESULT CreateFromToCut(RDxProfile& profile, const KxCutEnd& from, const KxCutEnd& to,
                          bool cutNormal, RDxFeature*& cut) override;
  // Takes the default or the reversed direction, not the symmetric one.
  HRESULT CreateToNextCut(RDxProfile& profile, LONG direction, bool cutNormal,
                          RDxFeature*& cut) override;
  HRESULT CreateThroughAllCut(RDxProfile& profile, LONG direction, bool cutNormal,
                              RDxFeature*& cut) override;
  HRESULT CreateCutAcrossBendsCut(RDxProfile& profile, const KxFeatureValue& distance,
                                  RDxFeature*& cut) override;
  HRESULT GetCutData(const RDxFeature& cut, CutData& data) override;
  // Refuses data that asks for cut normal and cut across bends together.
  HRESULT SetCutData(RDxFeature& cut, const CutData& data) override;
};
