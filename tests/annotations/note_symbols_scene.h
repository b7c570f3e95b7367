#pragma once

#include "support/scene.h"

// A part with a screen note whose text holds a surface-texture symbol, the note's list of
// symbols and its entry, and in memory a note's definition with a list that holds a symbol.
Scene NoteSymbolsScene();
