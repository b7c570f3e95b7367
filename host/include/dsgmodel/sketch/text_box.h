#pragma once

#include <string>

#include "apikit/color_record.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/string.h"
#include "geomlib/point.h"
#include "geomlib/vector.h"
#include "platform/export.h"

// Where a text stays when its box is resized.
enum class RDxHorizontalJust { kLeft = 0, kCenter = 1, kRight = 2 };
enum class RDxVerticalJust { kTop = 0, kMiddle = 1, kBottom = 2, kBaseline = 3 };

// How the lines of a text are spaced: type 0 is that of a text that was never told.
enum class RDxLineSpacingType { kUnset = 0, kSingle = 1, kExact = 2 };

// Where the colour of a text or of its background comes from.
enum class RDxColorSource { kExplicit, kAutomatic, kByLayer, kNone };

// How a text is laid out and drawn. The host has no fonts: it keeps these and measures nothing.
struct RDxTextFormat {
  ZmGePoint2d boxLowerLeft;
  ZmGePoint2d boxUpperRight;
  ZmGeVector2d direction = ZmGeVector2d::kXAxis;
  double rotation = 0;
  double size = 0.5;
  RDxHorizontalJust horizontal = RDxHorizontalJust::kLeft;
  RDxVerticalJust vertical = RDxVerticalJust::kTop;
  RDxLineSpacingType spacingType = RDxLineSpacingType::kUnset;
  float spacing = 1;
  GKxColor color = GKxColor::FromBytes(0, 0, 0);
  RDxColorSource colorSource = RDxColorSource::kExplicit;
  GKxColor background = GKxColor::FromBytes(255, 255, 255);
  bool useBackground = false;
  bool singleLine = true;
  LONG option = 0;
};

// A text box of a sketch. Its anchor point, which it stands on, holds its position; while it has
// box geometry, four lines around it with a rigid-box constraint give its box.
class KX_HOST_API RDxTextBox : public RDxString {
  RSE_OBJECT(RDxTextBox, RDxString);

  RDxTextBox(RDxPlanarSketch& sketch, RDxPoint2& anchor, std::wstring text,
             const RDxTextFormat& format);

  LONG GetTypeCode() const override;
  ZmGeLoop2d GetOutline() const override;

  RDxPoint2* GetAnchor() const { return anchor_; }
  ZmGePoint3d GetPosition() const;

  const std::wstring& GetText() const { return *text_; }
  void SetText(std::wstring text) { text_.Set(std::move(text)); }

  const RDxTextFormat& GetFormat() const { return *format_; }
  template <class Edit>
  void EditFormat(Edit edit) {
    format_.Edit(edit);
  }

  // The corners of the box, in sketch space: those of its lines while it has box geometry.
  ZmGePoint3d GetBoxLL() const;
  ZmGePoint3d GetBoxUR() const;

  // Null without box geometry.
  RDxConstraint2* GetTextBoxGeom() const;
  bool HasTextBoxGeom() const { return GetTextBoxGeom() != nullptr; }

  // Null without a style; the host has no text styles of its own.
  RDxNode* GetStyle() const { return *style_; }
  void SetStyle(RDxNode* style) { style_.Set(style); }

 private:
  RDxLink<RDxPoint2> anchor_;
  RSeField<std::wstring> text_;
  RSeField<RDxTextFormat> format_;
  RSeField<RSeRef<RDxNode>> style_{this};
};
