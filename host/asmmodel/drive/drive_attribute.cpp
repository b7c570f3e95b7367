/*
 * Keeps drive settings as attributes on the objects they belong to: a drive attribute on a
 * relation, marked angular or not, and modeling settings on an assembly. Lookups walk those
 * attributes and cope with finding none. The driver at the end only ties a relation to its
 * assembly and carries the outcome of the last applied value.
 */
#include "apikit/early_return.h"
#include "asmmodel/drive/drives.h"
#include "objstore/database.h"

RSE_DEFINE_OBJECT(RDxDriveConstraintAttr);
RSE_DEFINE_OBJECT(RDxModelingSettingsAttr);

RDxDriveConstraintAttr::RDxDriveConstraintAttr(bool angular)
    : flags_(this, angular ? std::uint32_t{kAngular} : 0u) {}

void RDxDriveConstraintAttr::SetItem(Item item, double value) {
  items_.Edit([&](std::array<std::optional<double>, kItemCount>& items) { items[item] = value; });
}

// Passes over drives of the other kind, so a relation can hold an angular and a linear one side by
// side. Null means that this kind has not been made yet.
RDxDriveConstraintAttr* KxFindDriveAttribute(const RDxAssyConstraint& relation, bool angular) {
  for (auto* attribute = KxFindAttribute<RDxDriveConstraintAttr>(&relation); attribute;
       attribute = KxFindAttributeFrom<RDxDriveConstraintAttr>(attribute->next())) {
    if (attribute->HasFlag(RDxDriveConstraintAttr::kAngular) == angular)
      return attribute;
  }
  return nullptr;
}

// An assembly without the attribute yields default settings, so reading does not create one.
RDxModelingSettings RDxModelingSettingsAttr::SettingsOf(const RDxAssembly& assembly) {
  const auto* attribute = KxFindAttribute<RDxModelingSettingsAttr>(&assembly);
  return attribute ? *attribute->settings_ : RDxModelingSettings();
}

HRESULT RDxModelingSettingsAttr::SetSettings(RDxAssembly& assembly,
                                             const RDxModelingSettings& settings) {
  return assembly.Database()->Transact(L"Modeling Settings", [&] {
    KxEnsureAttribute<RDxModelingSettingsAttr>(assembly)->settings_.Set(settings);
  });
}

HRESULT RDxAssyDriver::Initialize(RDxAssembly& assembly, const RDxUnitManager&,
                                  RDxAssyConstraint& relation) {
  KX_REQUIRE(!relation.IsDeleted(), E_INVALIDARG);
  // Addresses are kept, not copies: both objects must outlive the driver's use of them.
  assembly_ = &assembly;
  relation_ = &relation;
  return S_OK;
}

void RDxAssyDriver::SetOutcome(bool collided, bool contactStop, double backOff) {
  collided_ = collided;
  contactStop_ = contactStop;
  backOff_ = backOff;
}
