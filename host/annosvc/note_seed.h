#pragma once

#include <memory>

#include "app/document_content.h"

class IKxNoteTextService;

// Gives a new part or assembly its hole-note and note-text services.
HRESULT KxSeedHoleNotes(KxDocumentType type, KxDocumentContent& content);

std::shared_ptr<IKxNoteTextService> KxMakeNoteTextService();
