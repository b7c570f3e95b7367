#pragma once

#include <string>

#include "dsgmodel/features/sketched/rib.h"

// All the settings of a rib, as one submission. Texts are expressions in which a bare number is
// in the document's unit; a text that is the name of the parameter it would set leaves it.
struct KxRibRecord {
  RDxBody* body = nullptr;  // The solid it joins; a rib that is there keeps its own.
  bool profileCarriesThickness = true;
  bool extentReversed = true;
  RDxSketchOccGeoms profileCurves;  // Of one planar sketch of the part.
  std::wstring thickness;
  bool thicknessSymmetric = true;
  bool thicknessSecondSide = false;
  bool flagOption = true;
  LONG extentType = kRibDefaultExtent;  // A RibExtentTypeEnum.
  std::wstring extentDistance;          // Only for a finite extent.
  bool modeOption = false;
  std::wstring angle;
  RDxSketchOccGeoms bossPoints;
  std::wstring bossAngle;
  std::wstring bossSecondaryLength;
  std::wstring bossPrimaryLength;
};

// Makes and rebuilds ribs.
class IKxRibOperations {
 public:
  virtual ~IKxRibOperations() = default;

  // E_INVALIDARG for curves that are no curves of one sketch of the part, points that are no
  // sketch points, a thickness or finite distance that is not above zero, or a bad text.
  virtual HRESULT AddRib(const KxRibRecord& record, RDxFeature*& rib) = 0;
  virtual HRESULT ModifyRib(RDxFeature& rib, const KxRibRecord& record) = 0;
};
