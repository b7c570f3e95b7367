#pragma once

#include <string>

#include "annomodel/gdt.h"
#include "support/scene.h"
#include "support/test_document.h"

// A datum of the label, made as the host makes one, with an identifier that stands nowhere in
// particular.
DUx3daDatumCollector* AddToleranceDatum(const TestDocument& document, const std::wstring& label);

// A part whose block has a tolerance feature of its bottom carrying datum A, with a child
// feature, and that feature seen through an occurrence of the part.
Scene ToleranceFeaturesScene();

// The same part with a datum reference frame of that feature's datum, seen directly and through
// an occurrence.
Scene DatumReferenceFramesScene();
