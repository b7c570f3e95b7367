#pragma once

#include "support/scene.h"

// Which of an assembly's occurrences a scene deletes, after it has made its features on them.
enum class DeletedOccurrences { kFirst, kLast, kAll, kInsideSubassembly };

// A block, a subassembly that places a block and a pin, and a pin, placed in an assembly that cuts
// them with an extrusion (the subassembly's block too) and a hole, and the subassembly's block with
// a slot, offsets a face of the pin and takes its mid-surface, repeats the first block, mates the
// pin with the subassembly's and joins the first block to it; then the occurrences of `deleted`
// are deleted, undone and deleted again by a redo. The deleted occurrences, and faces seen through
// them, are handed to the sweep as deleted.
Scene DeletedOccurrencesScene(DeletedOccurrences deleted);

inline Scene DeletedFirstOccurrenceScene() {
  return DeletedOccurrencesScene(DeletedOccurrences::kFirst);
}

inline Scene DeletedLastOccurrenceScene() {
  return DeletedOccurrencesScene(DeletedOccurrences::kLast);
}

inline Scene DeletedAllOccurrencesScene() {
  return DeletedOccurrencesScene(DeletedOccurrences::kAll);
}

inline Scene DeletedInnerOccurrenceScene() {
  return DeletedOccurrencesScene(DeletedOccurrences::kInsideSubassembly);
}
