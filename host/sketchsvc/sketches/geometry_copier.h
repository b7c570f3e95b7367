#pragma once

#include <unordered_map>
#include <vector>

#include "dsgmodel/sketch/conic2.h"
#include "dsgmodel/sketch/picture.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/spline2.h"
#include "dsgmodel/sketch/text_box.h"

using RDxGeometries2 = std::vector<RDxGeometry2*>;

// Copies geometry into a sketch, of any document, within a transaction. The copies share the
// points that the originals share, and are free of whatever drove those.
class KxGeometryCopier {
 public:
  explicit KxGeometryCopier(RDxPlanarSketch& target, const ZmGeMatrix2d& motion = {})
      : target_(target), motion_(motion) {}

  // The copies, in the order of their originals; what only serves other geometry has none. Throws,
  // failing the transaction with E_INVALIDARG, for a block that is defined in another document.
  RDxGeometries2 CopyAll(const RDxGeometries2& originals);

  // Copies pictures and texts, each with copies of its frame or anchor: those that `CopyAll`
  // made of them when it was given them. Throws, as `CopyAll` does, for any other kind.
  RDxNodes CopyItems(const RDxNodes& originals);

  // Gives copies that `CopyAll` made of the originals before the shape of the originals as this
  // motion moves them now, in place, so that whatever stands on a copy keeps it. False, with
  // nothing changed, where they are no longer such copies: of other pieces, kinds or sharing.
  bool MoveOnto(const RDxGeometries2& originals, const RDxGeometries2& copies);

 private:
  bool MatchPoint(const RDxPoint2* original, RDxGeometry2* copy);
  bool MatchOnce(const RDxGeometry2& original, RDxGeometry2& copy);
  bool MatchCurve(const RDxCurve2& original, RDxCurve2& copy);
  bool MatchHandles(const RDxSpline2& original, const RDxSpline2& copy);
  void MoveCopy(const RDxGeometry2& original, RDxGeometry2& copy) const;

  RDxPoint2* CopyPoint(const RDxPoint2* original);
  RDxGeometry2* CopyOther(const RDxGeometry2& original);
  RDxCurve2* CopyCurve(const RDxCurve2& original);
  RDxCurve2* CopyConic(const RDxConic2& original);
  RDxCurve2* CopySpline(const RDxSpline2& original, RDxPoints2 points);
  RDxGeometry2* CopyOnce(const RDxGeometry2& original);
  RDxNode* CopyPicture(const RDxPicture& original);
  RDxNode* CopyText(const RDxTextBox& original);

  RDxPlanarSketch& target_;
  const ZmGeMatrix2d motion_;
  std::unordered_map<const RDxPoint2*, RDxPoint2*> points_;
  std::unordered_map<const RDxGeometry2*, RDxGeometry2*> others_;
};
