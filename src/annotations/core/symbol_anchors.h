#pragma once

#include <memory>

#include "platform/com.h"

class CCalvoraPvtFactory;
class FBxPathedObject;
class DUx3DSymbol;
class UCx3DADimQualifierItem;
struct GeometryIntent;
struct KxAnchorRecord;
struct KxAssociatedGeometry;

// Where a symbol is attached, as an intent names it.
namespace Kx3daUtil {

// The face, edge or vertex that a picked object stands for, or else its model geometry.
KxAssociatedGeometry AssociatedGeometryOf(const FBxPathedObject& object);

// The anchor that an item of the intent's geometry gives: its point on the face, edge or vertex,
// or on work or sketch geometry, and where on an edge the intent names.
HRESULT MakeAnchorRecord(GeometryIntent* intent, const UCx3DADimQualifierItem& item,
                         KxAnchorRecord& anchor);

// The anchor of an annotation of the kind at the intent, through the item of the kind's recipe.
HRESULT MakeIntentAnchor(GeometryIntent* intent, LONG kind, KxAnchorRecord& anchor);

// Attaches a made symbol where the intent names, in place of its anchors, as one transaction:
// the item of its kind gives the point. E_FAIL for a null intent or a symbol of no kind.
HRESULT SetSymbolIntent(CCalvoraPvtFactory& factory, DUx3DSymbol& symbol, GeometryIntent* intent);

}  // namespace Kx3daUtil
