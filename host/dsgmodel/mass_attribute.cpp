#include "dsgmodel/mass_attribute.h"

RSE_DEFINE_OBJECT(RDxMassAttribute);

RDxMassSettings RDxMassAttribute::SettingsOf(const RDxObject& component) {
  const auto* attribute = KxFindAttribute<RDxMassAttribute>(&component);
  return attribute ? *attribute->settings_ : RDxMassSettings();
}

HRESULT RDxMassAttribute::SetSettings(RDxObject& component, const RDxMassSettings& settings) {
  return component.Transact(L"Mass Properties", [&] {
    KxEnsureAttribute<RDxMassAttribute>(component)->settings_.Set(settings);
  });
}
