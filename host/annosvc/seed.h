#pragma once

#include "app/document_content.h"

// Gives a new part or assembly its annotation service.
HRESULT KxSeedAnnotations(KxDocumentType type, KxDocumentContent& content);
