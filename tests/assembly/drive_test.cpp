// Drives of constraints and joints, as a client runs them: each step writes the driven value and
// moves the occurrence, a whole drive is one edit, and collisions reach every connected sink.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <thread>

#include "asmmodel/assembly_service.h"
#include "asmmodel/drive/drives.h"
#include "assembly/constraint_fixture.h"
#include "assembly/joint_test.h"
#include "idl/assembly/drive_events.h"
#include "idl/assembly/drive_settings.h"
#include "idl/parameters/parameter.h"
#include "paramcore/fragment.h"

namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::ElementsAreArray;

// A client's sink of either drive's events, which counts what it hears.
template <class Interface>
class CollisionSink final : public XUnknown, public Interface {
 public:
  KX_FORWARD_UNKNOWN;

  // Events arrive through Invoke with their DISPID already known, so the type information and name
  // lookups can be refused.
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                 UINT*) override {
    // Any event but a collision adds 100, so a count of 1 proves both that one collision was heard
    // and that nothing else was: a stray event beside it would give 101.
    heard += event == Interface::kOnCollision ? 1 : 100;
    return S_OK;
  }

  int heard = 0;

 private:
  // Advise asks the sink for the connection point's event interface, so it has to be offered here
  // or the connection is refused.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    return KxOffer<Interface>(this, iid, result) ? S_OK : E_NOINTERFACE;
  }
};

// Connects a new sink to the drive for as long as it lives.
template <class Interface>
class Listener {
 public:
  // Follows the usual COM path: the drive's container gives the connection point for this
  // interface, and Advise gives the cookie that the destructor needs to disconnect the same sink.
  explicit Listener(IUnknown* drive) {
    const CComQIPtr<IConnectionPointContainer> container(drive);
    EXPECT_OK(container->FindConnectionPoint(IidOf<Interface>(), &point_));
    EXPECT_OK(point_->Advise(sink_->Identity(), &cookie_));
  }
  ~Listener() { EXPECT_OK(point_->Unadvise(cookie_)); }

  int Heard() const { return sink_->heard; }

 private:
  // Held here as well as by the connection, so that Heard can read the count for as long as the
  // listener lives.
  const CComPtr<CollisionSink<Interface>> sink_ = KxNew<CollisionSink<Interface>>();
  CComPtr<IConnectionPoint> point_;
  DWORD cookie_ = 0;
};

