#pragma once

#include "sketch3d/entities/collection.h"
#include "sketch3d/entities/line.h"

// The value that a client adds a line or a bend with: a text goes as it stands, anything else as
// a number; `given` tells whether the client gave one.
// A refusal names `argument`.
HRESULT KxReadSketch3dOptionValue(const VARIANT& value, std::wstring_view argument,
                                  KxSketch3dLineOptions& options, bool* given = nullptr);

// The straight lines of a 3D sketch.
class CKxSketchLines3D final
    : public KxSketch3dEntityCollection<SketchLines3D, CKxSketchLine3D, kSketchLines3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;

  HRESULT AddByTwoPoints(IUnknown* startPoint, IUnknown* endPoint, VARIANT_BOOL optionFlag,
                         VARIANT optionValue, SketchLine3D** result) override;
};
