#pragma once

#include <array>
#include <string>
#include <vector>

#include "geomlib/point.h"
#include "platform/com.h"

class RDxHelixConstraint3;
class RDxSketch3d;

// A value as a client hands it over: an empty text means that the number stands; a text is an
// expression in the document's units, and a text that names one of the helix's own parameters
// means what that parameter holds before the edit.
struct KxHelixValue {
  std::wstring text;
  double number = 0.0;
};

// Diameter, pitch, revolutions, height and taper angle of one station.
using KxHelixRow = std::array<KxHelixValue, 5>;

// How one end of a helix of constant shape begins or ends: the client's transition code, and the
// transition angle and flat angle when there is a transition.
struct KxHelixEnd {
  LONG type = 0x1C501;
  std::vector<KxHelixValue> angles;
};

// What a helix is made or redefined from. Codes are the client's: the helix type 0x1C401 to
// 0x1C404, the transitions 0x1C501 (none) and 0x1C502.
struct KxHelixInput {
  bool constantShape = true;
  bool clockwise = false;
  LONG type = 0x1C401;
  std::vector<KxHelixRow> rows;
  KxHelixEnd start;
  KxHelixEnd end;
};

// Makes and edits the helices of 3D sketches.
class IKxSketch3dHelixOperations {
 public:
  virtual ~IKxSketch3dHelixOperations() = default;

  // A helix constraint round an axis of its own, and the spline it drives in the sketch.
  // E_INVALIDARG for an axis of no length, values that are no measures or give no helix, a type
  // or transition that is none of the codes, or a variable shape of spiral type.
  virtual HRESULT CreateHelix(RDxSketch3d& sketch, const ZmGePoint3d& axisStart,
                              const ZmGePoint3d& axisEnd, const ZmGePoint3d& start,
                              const KxHelixInput& input, RDxHelixConstraint3*& helix) = 0;
  // Takes the given definition; no rows keep the rows, and an end without angles keeps its
  // angles, or is given angles of a quarter turn when it gains a transition.
  virtual HRESULT EditHelix(RDxSketch3d& sketch, RDxHelixConstraint3& helix,
                            const KxHelixInput& input) = 0;
  virtual HRESULT SetHelixClockwise(RDxSketch3d& sketch, RDxHelixConstraint3& helix,
                                    bool clockwise) = 0;
  // E_INVALIDARG for a code that is no helix type, or a spiral of variable shape.
  virtual HRESULT SetHelixType(RDxSketch3d& sketch, RDxHelixConstraint3& helix, LONG type) = 0;
};
