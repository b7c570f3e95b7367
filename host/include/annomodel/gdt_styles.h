#pragma once

#include "annomodel/styles.h"

// The name by which a drafting standard gives feature control frames their style.
inline constexpr char kFeatureControlFrameStyleKind[] = "FeatureControlFrame";

// The style of feature control frames: besides its text and leader styles, the auxiliary symbols
// that it offers, as flags of the host's.
class KX_HOST_API DUxFeatureControlFrameStyle : public DUxTextAndLeaderStyle {
  RSE_OBJECT(DUxFeatureControlFrameStyle, DUxTextAndLeaderStyle);

  using DUxTextAndLeaderStyle::DUxTextAndLeaderStyle;

  unsigned GetAuxSymbols() const { return *auxSymbols_; }
  void SetAuxSymbols(unsigned flags) { auxSymbols_.Set(flags); }

 private:
  RSeField<unsigned> auxSymbols_{this, 0u};
};
