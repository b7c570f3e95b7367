#pragma once

#include "compmodel/derived_components.h"
#include "support/scene.h"

// What a derived part brings into a part: a feature under the link, which leads to the source part.
struct DerivedLink {
  RDxDerivedPart* link;
  RDxFeature* feature;
};

// Links `source` into `part` with one feature of the given name under the link.
DerivedLink AddDerivedPart(const TestDocument& part, const TestDocument& source,
                           const wchar_t* name);

// A part that derives one feature from another part, placed in an assembly.
Scene ReferenceFeatureScene();
