#pragma once

#include "platform/com.h"

// What a document holds.
enum class KxDocumentType : LONG {
  kUnknown = 12289,
  kPart = 12290,
  kAssembly = 12291,
  kDrawing = 12292,
  kPresentation = 12293,
};