// Ends the whole program, failing, unless it is let go within its patience: a drive that never
// returns would otherwise hang every test after it.
class Watchdog {
 public:
  // The thread starts in the initializer list and waits while the guarded code runs. `what` is
  // kept as a bare pointer, so it has to outlive the watchdog, as a string literal does.
  explicit Watchdog(const char* what, std::chrono::seconds patience = std::chrono::seconds(20))
      : thread_([this, what, patience] {
          std::unique_lock lock(mutex_);
          // The predicate makes the wait ignore spurious wake-ups, and return at once when done_
          // was set before the thread got here. False means that the patience ran out with done_
          // still unset.
          if (!letGo_.wait_for(lock, patience, [this] { return done_; })) {
            std::fprintf(stderr, "\n%s never returned\n", what);
            // _Exit runs no destructors or exit handlers and need not flush streams, so the
            // message and the test output are flushed first. An ordinary exit could get stuck on
            // the state of the call that hangs.
            std::fflush(nullptr);
            std::_Exit(EXIT_FAILURE);
          }
        }) {}
  ~Watchdog() {
    {
      // done_ changes under the mutex, so the change cannot fall between the thread's check of it
      // and its sleep, where the notification would be lost. The inner scope frees the mutex
      // before the notification, so the woken thread can take it.
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    letGo_.notify_one();
    // A std::thread destroyed while still joinable ends the program, and the thread uses the
    // members above until it returns.
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable letGo_;
  bool done_ = false;
  // Declared last because members are initialized in order: the thread uses the mutex, the
  // condition and the flag as soon as it starts.
  std::thread thread_;
};

IKxDriveService& DrivesOf(const TestDocument& assembly) {
  return assembly.Service(&_IKxTarvelonDocumentSupport::GetAssemblyService).Drives();
}

// The cast's result is dereferenced unchecked, so the document has to be an assembly.
RDxAssembly& AssemblyOf(const TestDocument& assembly) {
  return *KxMetaCast<RDxAssembly>(assembly.Fragment().GetContainer());
}

// The mate of A's right face and B's left, 2.5 apart, so that B stands at 4.5 + the offset - 2.5.
class DriveTest : public ConstraintFixture {
 protected:
  // Its drive from `start` to `end` by `increment`, each in centimetres, without a pause.
  CComPtr<DriveSettingsObject> Drive(const wchar_t* start, const wchar_t* end,
                                     const wchar_t* increment, LONG repetitions = 1) const {
    // The settings belong to the mate, not to the object returned: a second call overwrites what
    // the first wrote, and drive objects fetched earlier see the new values.
    const auto drive = Get(mate_, &MateConstraint::get_DriveSettings);
    EXPECT_OK(drive->put_StartValue(CComBSTR(start)));
    EXPECT_OK(drive->put_EndValue(CComBSTR(end)));
    EXPECT_OK(drive->SetIncrement(kAmountOfValueDriveIncrement, CComBSTR(increment)));
    EXPECT_OK(drive->put_Repetitions(repetitions));
    EXPECT_OK(drive->put_PauseDelay(0));
    return drive;
  }

  double Offset() const {
    return Get(Get(mate_, &MateConstraint::get_Offset), &Parameter::get_NominalValue);
  }

  // What a recording under that name holds.
  std::vector<double> Frames(const wchar_t* file) const {
    // An unknown name gives a null pointer, turned into an empty list here, so a test that touches
    // the first frame has to check for emptiness before it does.
    const std::vector<double>* frames = DrivesOf(assembly_).AssemblyUI().FramesOf(file);
    return frames ? *frames : std::vector<double>();
  }

  void SetContact(double at, double backOff) const {
    // Starts from default settings, so a call carries nothing over from the one before except what
    // it is given again.
    RDxModelingSettings settings;
    settings.interactiveContact = true;
    settings.contactAt = at;
    settings.backOffDistance = backOff;
    ASSERT_OK(RDxModelingSettingsAttr::SetSettings(AssemblyOf(assembly_), settings));
  }

  // Made anew for each test, after the base fixture has set up its cubes. The 2.5 is where the
  // offset stands until a drive moves it, so a drive stepped without GoToStart begins there.
  const CComPtr<MateConstraint> mate_ = AddMate(2.5);
};

TEST_F(DriveTest, AMatesDriveStepsItsOffsetAndUndoTakesBackTheWholeRun) {
  // Nothing has been written yet, so the drive counts as undefined and its start value reads as an
  // empty text.
  const auto drive = Get(mate_, &MateConstraint::get_DriveSettings);
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_DriveType), kConstraintOffsetDrive);
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_Type), kDriveSettingsObject);
  EXPECT_FALSE(Get(drive, &DriveSettingsObject::get_IsDriveDefined));
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_StartValue), L"");
  EXPECT_TRUE(IsSameObject(Get(drive, &DriveSettingsObject::get_Parent), mate_));

  Drive(L"0 cm", L"10 cm", L"3 cm");
  EXPECT_TRUE(Get(drive, &DriveSettingsObject::get_IsDriveDefined));
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_EndValue), L"10 cm");
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_Repetitions), 1);
  DriveIncrementEnum kind{};
  CComBSTR increment;
  ASSERT_OK(drive->GetIncrement(&kind, &increment));
  EXPECT_EQ(kind, kAmountOfValueDriveIncrement);
  EXPECT_EQ(std::wstring(increment), L"3 cm");

  // B's x is the offset plus 2: an offset of 0 puts it at 2, one step of 3 at 5, and the end at
  // 12.
  ASSERT_OK(drive->GoToStart());
  EXPECT_DOUBLE_EQ(Offset(), 0);
  EXPECT_THAT(OriginOf(b_), IsPoint(2, 0, 0));
  ASSERT_OK(drive->StepForward());
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0));

  // The recording opens with the value it finds, 3, left by the step above. The run then adds 6
  // and 9, and its last step is cut short at the end, 10, instead of going on to 12.
  ASSERT_OK(drive->StartRecording(CComBSTR(L"run"), CComBSTR(L""), 50));
  ASSERT_OK(drive->PlayForward(VARIANT_FALSE));
  ASSERT_OK(drive->StopRecording());
  EXPECT_THAT(Frames(L"run"), ElementsAre(3, 6, 9, 10));
  EXPECT_DOUBLE_EQ(Offset(), 10);
  EXPECT_THAT(OriginOf(b_), IsPoint(12, 0, 0));

  // One Undo takes back all three steps of the run but not the StepForward before it, so the
  // offset returns to 3 and not to 0.
  ASSERT_OK(assembly_->Undo());
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0));
  EXPECT_DOUBLE_EQ(Offset(), 3);
}

