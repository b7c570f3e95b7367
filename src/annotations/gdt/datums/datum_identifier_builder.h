#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class DUx3daDatumIdConstraint;
class UCx3DADimQualifierItem;
struct GeometryIntent;
struct KxGdtPlacement;
struct ModelDatumIdentifierDefinition;

namespace Kx3daUtil {

// Anchors a GD&T symbol at the item's point on the intent's geometry, with its leader from the
// point object, when one is given, and the arrowhead: a plain arrow on a face is drawn as a dot.
// E_FAIL without item or intent, or for a point object that gives no point; E_INVALIDARG for
// an arrowhead that is none.
HRESULT SetSymbolAnchorAndLeader(KxGdtPlacement& placement, IDispatch* leaderPoint,
                                 const UCx3DADimQualifierItem* item, GeometryIntent* intent,
                                 LONG arrowhead);

// Makes a datum identifier from a definition of this library, made or in memory, in one edit:
// it joins the datum of its label, or a new datum, or takes the next free label without one.
// E_INVALIDARG for any other object, for geometry that takes no part in an identifier, or for a
// definition without plane; the failure of the intent, position or arrowhead otherwise.
HRESULT BuildDatumIdentifier(CCalvoraPvtFactory& factory,
                             ModelDatumIdentifierDefinition* definition,
                             DUx3daDatumIdConstraint*& identifier);

}  // namespace Kx3daUtil
