#pragma once

#include "core/object.h"

class CKxSketchBase;

// What the pattern collections of a sketch share: the sketch, which every object of its
// patterns reaches through them.
class KxSketchPatternsBase : public KxObject {
 public:
  explicit KxSketchPatternsBase(CKxSketchBase& sketch);

  CKxSketchBase& GetOwnerSketch() const;
};
