#pragma once

#include "support/scene.h"

// A part with datums: one of rectangular targets, and one that a tolerance feature has as a
// child, with its datum feature; the collections, a live and a transient definition, and the
// datum and the datum feature seen through an occurrence of the part.
Scene DatumsScene();
