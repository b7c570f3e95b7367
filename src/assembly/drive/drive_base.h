#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "asmmodel/drive/drives.h"
#include "core/events/connection_point.h"
#include "core/events/connection_point_container.h"
#include "core/node_object.h"
#include "idl/assembly/drive_settings.h"

class IKxDriveService;

// The drive of one value of a constraint or joint: its settings, kept by the host on the
// relation, and the steps that move the value from the start towards the end. Both kinds of
// drive settings are this, each with its own `Policy`; the members that they share are served
// from here under their interfaces' names. Steps run in the caller's thread, and a step that
// makes two solids collide raises the sink's OnCollision.
class CKxDriveBase : public KxObject, public XConnectionPointContainerImpl {
 public:
  // Where the two kinds differ.
  struct Policy {
    LONG amountKind;  // The increment kinds: an amount, or a number of steps.
    LONG stepsKind;
    bool pauseMayBeZero;
    bool testsTexts;  // Texts are checked before the host is asked.
    DISPID onCollision;
  };

  CKxDriveBase(KxNodeObject& owner, const Policy& policy, REFIID sinkInterface);
  ~CKxDriveBase() override;

  HRESULT get_CollisionDetection(VARIANT_BOOL* value);
  HRESULT put_CollisionDetection(VARIANT_BOOL value);
  HRESULT get_ExclusiveSolveOption(VARIANT_BOOL* value);
  HRESULT put_ExclusiveSolveOption(VARIANT_BOOL value);
  HRESULT get_EndValue(BSTR* value);
  HRESULT put_EndValue(BSTR value);
  HRESULT get_RecordingSetting(LONG* value);
  HRESULT put_RecordingSetting(LONG value);
  HRESULT get_PauseDelay(double* seconds);
  HRESULT put_PauseDelay(double seconds);
  HRESULT get_Repetitions(LONG* count);
  HRESULT put_Repetitions(LONG count);
  HRESULT get_ReverseAtEnd(VARIANT_BOOL* value);
  HRESULT put_ReverseAtEnd(VARIANT_BOOL value);
  HRESULT get_StartValue(BSTR* value);
  HRESULT put_StartValue(BSTR value);
  HRESULT get_IsDriveDefined(VARIANT_BOOL* defined);
  HRESULT GetIncrement(DriveConstraintIncrementEnum* kind, BSTR* text);
  HRESULT GetIncrement(DriveIncrementEnum* kind, BSTR* text);
  HRESULT SetIncrement(DriveConstraintIncrementEnum kind, BSTR text) {
    return SetIncrementOf(kind, text);
  }
  HRESULT SetIncrement(DriveIncrementEnum kind, BSTR text) { return SetIncrementOf(kind, text); }
  HRESULT GoToStart() { return GoToItem(RDxDriveConstraintAttr::kStart); }
  HRESULT GoToEnd() { return GoToItem(RDxDriveConstraintAttr::kEnd); }
  // The argument means nothing.
  HRESULT PlayForward(VARIANT_BOOL) { return Play(true); }
  HRESULT PlayReverse(VARIANT_BOOL) { return Play(false); }
  HRESULT StepForward() { return Step(true); }
  HRESULT StepBackward() { return Step(false); }
  HRESULT StartRecording(BSTR file, BSTR text, LONG quality);
  HRESULT StartSizedRecording(BSTR file, LONG width, LONG height, LONG count, VARIANT_BOOL stretch);
  HRESULT StopRecording();

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

  KxNodeObject& Owner() const { return OwnerAs<KxNodeObject>(); }
  // Null once the constraint or joint is gone.
  RDxAssyConstraint* Relation() const { return Owner().NodeAs<RDxAssyConstraint>(); }

  // Whether the driven value is an angle.
  virtual bool IsAngular() const = 0;
  // The value that the drive stands at.
  virtual HRESULT GetCurrentValue(double& value) const = 0;

  // The settings, looked up afresh each time, since undo may take them away; with `create`,
  // made when there are none.
  HRESULT GetDriveAttribute(bool create, RDxDriveConstraintAttr*& attribute);

  // Ends a run; with `endRecording`, a running recording too.
  void StopDrive(bool endRecording);

 private:
  HRESULT GetDriveService(IKxDriveService*& service);
  HRESULT GetDriver(RDxAssyDriver*& driver);
  HRESULT GetItem(RDxDriveConstraintAttr::Item item, double& value);
  // The value, a length or an angle, as an expression in the document's units.
  HRESULT TextOf(double value, std::wstring& text);
  HRESULT GetFlag(std::uint32_t flag, VARIANT_BOOL* value);
  HRESULT GetWhole(RDxDriveConstraintAttr::Item item, LONG* value);
  HRESULT GetMeasureText(RDxDriveConstraintAttr::Item item, BSTR* text);
  HRESULT GetIncrementOf(LONG& kind, BSTR* text);
  HRESULT SetIncrementOf(LONG kind, BSTR text);
  HRESULT EditSettings(KxDriveSettingsEdit edit);
  // The two exclusive switches, and reverse at end.
  HRESULT SetSwitch(std::uint32_t flag, std::uint32_t mask, std::uint32_t excluded, bool on);
  HRESULT SetWhole(RDxDriveConstraintAttr::Item item, std::uint32_t mask, LONG value);
  HRESULT SetMeasure(std::uint32_t mask, std::wstring KxDriveSettingsEdit::*field, BSTR text,
                     std::wstring_view property);
  // Whether the text is an expression of the kind: 0 length, 1 angle, 2 a plain number.
  bool IsValidDriveText(BSTR text, int kind);

  HRESULT GoToItem(RDxDriveConstraintAttr::Item item);
  HRESULT Play(bool forward);
  HRESULT Step(bool forward);
  HRESULT RunDrive();
  // Whether the driven value stands at a start or an end: within the tolerance of it, or as
  // near as its text keeps.
  bool StandsAt(double value, double at);
  // An amount that a step adds, signed to head from the start to the end, whichever is greater.
  static double HeadingToEnd(double increment, double start, double end);
  HRESULT DriveStep(bool& done, bool continuous);
  HRESULT DriveToValue(double value, bool& stopped, int backOffs);
  HRESULT ApplyValueText(const std::wstring& text, bool& stopped, int backOffs);
  HRESULT RefreshView();
  HRESULT CaptureFrame();

  const Policy policy_;
  XConnectionPointImpl point_;
  std::unique_ptr<RDxAssyDriver> driver_;
  std::uint64_t recording_ = 0;
  bool sizedRecording_ = false;
  bool forward_ = true;
  LONG remainingRepetitions_ = 0;
};
