#pragma once

#include <string>
#include <vector>

#include "app/model_builder.h"
#include "compmodel/underlays.h"
#include "dwgsvc/drawing.h"
#include "platform/export.h"

// No drawing file can be read, so tests seed drawings by name as a file would have given them,
// and lay them under a model.

// The drawing of that name, made anew with the layer styles in their order.
KX_HOST_API KxDwgDrawing& KxSeedDwgDrawing(const std::wstring& fileName,
                                           std::vector<std::wstring> layerStyles = {});

// Records as a drawing holds them; angles in radians, counted about Z from X.
KX_HOST_API KxDwgRecord KxDwgLineRecord(const std::wstring& name, const ZmGePoint3d& start,
                                        const ZmGePoint3d& end);
KX_HOST_API KxDwgRecord KxDwgArcRecord(const std::wstring& name, const ZmGePoint3d& center,
                                       double radius, double startAngle, double endAngle);
KX_HOST_API KxDwgRecord KxDwgEllipticalArcRecord(const std::wstring& name,
                                                 const ZmGePoint3d& center, double majorRadius,
                                                 double minorRadius, double startAngle,
                                                 double endAngle);
KX_HOST_API KxDwgRecord KxDwgPointRecord(const std::wstring& name, const ZmGePoint3d& point);
// A spline through the poles, of degree 3 or as many as they allow.
KX_HOST_API KxDwgRecord KxDwgSplineRecord(const std::wstring& name, std::vector<ZmGePoint3d> poles);
KX_HOST_API KxDwgRecord KxDwgBlockReferenceRecord(const std::wstring& name,
                                                  const std::wstring& block,
                                                  const ZmGeMatrix3d& placement);
// A polyline or another complex entity of the pieces' geometry.
KX_HOST_API KxDwgRecord KxDwgComplexRecord(const std::wstring& name, KxDwgRecordType type,
                                           std::vector<KxDwgRecord> pieces);

// The drawing laid under the part through its feature service, placed by the matrix.
KX_HOST_API RDxDwgUnderlayGenerator* KxSeedDwgUnderlay(const KxModelBuilder& part,
                                                       const std::wstring& fileName,
                                                       const ZmGeMatrix3d& transform = {});
