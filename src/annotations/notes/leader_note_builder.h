#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class CKxTransientModelLeaderNoteDefinition;
struct GeometryIntent;
struct KxAnchorRecord;
struct KxLeaderNoteRecord;
class DUx3daLeaderTextConstraint;
struct ModelLeaderNoteDefinition;

namespace Kx3daUtil {

// The anchor at which a leader of a symbol of the kind ends on the intent's geometry. E_FAIL
// without intent, or for geometry that takes no part in the kind.
HRESULT MakeLeaderEndAnchor(GeometryIntent* intent, LONG kind, KxAnchorRecord& anchor);

// What a leader note's definition says of its plane, leader, arrowhead and text, into the record
// that makes the note. E_INVALIDARG without plane or leader line, or for an arrowhead that is
// none.
HRESULT CopyLeaderNoteSettings(CKxTransientModelLeaderNoteDefinition& values,
                               KxLeaderNoteRecord& record);

// Makes a leader note from a definition of this library, made or in memory, in one edit; or with
// `note` given, makes that note again from it. E_INVALIDARG for any other object, for a
// definition without plane or without leader line, or for an arrowhead that is none; E_FAIL
// for one without intent, or whose intent's geometry takes no part in a leader note.
HRESULT BuildLeaderNote(CCalvoraPvtFactory& factory, ModelLeaderNoteDefinition* definition,
                        DUx3daLeaderTextConstraint*& note);

}  // namespace Kx3daUtil
