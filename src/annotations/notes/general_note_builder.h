#pragma once

#include "platform/com.h"

struct IDispatch;

class CCalvoraPvtFactory;
class CKxTransientModelGeneralNoteDefinitionBase;
struct KxGeneralNoteRecord;
struct KxNoteSymbolRecord;
class DUx3daGeneralNoteConstraint;
struct ModelGeneralNoteDefinition;

namespace Kx3daUtil {

// What a general note's definition says of its plane or screen corner, its text and the symbols
// of its text, into the record that makes the note.
HRESULT CopyGeneralNoteSettings(CCalvoraPvtFactory& factory,
                                CKxTransientModelGeneralNoteDefinitionBase& values,
                                KxGeneralNoteRecord& record);

// What a symbol's definition says, into the record of a symbol of a note's text: a
// surface-texture symbol or a feature control frame, made or in memory. E_NOTIMPL for another.
HRESULT MakeNoteSymbolRecord(CCalvoraPvtFactory& factory, IDispatch* definition,
                             KxNoteSymbolRecord& record);

// Makes a general note from a definition of this library, made or in memory, in one edit; or
// with `note` given, makes that note again from it. E_INVALIDARG for any other object.
HRESULT BuildGeneralNote(CCalvoraPvtFactory& factory, ModelGeneralNoteDefinition* definition,
                         DUx3daGeneralNoteConstraint*& note);

}  // namespace Kx3daUtil