TEST_F(DriveTest, ARecordingEndsWithTheDriveThatMadeIt) {
  CComPtr<DriveSettingsObject> drive = Drive(L"0 cm", L"10 cm", L"5 cm");
  ASSERT_OK(drive->StartRecording(CComBSTR(L"left"), CComBSTR(L""), 50));
  // Without GoToStart the step leaves from the mate's own 2.5, hence the frames 2.5 and 2.5 + 5 =
  // 7.5.
  ASSERT_OK(drive->StepForward());
  EXPECT_TRUE(DrivesOf(assembly_).AssemblyUI().IsRecording(L"left"));
  // Drops the test's only reference to the drive without StopRecording. The recording has to end
  // by itself, and its frames stay readable by name.
  drive = nullptr;
  EXPECT_FALSE(DrivesOf(assembly_).AssemblyUI().IsRecording(L"left"));
  EXPECT_THAT(Frames(L"left"), ElementsAre(2.5, 7.5));
}

struct DriveRun {
  const wchar_t* start;
  const wchar_t* end;
  const wchar_t* increment;
  bool reverseAtEnd;
  LONG repetitions;
  // The values that the run itself writes, without the frame taken when the recording starts.
  std::vector<double> applied;
};

TEST_F(DriveTest, ARunJumpsBackOrTurnsAtEachEndUntilItsRepetitionsAreUsed) {
  // With two repetitions, the first run climbs to 10, jumps to 0 and climbs again. The second
  // turns at the end, so its second repetition is the way back: 7, 4, 1, then 0 instead of -2. The
  // third starts above its end, so the same positive increment is taken away.
  const DriveRun runs[] = {
      {L"0 cm", L"10 cm", L"3 cm", false, 2, {3, 6, 9, 10, 0, 3, 6, 9, 10}},
      {L"0 cm", L"10 cm", L"3 cm", true, 2, {3, 6, 9, 10, 7, 4, 1, 0}},
      {L"10 cm", L"0 cm", L"3 cm", false, 1, {7, 4, 1, 0}},
  };
  for (const DriveRun& run : runs) {
    const auto drive = Drive(run.start, run.end, run.increment, run.repetitions);
    // Written for each run, false included, because the runs share the mate's settings and the
    // value of the run before would stay in force.
    ASSERT_OK(drive->put_ReverseAtEnd(run.reverseAtEnd ? VARIANT_TRUE : VARIANT_FALSE));
    ASSERT_OK(drive->GoToStart());
    // The start text doubles as the recording's name, so the first two runs both use "0 cm", and
    // the second recording has to replace the frames of the first, not add to them.
    ASSERT_OK(drive->StartRecording(CComBSTR(run.start), CComBSTR(L""), 0));
    ASSERT_OK(drive->PlayForward(VARIANT_TRUE));
    ASSERT_OK(drive->StopRecording());
    std::vector<double> frames = Frames(run.start);
    ASSERT_FALSE(frames.empty());
    frames.erase(frames.begin());  // Where it stood when the recording started.
    EXPECT_THAT(frames, ElementsAreArray(run.applied)) << run.start << run.reverseAtEnd;
  }
}

