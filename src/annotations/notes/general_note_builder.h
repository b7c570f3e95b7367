#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class UCx3DADimQualifierItem;
struct GeometryIntent;
struct KxAnchorRecord;
class DUx3daGeneralNoteConstraint;
struct ModelGeneralNoteDefinition;

namespace Kx3daUtil {

// Where a new anchor goes: the item's point on the face, edge or vertex that it picked, or on
// the work geometry, and where on an edge the intent names (its middle when it names nowhere).
HRESULT FillAnchorRecord(GeometryIntent* intent, const UCx3DADimQualifierItem& item,
                         KxAnchorRecord& anchor);

// Makes a general note from a definition of this library, made or in memory, in one edit; or
// with `note` given, makes that note again from it. E_INVALIDARG for any other object.
HRESULT BuildGeneralNote(CCalvoraPvtFactory& factory, ModelGeneralNoteDefinition* definition,
                         DUx3daGeneralNoteConstraint*& note);

}  // namespace Kx3daUtil
