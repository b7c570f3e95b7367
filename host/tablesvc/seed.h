#pragma once

#include "app/document_content.h"

// Gives a new part or assembly its master model state, its table and the table service.
HRESULT KxSeedTables(KxDocumentType type, KxDocumentContent& content);