// An amount of none or below would never reach the end, so it is refused where it is given; an
// amount steps towards the end from either side of the start.
TEST_F(DriveTest, AnIncrementThatWouldNeverReachTheEndIsRefused) {
  const auto drive = Drive(L"0 cm", L"10 cm", L"5 cm");
  for (const wchar_t* increment : {L"0 cm", L"-3 cm"}) {
    EXPECT_HR(drive->SetIncrement(kAmountOfValueDriveIncrement, CComBSTR(increment)), E_INVALIDARG);
    EXPECT_EQ(ErrorInfoDescription(),
              L"DriveSettingsObject.SetIncrement failed: increment is not above zero");
  }
  // The refusals above leave a working drive behind, which still runs to its end.
  ASSERT_OK(drive->GoToStart());
  EXPECT_DOUBLE_EQ(Offset(), 0);
  ASSERT_OK(drive->PlayForward(VARIANT_FALSE));
  EXPECT_DOUBLE_EQ(Offset(), 10);

  // The increment stays positive; the direction comes from the start lying above the end, so the
  // values go 10, 5, 0.
  const auto downwards = Drive(L"10 cm", L"0 cm", L"5 cm");
  ASSERT_OK(downwards->GoToStart());
  EXPECT_DOUBLE_EQ(Offset(), 10);
  ASSERT_OK(downwards->StepForward());
  EXPECT_DOUBLE_EQ(Offset(), 5);
  ASSERT_OK(downwards->PlayForward(VARIANT_FALSE));
  EXPECT_DOUBLE_EQ(Offset(), 0);
}

TEST_F(DriveTest, ARunThatTheDrivenValueCannotFollowFailsAndMovesNothing) {
  // At 1e9 cm a double holds no step of 1e-8 cm, so the offset loses it; the way back from the
  // end, after the jump there, is lost too.
  const double start = 1e9;
  // Around 1e9 neighbouring doubles are 2^-23 apart, about 1.2e-7. Adding 1e-8 is less than half
  // of that, so it rounds back to the value it started from.
  const auto drive = Drive(L"1000000000 cm", L"1000000000.001 cm", L"0.00000001 cm");
  ASSERT_OK(drive->GoToStart());
  ASSERT_DOUBLE_EQ(Offset(), start);
  {
    // Covers just the two runs that would loop forever if a lost step were tried again; the
    // closing brace lets it go before the rest of the test.
    const Watchdog watchdog("A drive that its value cannot follow");
    EXPECT_HR(drive->PlayForward(VARIANT_FALSE), E_FAIL);
    EXPECT_EQ(ErrorInfoDescription(),
              L"DriveSettingsObject.PlayForward failed: a step of the "
              L"increment does not bring the value nearer to the end");
    EXPECT_DOUBLE_EQ(Offset(), start);
    // The reverse run jumps to the end before its first step fails, so finding the offset at the
    // start afterwards shows that the jump was taken back too.
    EXPECT_HR(drive->PlayReverse(VARIANT_FALSE), E_FAIL);
    EXPECT_DOUBLE_EQ(Offset(), start);
  }
  EXPECT_THAT(OriginOf(b_), IsPoint(start + 2, 0, 0));

  // A step that the offset keeps still runs to the end.
  ASSERT_OK(drive->SetIncrement(kAmountOfValueDriveIncrement, CComBSTR(L"0.0004 cm")));
  // A step of 0.0004 spans thousands of neighbouring doubles, so it survives the rounding. The
  // third step is cut short from 0.0012 to the end at 0.001. DoubleEq allows four units in the
  // last place, about 4.8e-7 here, too little to mistake one frame for another.
  ASSERT_OK(drive->StartRecording(CComBSTR(L"far"), CComBSTR(L""), 0));
  ASSERT_OK(drive->PlayForward(VARIANT_FALSE));
  ASSERT_OK(drive->StopRecording());
  EXPECT_THAT(Frames(L"far"), ElementsAre(DoubleEq(start), DoubleEq(start + 0.0004),
                                          DoubleEq(start + 0.0008), DoubleEq(start + 0.001)));
  EXPECT_DOUBLE_EQ(Offset(), start + 0.001);
}

