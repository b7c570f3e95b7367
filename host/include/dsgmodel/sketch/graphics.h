#pragma once

#include <optional>
#include <string>
#include <utility>

#include "apikit/color_record.h"
#include "idl/sketch/codes.h"
#include "paramcore/attribute.h"
#include "platform/export.h"

// How one piece of geometry, or one block instance, is drawn.
struct RDxGraphicsRecord {
  static constexpr double kNoWeight = -1;

  std::optional<GKxColor> color;
  LineTypeEnum lineType = kInheritedLineType;
  LONG lineTypeId = 0;  // Which named line type it is, if one.
  double lineScale = 1;
  double lineWeight = kNoWeight;
  AttributeSourceEnum source = kAttributesFromLayer;

  // Which of those values override what the geometry would have anyway.
  bool linePatternOn = false;
  bool lineScaleOn = false;
  bool lineWeightOn = false;
};

// Holds the record of geometry that has been given one.
class KX_HOST_API RDxGeom2GraphicsAttr : public RDxAttribute {
  RSE_OBJECT(RDxGeom2GraphicsAttr, RDxAttribute);

  const RDxGraphicsRecord& GetRecord() const { return *record_; }
  void SetRecord(const RDxGraphicsRecord& record) { record_.Set(record); }

  bool IsColorOn() const { return record_->color.has_value(); }
  bool IsLinePatternOn() const { return record_->linePatternOn; }
  bool IsLineScaleOn() const { return record_->lineScaleOn; }
  bool IsLineWeightOn() const { return record_->lineWeightOn; }

  // Only while the colour is on.
  const GKxColor& GetColor() const { return *record_->color; }
  LONG GetClientId() const { return record_->lineTypeId; }

 private:
  RSeField<RDxGraphicsRecord> record_{this};
};

// A line type that a document knows by name. It starts as the native one, which has none.
class FBxLineType {
 public:
  static constexpr LONG kNativeId = 28100;

  FBxLineType() = default;
  FBxLineType(LONG id, std::wstring name, std::wstring description)
      : id_(id), name_(std::move(name)), description_(std::move(description)) {}

  LONG Id() const { return id_; }
  const std::wstring& Name() const { return name_; }
  const std::wstring& Description() const { return description_; }

 private:
  LONG id_ = kNativeId;
  std::wstring name_;
  std::wstring description_;
};
