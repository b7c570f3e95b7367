#pragma once

#include <string>
#include <vector>

#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/sketch.h"
#include "platform/export.h"

// The four lines around a picture and the corner that places it, its lower left one.
class KX_HOST_API RDxPictureFrameConstraint : public RDxNode {
  RSE_OBJECT(RDxPictureFrameConstraint, RDxNode);

  RDxPictureFrameConstraint(RDxPoint2& origin, const std::vector<RDxLine2*>& lines);

  RDxPoint2* GetCachedOrigin() const { return origin_; }
  // Null for a line that is gone.
  std::vector<RDxGeometry2*> GetBoundingGeometry() const;

 private:
  RDxLink<RDxPoint2> origin_;
  RDxLink<RDxLine2> lines_[4];
};

// What the host keeps of a picture: it never decodes the file.
struct RDxPictureState {
  std::wstring fileName;
  std::wstring name;
  bool linked = true;
  std::vector<unsigned char> contents;  // The file's bytes, for a picture that is not linked.
  double width = 0;
  double height = 0;
  int transparencyMode = 0;  // 1 for transparent.
  bool showsFrame = false;
  bool mirrored = false;
  bool flipped = false;
  int quarterTurns = 0;
};

// A raster picture placed in a sketch. It goes with its frame.
class KX_HOST_API RDxPicture : public RDxNode {
  RSE_OBJECT(RDxPicture, RDxNode);

  RDxPicture(RDxPlanarSketch& sketch, RDxPictureFrameConstraint& frame,
             const RDxPictureState& state);

  LONG GetTypeCode() const override;

  RDxPlanarSketch* GetSketch() const { return sketch_; }
  RDxPictureFrameConstraint* GetFrame() const { return frame_; }

  const RDxPictureState& GetState() const { return *state_; }
  template <class Edit>
  void EditState(Edit edit) {
    state_.Edit(edit);
  }

  double GetWidth() const { return state_->width; }
  double GetHeight() const { return state_->height; }
  int GetTransparencyMode() const { return state_->transparencyMode; }

 private:
  RDxLink<RDxPlanarSketch> sketch_;
  RDxLink<RDxPictureFrameConstraint> frame_;
  RSeField<RDxPictureState> state_;
};
