#pragma once

#include "app/document_content.h"

// Gives a new document its units and its parameter factory.
HRESULT KxSeedParameters(KxDocumentType type, KxDocumentContent& content);
