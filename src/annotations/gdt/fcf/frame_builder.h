#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class DUx3daGDTConstraint;
struct KxGdtPlacement;
struct ModelFeatureControlFrameDefinition;
struct UCx3daGDTUtil;

namespace Kx3daUtil {

// Makes a feature control frame from a definition of either kind, or makes `frame` again from
// it: attached where its intent names, on its plane, at its position when one was given, with
// its leader, notes, indicator, merge flags and lines.
HRESULT BuildFeatureControlFrame(CCalvoraPvtFactory& factory,
                                 ModelFeatureControlFrameDefinition* definition,
                                 DUx3daGDTConstraint*& frame);

// What a definition says of the frame, into the utility that the GD&T service writes and, unless
// `placement` is null (a frame in a general note's text), where it stands.
HRESULT CopyFeatureControlFrameSettings(CCalvoraPvtFactory& factory, UCx3daGDTUtil& util,
                                        ModelFeatureControlFrameDefinition* definition,
                                        KxGdtPlacement* placement);

// The utility's lines, from the definition's specifications when it has any, else from its rows
// (E_INVALIDARG for none). Datums must be datum identifiers; a row without frame of datums takes
// the one that its datums and modifiers name, if any.
HRESULT FillGdtDataRows(ModelFeatureControlFrameDefinition* definition, UCx3daGDTUtil& util);

}  // namespace Kx3daUtil
