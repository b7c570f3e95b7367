#pragma once

#include <string>
#include <vector>

#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxNode;
struct ModelDatumDefinition;
struct ModelDatumTargetsDefinition;
struct UCx3daDatumTargetUtil;

namespace Kx3daUtil {

// One target at the point (an intent, a work point or a sketch point), on the plane (a plane's
// definition, or a plane), with its text at the position (a Point), its index and kind
// (`DatumTargetTypeEnum`; any other value is a point). E_INVALIDARG for a missing or
// unusable argument, E_FAIL for an object that leads to no point.
HRESULT SetUpDatumTargetUtil(UCx3daDatumTargetUtil& util, IDispatch* point, IDispatch* plane,
                             IDispatch* textPosition, LONG index, LONG kind);

// The targets that a targets definition describes, in order, with the label they are to show;
// nothing is edited. E_INVALIDARG for no definition, for collections missing or of different
// counts, none, indices outside 0 to 65535, or fewer sizes than targets; the failure of a
// target's set-up otherwise.
HRESULT BuildDatumTargetUtils(CCalvoraPvtFactory& factory, ModelDatumTargetsDefinition* definition,
                              std::vector<UCx3daDatumTargetUtil>& utils, std::wstring& label);

// The same for a datum's definition, which also names the work plane or axis that the datum
// stands for (null for none): E_INVALIDARG for other geometry.
HRESULT BuildDatumTarget(CCalvoraPvtFactory& factory, ModelDatumDefinition* definition,
                         std::vector<UCx3daDatumTargetUtil>& utils, std::wstring& label,
                         RDxNode*& datumGeometry);

}  // namespace Kx3daUtil
