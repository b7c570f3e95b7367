#pragma once

#include "app/document_content.h"

// Gives a new part or assembly its feature service, and a part its creator and its appearances.
HRESULT KxSeedFeatures(KxDocumentType type, KxDocumentContent& content);
