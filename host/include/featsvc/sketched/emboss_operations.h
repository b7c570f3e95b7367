#pragma once

#include <optional>

#include "dsgmodel/features/sketched/emboss.h"
#include "featsvc/feature_value.h"
#include "modelquery/entity.h"

// A new shape of an emboss.
struct KxEmbossShape {
  LONG type = kRaisedEmboss;  // An EmbossTypeEnum.
  KxFeatureValue depth;
  LONG direction = 0;           // A PartFeatureExtentDirectionEnum; both ways for no face only.
  MIxFACE wrapFace;             // None, or a planar or conical face of the part.
  std::optional<double> taper;  // In radians; only a new emboss takes one.
};

// Makes and edits embosses.
class IKxEmbossOperations {
 public:
  virtual ~IKxEmbossOperations() = default;

  // E_INVALIDARG for a profile that is not a closed one, a bad code or depth, or a face that is
  // not planar or conical; E_FAIL for a sunk emboss with no solid before it.
  virtual HRESULT CreateEmboss(RSeIDed* profile, const KxEmbossShape& shape,
                               RDxFeature*& emboss) = 0;
  virtual HRESULT RedefineEmboss(RDxFeature& emboss, const KxEmbossShape& shape) = 0;
  virtual HRESULT SetEmbossDirection(RDxFeature& emboss, LONG direction) = 0;
  virtual HRESULT SetEmbossProfile(RDxFeature& emboss, RSeIDed* profile) = 0;
  // A null face gives E_INVALIDARG; E_FAIL for an emboss from the plane of its sketch.
  virtual HRESULT SetEmbossWrapFace(RDxFeature& emboss, const MIxFACE& face) = 0;
  // An empty name is the host's default appearance.
  virtual HRESULT SetEmbossStyleName(RDxFeature& emboss, const std::wstring& name) = 0;
};
