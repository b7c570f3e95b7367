#pragma once

#include "support/late.h"
#include "support/scene.h"

// A part with a sketch of a closed profile, and the hub of its features.
struct ExtrudedPart {
  ExtrudedPart();

  // An extrusion of the profile by the distance, or a failure while extrusions are not there.
  Late Extrude(const wchar_t* distance) const;

  TestDocument part;
  Late features;
  Late profile;
};

// Extrusions with each kind of extent that they can take, and the dimensions of one.
Scene ExtentsScene();