TEST_F(DriveTest, TheTwoDrivesOfAConstraintShareItsSettingsAndDifferInTheirRules) {
  const auto settings = Get(mate_, &MateConstraint::get_DriveConstraintSettings);
  const auto drive = Get(mate_, &MateConstraint::get_DriveSettings);
  EXPECT_EQ(Get(settings, &DriveConstraintSettingsObject::get_Type),
            kDriveConstraintSettingsObject);
  EXPECT_TRUE(IsSameObject(Get(settings, &DriveConstraintSettingsObject::get_Parent), mate_));
  EXPECT_EQ(Get(settings, &DriveConstraintSettingsObject::get_Repetitions), 0);

  // The rules differ on zero: the constraint's settings want a pause above it, while the drive
  // takes zero and refuses only what lies below.
  EXPECT_HR(settings->put_PauseDelay(0), E_INVALIDARG);
  EXPECT_OK(settings->put_PauseDelay(0.001));
  EXPECT_OK(drive->put_PauseDelay(0));
  EXPECT_HR(drive->put_PauseDelay(-1), E_INVALIDARG);
  // A pause is written whole, to the most that a timer of milliseconds waits, and one beyond it
  // is refused for its size.
  ASSERT_OK(drive->put_PauseDelay(2147483.5));
  // Read through the other object, which shows that both keep one value. As seconds it makes
  // 2147483500 milliseconds, just under the signed 32-bit limit of 2147483647.
  EXPECT_EQ(Get(settings, &DriveConstraintSettingsObject::get_PauseDelay), 2147483.5);
  EXPECT_HR(drive->put_PauseDelay(1e300), E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"PauseDelay is out of its range");
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_PauseDelay), 2147483.5);
  ASSERT_OK(settings->put_Repetitions(3));
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_Repetitions), 3);

  // Exclusive solving and collision detection shut each other out, even when one is set through
  // the drive and the other through the constraint's settings.
  ASSERT_OK(drive->put_ExclusiveSolveOption(VARIANT_TRUE));
  EXPECT_HR(settings->put_CollisionDetection(VARIANT_TRUE), E_FAIL);
  EXPECT_FALSE(Get(drive, &DriveSettingsObject::get_CollisionDetection));

  // A drive of this kind checks a text before the host sees it; the other leaves that to the host.
  EXPECT_HR(drive->put_StartValue(CComBSTR(L"3 deg")), E_INVALIDARG);
  EXPECT_HR(settings->put_StartValue(CComBSTR(L"3 deg")), E_INVALIDARG);
  EXPECT_HR(drive->put_StartValue(nullptr), E_INVALIDARG);

  ASSERT_OK(settings->put_StartValue(CComBSTR(L"0 cm")));
  ASSERT_OK(settings->put_EndValue(CComBSTR(L"10 cm")));
  ASSERT_OK(settings->SetIncrement(kNumberOfStepsIncrement, CComBSTR(L"4")));
  DriveConstraintIncrementEnum kind{};
  CComBSTR steps;
  ASSERT_OK(settings->GetIncrement(&kind, &steps));
  EXPECT_EQ(kind, kNumberOfStepsIncrement);
  EXPECT_EQ(std::wstring(steps), L"4");
  // The count of steps is what is kept, not the amount it gave at the time. Moving the end from 10
  // to 20 makes each of the four steps 20 / 4 = 5, where it would have been 2.5.
  ASSERT_OK(settings->put_EndValue(CComBSTR(L"20 cm")));
  ASSERT_OK(settings->GoToStart());
  ASSERT_OK(settings->StepForward());
  EXPECT_DOUBLE_EQ(Offset(), 5);
  // More steps than 32 bits count.
  ASSERT_OK(settings->put_EndValue(CComBSTR(L"100 cm")));
  // 3000000000 lies above 2147483647, so a signed 32-bit count could not give it back.
  ASSERT_OK(settings->SetIncrement(kNumberOfStepsIncrement, CComBSTR(L"3000000000")));
  CComBSTR many;
  ASSERT_OK(settings->GetIncrement(&kind, &many));
  EXPECT_EQ(std::wstring(many), L"3000000000");

  // Each refused call below has one argument out of range, so the reason it leaves can name that
  // argument alone.
  EXPECT_HR(settings->StartRecording(CComBSTR(L"take"), CComBSTR(L""), 101), E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"quality is out of its range (0 to 100)");
  EXPECT_HR(settings->StartSizedRecording(CComBSTR(L"take"), 0, 10, 1, VARIANT_FALSE),
            E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"width is out of its range (above 0)");
  EXPECT_HR(settings->StartSizedRecording(CComBSTR(L"take"), 10, 10, -1, VARIANT_FALSE),
            E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"count is out of its range (above 0)");
  // This object does have connection points, but none for DriveSettingsSink, which the listeners
  // of the other drive use.
  const CComQIPtr<IConnectionPointContainer> container(settings);
  CComPtr<IConnectionPoint> point;
  EXPECT_HR(container->FindConnectionPoint(IidOf<DriveSettingsSink>(), &point),
            CONNECT_E_NOCONNECTION);
}

