#pragma once

#include "dsgmodel/features/sheetmetal/cut.h"
#include "featsvc/feature_value.h"
#include "modelquery/entity.h"

class RDxPlane;

// What a cut keeps beside its extent, read and written as one record.
class CutData {
 public:
  CutData(LONG, LONG) {}

  bool GetCutNormal() const { return cutNormal_; }
  void SetCutNormal(bool normal) { cutNormal_ = normal; }
  bool GetCutAcrossBends() const { return acrossBends_; }
  void SetCutAcrossBends(bool across) { acrossBends_ = across; }

 private:
  bool cutNormal_ = false;
  bool acrossBends_ = false;
};

// An end of a cut: a work plane, or a planar face.
struct KxCutEnd {
  RDxPlane* plane = nullptr;
  MIxENTITY face;
  bool extend = false;  // To the faces in the plane of the face, beyond its bounds.
};

// Makes cuts of a sheet-metal part, one per kind of extent, and edits what they keep beside it.
// A direction is a PartFeatureExtentDirectionEnum. E_INVALIDARG for a profile that is gone, a code
// out of range, an end that is neither a work plane nor a planar face of the part, or cut normal
// together with across bends; E_FAIL for a part without sheet-metal settings or without a body to
// cut. The model is then unchanged.
class IKxCutOperations {
 public:
  virtual ~IKxCutOperations() = default;

  virtual HRESULT CreateDistanceCut(RDxProfile& profile, const KxFeatureValue& distance,
                                    LONG direction, bool cutNormal, RDxFeature*& cut) = 0;
  virtual HRESULT CreateToCut(RDxProfile& profile, const KxCutEnd& to, bool cutNormal,
                              RDxFeature*& cut) = 0;
  virtual HRESULT CreateFromToCut(RDxProfile& profile, const KxCutEnd& from, const KxCutEnd& to,
                                  bool cutNormal, RDxFeature*& cut) = 0;
  virtual HRESULT CreateToNextCut(RDxProfile& profile, LONG direction, bool cutNormal,
                                  RDxFeature*& cut) = 0;
  virtual HRESULT CreateThroughAllCut(RDxProfile& profile, LONG direction, bool cutNormal,
                                      RDxFeature*& cut) = 0;
  virtual HRESULT CreateCutAcrossBendsCut(RDxProfile& profile, const KxFeatureValue& distance,
                                          RDxFeature*& cut) = 0;
  virtual HRESULT GetCutData(const RDxFeature& cut, CutData& data) = 0;
  virtual HRESULT SetCutData(RDxFeature& cut, const CutData& data) = 0;
};
