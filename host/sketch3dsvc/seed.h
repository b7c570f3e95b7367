#pragma once

#include "app/document_content.h"

// Gives a new part its 3D sketch service, over the sketch service that it already has.
HRESULT KxSeedSketches3d(KxDocumentType type, KxDocumentContent& content);