TEST_F(DriveTest, AnAnglesDriveStepsInAngles) {
  const auto angle =
      Get(constraints_, &AssemblyConstraints::AddAngle3, FaceOf(a_, kTop), FaceOf(b_, kTop),
          CComVariant(0.0), kUndirectedAngleSolution, CComVariant(), CComVariant(), CComVariant());
  EXPECT_EQ(
      Get(Get(angle, &AngleConstraint::get_DriveSettings), &DriveSettingsObject::get_DriveType),
      kConstraintAngleDrive);
  const auto settings = Get(angle, &AngleConstraint::get_DriveConstraintSettings);
  // A length is refused because the driven value is an angle.
  EXPECT_HR(settings->put_StartValue(CComBSTR(L"1 cm")), E_INVALIDARG);
  ASSERT_OK(settings->put_StartValue(CComBSTR(L"0 deg")));
  ASSERT_OK(settings->put_EndValue(CComBSTR(L"90 deg")));
  ASSERT_OK(settings->SetIncrement(kAmountOfValueIncrement, CComBSTR(L"30 deg")));
  // No GoToStart is needed: the constraint was made at 0, which is also the start. The parameter
  // reads in radians, so 30 degrees is pi / 6, while GetIncrement gives back the text as written.
  ASSERT_OK(settings->StepForward());
  EXPECT_NEAR(Get(Get(angle, &AngleConstraint::get_Angle), &Parameter::get_NominalValue),
              std::numbers::pi / 6, 1e-12);
  DriveConstraintIncrementEnum kind{};
  CComBSTR increment;
  ASSERT_OK(settings->GetIncrement(&kind, &increment));
  EXPECT_EQ(std::wstring(increment), L"30 deg");
}

