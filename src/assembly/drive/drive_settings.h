#pragma once

#include "assembly/drive/drive_base.h"
#include "core/automation.h"
#include "core/serve.h"
#include "idl/assembly/drive_settings_serve.h"

// The drive of an assembly constraint's offset or angle.
class CKxDriveConstraintSettings final
    : public KxServe<DriveConstraintSettingsObject, CKxDriveBase,
                     KxAutomation<CKxDriveBase, DriveConstraintSettingsObject>> {
  using Served = KxServe<DriveConstraintSettingsObject, CKxDriveBase,
                         KxAutomation<CKxDriveBase, DriveConstraintSettingsObject>>;

 public:
  explicit CKxDriveConstraintSettings(KxNodeObject& constraint);

  LONG TypeCode() const override { return kDriveConstraintSettingsObject; }

  HRESULT get_Parent(AssemblyConstraint** result) override;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
  bool IsAngular() const override;
  HRESULT GetCurrentValue(double& value) const override;
};

// The drive of a joint's linear or angular position, or of a constraint's value: the drive type
// says which.
class CKxDriveSettings final : public KxServe<DriveSettingsObject, CKxDriveBase,
                                              KxAutomation<CKxDriveBase, DriveSettingsObject>> {
  using Served =
      KxServe<DriveSettingsObject, CKxDriveBase, KxAutomation<CKxDriveBase, DriveSettingsObject>>;

 public:
  explicit CKxDriveSettings(KxNodeObject& owner);

  LONG TypeCode() const override { return kDriveSettingsObject; }

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_DriveType(DriveTypeEnum* type) override;
  HRESULT put_DriveType(DriveTypeEnum type) override;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
  bool IsAngular() const override;
  HRESULT GetCurrentValue(double& value) const override;

 private:
  // Whether the relation can be driven so; 0 for none.
  static bool Supports(const RDxAssyConstraint& relation, LONG type);

  LONG driveType_ = 0;
};
