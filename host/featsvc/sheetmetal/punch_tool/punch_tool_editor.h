/*
 * Declares the punch-tool service of a document as a class without fields: each edit works on the
 * feature passed in, and PlacePunchTool hands its feature back through the last parameter.
 * KxSeedSheetMetal makes one object for each part that it seeds and keeps it as punchToolService.
 */
#pragma once

#include "featsvc/sheetmetal/punch_tool_service.h"

// Edits the punch tools of a sheet-metal part.
class KxPunchToolEditor final : public IKxPunchToolService {
 public:
  HRESULT SetPunchToolCenters(MBRDxPunchToolFeature& punch,
                              const RDxSketchOccGeoms& centers) override;
  HRESULT SetPunchAcrossBends(MBRDxPunchToolFeature& punch, bool across) override;
  HRESULT SetPunchUnfoldable(MBRDxPunchToolFeature& punch, bool unfoldable) override;
  HRESULT SetPunchRepresentation(MBRDxPunchToolFeature& punch,
                                 const MBxPunchRepresentation& flags) override;
  HRESULT PlacePunchTool(const RDxSketchOccGeoms& centers, const UTxGUID& stamp,
                         const std::wstring& angleExpression, double angle, bool option,
                         MBRDxPunchToolFeature*& punch) override;
  HRESULT SetPunchToolTemplate(MBRDxPunchToolFeature& punch, const UTxGUID& stamp) override;
};