TEST_F(DriveTest, SettingsThatUndoTookAwayLeaveDefaultsAndADriveThatFails) {
  const auto drive = Get(mate_, &MateConstraint::get_DriveSettings);
  // The first write creates the mate's drive settings, so undoing it removes them whole, while the
  // test still holds the object that speaks for them.
  ASSERT_OK(drive->put_Repetitions(4));
  ASSERT_OK(assembly_->Undo());

  EXPECT_FALSE(Get(drive, &DriveSettingsObject::get_IsDriveDefined));
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_Repetitions), 0);
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_PauseDelay), 0);
  // Plain properties fall back to defaults, but what needs a defined drive, stepping, jumping or
  // reading the increment, fails.
  EXPECT_HR(drive->StepForward(), E_FAIL);
  EXPECT_HR(drive->GoToEnd(), E_FAIL);
  DriveIncrementEnum kind{};
  CComBSTR increment;
  EXPECT_HR(drive->GetIncrement(&kind, &increment), E_FAIL);
}

TEST_F(DriveTest, AContactStopBacksOffOnceAndTellsTheSinksButNeverWithoutEnd) {
  // The driver takes the assembly's contact setting when it is made, at the first value.
  SetContact(5.5, 1);
  const auto drive = Drive(L"0 cm", L"10 cm", L"3 cm");
  ASSERT_OK(drive->put_CollisionDetection(VARIANT_TRUE));
  ASSERT_OK(drive->GoToStart());
  // Connected after GoToStart, so that only what the run raises is counted.
  const Listener<DriveSettingsSink> listener(drive);

  // The offset goes to 3 and then 6, past the contact at 5.5. Backing off by 1 leaves it at 5,
  // clear of contact, and the one stop is told once.
  ASSERT_OK(drive->PlayForward(VARIANT_FALSE));
  EXPECT_EQ(listener.Heard(), 1);
  EXPECT_DOUBLE_EQ(Offset(), 5);

  // A back-off that goes nowhere meets contact again, at every depth.
  ASSERT_OK(drive->GoToStart());
  SetContact(5.5, 0);
  // With a back-off of 0 the offset stays in contact at 6, so the run gives up. The offset returns
  // to 0, and the count stays at the 1 heard from the run before.
  EXPECT_HR(drive->PlayForward(VARIANT_FALSE), E_FAIL);
  EXPECT_EQ(listener.Heard(), 1);
  EXPECT_DOUBLE_EQ(Offset(), 0);
}

TEST_F(DriveTest, AStepThatMeetsSolidsTheHostCannotJudgeFailsAndTheRunMovesNothing) {
  // A round post, 2 cm across, stands grounded where B's drive would take it.
  const TestDocument post = NewPart();
  const Late document(post.Script());
  const Late sketch = document(L"Sketches")(L"Add", document(L"WorkPlanes")(L"Item", L"XY Plane"));
  ASSERT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", Late(host_)(L"Point2d", 1.0, 1.0), 1.0)
                .Result());
  ASSERT_OK(document(L"PartFeatures")(L"ExtrudeFeatures")(L"AddByDistance",
                                                          sketch(L"Profiles")(L"AddRegionProfile"),
                                                          L"2 cm", LONG{0x5201}, LONG{0x5005})
                .Result());
  // The circle spans 0 to 2 along x in the part, so here it spans 9 to 11. B's origin would travel
  // from 2 to 12, right across it. Grounding keeps the post there while the assembly solves.
  const CComPtr<ComponentOccurrence> placed = assembly_.Place(post, 9, 0, 0);
  ASSERT_OK(placed->put_Grounded(VARIANT_TRUE));

  const auto drive = Drive(L"0 cm", L"10 cm", L"2 cm");
  ASSERT_OK(drive->put_CollisionDetection(VARIANT_TRUE));
  ASSERT_OK(drive->GoToStart());
  // The code differs from the E_FAIL of a run that cannot advance, so a caller can tell the two
  // apart. The steps made before the failure are taken back, which returns B to x = 2.
  EXPECT_HR(drive->PlayForward(VARIANT_FALSE), E_NOTIMPL);
  EXPECT_DOUBLE_EQ(Offset(), 0);
  EXPECT_THAT(OriginOf(b_), IsPoint(2, 0, 0));
}

