#pragma once

#include <type_traits>
#include <vector>

#include "apikit/early_return.h"
#include "dsgmodel/features/patterns/circular/polar_pattern.h"
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"
#include "dsgmodel/features/patterns/sketch_driven/sketch_driven_pattern.h"

#include "pattern_inputs.h"

// What every kind of pattern takes, read from the client's objects.
struct KxPatternCommonValues {
  RDxNodes features;
  bool ofBodies = false;
  RDxBodies solids;
  int creationMethod = 0;
  bool createNewSolids = false;
};

// The irregular items of a direction as the host reads them.
struct KxIrregularValues {
  std::vector<int> elements;
  RDxParameterInput value;
};

HRESULT KxReadPatternCommon(const KxPatternInputs& inputs, const RDxFragment& fragment,
                            KxPatternCommonValues& values);
// Within a transaction: the shared states, then the bodies that it joins its copies to, or the
// new one that it starts.
HRESULT KxWritePatternCommon(RDxPattern& pattern, const KxPatternCommonValues& values);
// Within a transaction: the shared states alone, for a pattern whose copies join no body of its
// own fragment.
void KxWritePatternInputs(RDxPattern& pattern, const KxPatternCommonValues& values);

struct KxPatternBoundaryValues {
  KxPatternEntity boundary;
  int inclusionType = 0;
  KxPatternEntity point;
  std::optional<RDxParameterInput> offset;
  bool flipOffset = false;
};

HRESULT KxReadPatternBoundary(const KxPatternBoundaryInputs& inputs, const RDxFragment& fragment,
                              KxPatternBoundaryValues& values);
// Within a transaction. No boundary clears them all.
HRESULT KxWritePatternBoundary(RDxPattern& pattern, const KxPatternBoundaryValues& values);

// E_INVALIDARG unless each element lies from 2 to the direction's count and none is held twice,
// in the list or by another item of the spacing than `item`.
HRESULT KxCheckIrregularElements(const RDxPattern& pattern, int direction,
                                 const std::vector<int>& elements,
                                 const RDxPatternIrregularItem* item = nullptr);
// Within a transaction: a new item at the end of the direction's spacing.
HRESULT KxAddIrregularItem(RDxPattern& pattern, int direction, const std::vector<int>& elements,
                           const RDxParameterInput& value, RDxUnitKind kind,
                           RDxPatternIrregularItem** made = nullptr);
// The pattern and direction of an item; E_FAIL once it has left them.
HRESULT KxFindIrregularItem(const RDxPatternIrregularItem& item, RDxPattern*& pattern,
                            int& direction);

bool KxIsPatternSketch(const RDxNode* node, const MIxENTITY& entity);
// Faces of the fragment's bodies; none for a null collection. A refusal says why of `argument`.
HRESULT KxReadPatternFaces(ObjectCollection* faces, const RDxFragment& fragment,
                           std::vector<MIxFACE>& read, std::wstring_view argument);

// An edit of a pattern of the kind: E_FAIL for one of another kind, or deleted.
template <class Kind, class Edit>
HRESULT KxEditPattern(RDxPattern& pattern, Edit edit) {
  Kind* kind = KxPatternOfKind<Kind>(pattern);
  KX_REQUIRE(kind, E_FAIL);
  return pattern.Transact(L"Edit Pattern", [&]() -> HRESULT {
    pattern.Touch();
    if constexpr (std::is_void_v<decltype(edit(*kind))>) {
      edit(*kind);
      return S_OK;
    } else {
      return edit(*kind);
    }
  });
}

// A rectangular pattern's values as the host reads them of a record, before the transaction.
struct KxRectangularPatternValues {
  struct Direction {
    KxPatternEntity entity;
    KxPatternEntity startPoint;
    RDxParameterInput count;
    RDxParameterInput spacing;
    std::vector<KxIrregularValues> irregular;
  };
  KxPatternCommonValues common;
  Direction directions[2];
  KxPatternBoundaryValues boundary;
};

HRESULT KxReadRectangularPattern(const RDxFragment& fragment,
                                 const KxRectangularPatternRecord& record,
                                 KxRectangularPatternValues& values);
// Within a transaction, on a new rectangular pattern of the fragment that the values were read
// for: its directions and boundary; the caller writes what every pattern shares.
HRESULT KxWriteRectangularShape(RDxRectangularPattern& rectangular,
                                const KxRectangularPatternRecord& record,
                                const KxRectangularPatternValues& values);

// A circular pattern's values as the host reads them of a record, before the transaction.
struct KxCircularPatternValues {
  KxPatternCommonValues common;
  KxPatternEntity axis;
  KxPatternEntity point;
  RDxParameterInput count;
  RDxParameterInput angle;
  KxPatternBoundaryValues boundary;
  std::vector<KxIrregularValues> irregular;
};

HRESULT KxReadCircularPattern(const RDxFragment& fragment, const KxCircularPatternRecord& record,
                              KxCircularPatternValues& values);
// Within a transaction, on a new circular pattern of the fragment that the values were read for:
// its axis, count, angle, spacing and boundary; the caller writes what every pattern shares.
HRESULT KxWriteCircularShape(RDxPolarPattern& polar, const KxCircularPatternRecord& record,
                             const KxCircularPatternValues& values);

// A mirror's values as the host reads them of a record, before the transaction.
struct KxMirrorPatternValues {
  KxPatternCommonValues common;
  KxPatternEntity plane;
};

HRESULT KxReadMirrorPattern(const RDxFragment& fragment, const KxMirrorRecord& record,
                            KxMirrorPatternValues& values);
// Within a transaction, on a new mirror of the fragment that the values were read for: its plane
// and whether it removes the originals; the caller writes what every pattern shares.
HRESULT KxWriteMirrorShape(RDxMirrorPattern& mirror, const KxMirrorRecord& record,
                           const KxMirrorPatternValues& values);

// A sketch-driven pattern's values as the host reads them of a record, before the transaction.
struct KxSketchDrivenPatternValues {
  KxPatternCommonValues common;
  KxPatternEntity sketch;
  KxPatternEntity basePoint;
  std::vector<MIxFACE> faces;
};

HRESULT KxReadSketchDrivenPattern(const RDxFragment& fragment,
                                  const KxSketchDrivenPatternRecord& record,
                                  KxSketchDrivenPatternValues& values);
// Within a transaction, on a new sketch-driven pattern of the fragment that the values were read
// for: its sketch, base point, faces and codes; the caller writes what every pattern shares.
HRESULT KxWriteSketchDrivenShape(RDxSketchDrivenPattern& driven,
                                 const KxSketchDrivenPatternRecord& record,
                                 const KxSketchDrivenPatternValues& values);
