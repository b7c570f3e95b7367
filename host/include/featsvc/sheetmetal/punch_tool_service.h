#pragma once

#include "sheetmodel/punch_tool.h"

// The punch-tool service of a sheet-metal part: it edits the punch tools that the part holds,
// each call one transaction. E_INVALIDARG for a feature that is gone, or for centres that are not
// points of one sketch of the part; the model is then unchanged.
class IKxPunchToolService {
 public:
  virtual ~IKxPunchToolService() = default;

  virtual HRESULT SetPunchToolCenters(MBRDxPunchToolFeature& punch,
                                      const RDxSketchOccGeoms& centers) = 0;
  // E_FAIL for a punch tool whose template has no such argument.
  virtual HRESULT SetPunchAcrossBends(MBRDxPunchToolFeature& punch, bool across) = 0;
  virtual HRESULT SetPunchUnfoldable(MBRDxPunchToolFeature& punch, bool unfoldable) = 0;
  virtual HRESULT SetPunchRepresentation(MBRDxPunchToolFeature& punch,
                                         const MBxPunchRepresentation& flags) = 0;
  // A punch tool of the stamp template at the points of one sketch, turned by the angle (the
  // expression, or when that is empty the number in radians). Like those that the part holds, it
  // shapes nothing. E_INVALIDARG for no points, or for an angle that is no angle.
  virtual HRESULT PlacePunchTool(const RDxSketchOccGeoms& centers, const UTxGUID& stamp,
                                 const std::wstring& angleExpression, double angle, bool option,
                                 MBRDxPunchToolFeature*& punch) = 0;
  // The punch tool is of another template from now on.
  virtual HRESULT SetPunchToolTemplate(MBRDxPunchToolFeature& punch, const UTxGUID& stamp) = 0;
};
