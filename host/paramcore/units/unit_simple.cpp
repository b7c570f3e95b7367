/*
 * Resolves the text of a single unit to a catalog definition and an optional metric prefix, then
 * answers from those two rows. Find accepts symbols and full names, while Name writes symbols
 * only, so a spelled-out unit comes back abbreviated.
 */
#include "paramcore/units/unit_simple.h"

#include "paramcore/units/unit_catalog.h"

namespace {

const RDxUnitDefinition* FindDefinition(std::wstring_view text) {
  for (const RDxUnitDefinition& definition : UnitDefinitions()) {
    if (text == definition.symbol || text == definition.name) {
      return &definition;
    }
  }
  return nullptr;
}

const RDxUnitDefinition* FindDefinitionAfter(std::wstring_view prefix, std::wstring_view text) {
  if (!text.starts_with(prefix)) {
    return nullptr;
  }
  const RDxUnitDefinition* definition = FindDefinition(text.substr(prefix.size()));
  // Only metric units take a prefix; a prefix in front of any other family is not a match.
  return definition && definition->family == RDxUnitFamily::kMetric ? definition : nullptr;
}

}  // namespace

std::optional<RDxUnitSimple> RDxUnitSimple::Find(std::wstring_view text) {
  // The whole text is tried first, so a unit listed in its own right wins over a split into prefix
  // and unit.
  if (const RDxUnitDefinition* definition = FindDefinition(text)) {
    return RDxUnitSimple(definition, nullptr);
  }
  for (const RDxUnitPrefix& prefix : UnitPrefixes()) {
    for (const std::wstring_view spelling : {prefix.symbol, prefix.name}) {
      if (const RDxUnitDefinition* definition = FindDefinitionAfter(spelling, text)) {
        // The unit keeps pointers to both catalog rows, which must therefore outlive it.
        return RDxUnitSimple(definition, &prefix);
      }
    }
  }
  return std::nullopt;
}

std::wstring RDxUnitSimple::Name() const {
  return std::wstring(prefix_ ? prefix_->symbol : L"").append(definition_->symbol);
}

RDxBaseType RDxUnitSimple::BaseType() const {
  return definition_->type;
}

RDxUnitScale RDxUnitSimple::Scale() const {
  const RDxUnitScale prefix = prefix_ ? prefix_->scale : RDxUnitScale{};
  const RDxUnitScale scale = {definition_->scale.numerator * prefix.numerator,
                              definition_->scale.denominator * prefix.denominator};
  // Equal parts collapse to the default scale: 1/1000 with a prefix of 1000/1 gives 1000/1000,
  // which needs no arithmetic at all.
  return scale.numerator == scale.denominator ? RDxUnitScale{} : scale;
}

double RDxUnitSimple::Offset() const {
  return definition_->offset;
}

bool RDxUnitSimple::IsImperial() const {
  return definition_->family == RDxUnitFamily::kImperial;
}

bool RDxUnitSimple::IsHertz() const {
  return definition_->code == kHertzUnit;
}

bool RDxUnitSimple::IsSteradian() const {
  return definition_->code == kSteradianUnit;
}