// A fresh pair of cubes, A grounded, with a cylindrical joint of A's top and B's bottom.
class JointDriveTest : public JointTest {
 protected:
  JointDriveTest() {
    // With A fixed, driving the joint can move only B, which the positions checked below rely on.
    EXPECT_OK(a_->put_Grounded(VARIANT_TRUE));
    const Late definition = Joints()(L"CreateAssemblyJointDefinition", kCylindricalJointType,
                                     Centre(a_, kTop), Centre(b_, kBottom));
    EXPECT_OK(definition.Put(L"LinearPosition", 2.0));
    joint_ = Joints()(L"Add", definition).As<AssemblyJoint>();
  }

  // Goes through the joint's definition on each call, so it reads the position as it stands after
  // the last drive.
  double Position() const {
    return Late(joint_)(L"Definition")(L"LinearPosition")(L"Value").Number();
  }

  CComPtr<AssemblyJoint> joint_;
};

TEST_F(JointDriveTest, AJointsDriveStopsWhereItsOccurrenceRunsIntoAnotherAndEverySinkHearsIt) {
  const auto drive = Get(joint_, &AssemblyJoint::get_DriveSettings);
  // A cylindrical joint both turns and slides. Its drive starts on the angle, and put_DriveType
  // switches the same object to the slide; a constraint's kind of drive is refused.
  EXPECT_EQ(Get(drive, &DriveSettingsObject::get_DriveType), kJointAngularPositionDrive);
  EXPECT_HR(drive->put_DriveType(kConstraintOffsetDrive), E_FAIL);
  ASSERT_OK(drive->put_DriveType(kJointLinearPositionDrive));
  EXPECT_TRUE(IsSameObject(Get(drive, &DriveSettingsObject::get_Parent), joint_));

  ASSERT_OK(drive->put_StartValue(CComBSTR(L"2 cm")));
  ASSERT_OK(drive->put_EndValue(CComBSTR(L"-1 cm")));
  // Four steps from 2 to -1 are 0.75 each: 1.25, 0.5, -0.25 and -1.
  ASSERT_OK(drive->SetIncrement(kNumberOfStepsDriveIncrement, CComBSTR(L"4")));
  ASSERT_OK(drive->put_Repetitions(1));
  ASSERT_OK(drive->put_PauseDelay(0));
  ASSERT_OK(drive->put_CollisionDetection(VARIANT_TRUE));
  DriveIncrementEnum kind{};
  CComBSTR steps;
  ASSERT_OK(drive->GetIncrement(&kind, &steps));
  EXPECT_EQ(kind, kNumberOfStepsDriveIncrement);
  EXPECT_EQ(std::wstring(steps), L"4");

  // Each listener connects a sink of its own to the same drive, so an event that reached just one
  // of them would leave the other at 0.
  const Listener<DriveSettingsSink> first(drive);
  const Listener<DriveSettingsSink> second(drive);
  ASSERT_OK(drive->StartRecording(CComBSTR(L"slide"), CComBSTR(L""), 10));
  // At position 0 B's bottom lies on A's top, so -0.25 is the first step where the cubes overlap.
  // The run stops there, with B at z = 2 - 0.25 = 1.75, and never reaches -1. No back-off was set,
  // so the colliding position is also the last frame.
  ASSERT_OK(drive->PlayForward(VARIANT_FALSE));
  EXPECT_EQ(first.Heard(), 1);
  EXPECT_EQ(second.Heard(), 1);
  EXPECT_NEAR(Position(), -0.25, 1e-12);
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 1.75));
  const std::vector<double>* frames = DrivesOf(assembly_).AssemblyUI().FramesOf(L"slide");
  ASSERT_TRUE(frames);
  EXPECT_THAT(*frames, ElementsAre(2, 1.25, 0.5, -0.25));

  // The angular drive of the same joint keeps settings of its own.
  ASSERT_OK(drive->put_DriveType(kJointAngularPositionDrive));
  EXPECT_FALSE(Get(drive, &DriveSettingsObject::get_IsDriveDefined));
}

}  // namespace
