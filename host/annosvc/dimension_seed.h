#pragma once

#include "app/document_content.h"

// Gives a new part or assembly the styles of its dimensions and notes, and its dimension service.
HRESULT KxSeedDimensions(KxDocumentType type, KxDocumentContent& content);
