#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "asmmodel/constraints.h"
#include "dsgmodel/assembly.h"
#include "paramcore/attribute.h"
#include "platform/com.h"

class RDxAssembly;
class RDxUnitManager;

// The drive of one value of a relation: a constraint's offset or angle, or a joint's position.
// A joint that can be driven both ways keeps one of each, told apart by the angular flag.
class KX_HOST_API RDxDriveConstraintAttr : public RDxAttribute {
  RSE_OBJECT(RDxDriveConstraintAttr, RDxAttribute);

 public:
  enum Flag : std::uint32_t {
    kAngular = 32,
    kReverseAtEnd = 64,
    kStepCount = 128,
    kExclusiveSolve = 256,
    kCollisionDetection = 512,
  };
  // Its values, in database units: lengths or angles, and plain numbers from repetitions on.
  enum Item : int { kStart, kEnd, kIncrement, kRepetitions, kRecordingSetting, kPause };
  static constexpr int kItemCount = 6;

  explicit RDxDriveConstraintAttr(bool angular);

  bool HasFlag(std::uint32_t flag) const { return (*flags_ & flag) != 0; }
  std::uint32_t GetFlags() const { return *flags_; }
  void SetFlags(std::uint32_t flags) { flags_.Set(flags); }

  // Nothing for an item that it lacks.
  std::optional<double> GetItem(Item item) const { return (*items_)[item]; }
  void SetItem(Item item, double value);
  // The number of steps from start to end, while the increment was given so.
  double GetStepCount() const { return *stepCount_; }
  void SetStepCount(double count) { stepCount_.Set(count); }

 private:
  RSeField<std::uint32_t> flags_;
  RSeField<std::array<std::optional<double>, kItemCount>> items_{this};
  RSeField<double> stepCount_{this};
};

// The attribute of the relation whose angular flag is `angular`; null when it has none.
KX_HOST_API RDxDriveConstraintAttr* KxFindDriveAttribute(const RDxAssyConstraint& relation,
                                                         bool angular);

// How an assembly treats the contact of its solids while it is driven.
struct RDxModelingSettings {
  bool interactiveContact = false;
  int contactSurfaceComplexity = 0;
  // Where contact stops a drive: each value applied at or beyond it, when contact is on. The host
  // finds no contact of its own; a fixture sets one.
  std::optional<double> contactAt = std::nullopt;
  double backOffDistance = 0;
};

// Holds an assembly's modelling settings, once they differ from the usual ones.
class KX_HOST_API RDxModelingSettingsAttr : public RDxAttribute {
  RSE_OBJECT(RDxModelingSettingsAttr, RDxAttribute);

 public:
  static RDxModelingSettings SettingsOf(const RDxAssembly& assembly);
  // One transaction.
  static HRESULT SetSettings(RDxAssembly& assembly, const RDxModelingSettings& settings);

 private:
  RSeField<RDxModelingSettings> settings_{this};
};

// What drives one relation, and what its last step found. The client that drives owns it.
class KX_HOST_API RDxAssyDriver {
 public:
  void SetInterativeContact(bool on) { interactiveContact_ = on; }
  void SetContactSurfaceComplexity(int complexity) { complexity_ = complexity; }
  bool HasInteractiveContact() const { return interactiveContact_; }
  // Which value of a joint it drives: its angular position, or else its linear one.
  void SetAngular(bool angular) { angular_ = angular; }
  bool IsAngular() const { return angular_; }

  HRESULT Initialize(RDxAssembly& assembly, const RDxUnitManager& units,
                     RDxAssyConstraint& relation);
  RDxAssyConstraint* GetRelation() const { return relation_; }
  RDxAssembly* GetAssembly() const { return assembly_; }

  // What the last applied value found: two solids whose interiors overlap, or contact.
  bool DidCollide() const { return collided_; }
  bool IsContactStop() const { return contactStop_; }
  double GetBackOffDistance() const { return backOff_; }
  void SetOutcome(bool collided, bool contactStop, double backOff);

 private:
  RSeRef<RDxAssembly> assembly_;
  RSeRef<RDxAssyConstraint> relation_;
  bool interactiveContact_ = false;
  bool angular_ = false;
  int complexity_ = 0;
  bool collided_ = false;
  bool contactStop_ = false;
  double backOff_ = 0;
};

// The texts of one edit of drive settings; `mask` names what changes (0x100 start, 0x200 end,
// 0x400 increment, 0x800 repetitions, 0x1000 recording setting, 0x2000 pause, and 1, 2, 4, 8 the
// flags reverse at end, step count, exclusive solve and collision detection), `flags` the new
// values of those flags.
struct KxDriveSettingsEdit {
  std::wstring start;
  std::wstring end;
  std::wstring increment;
  std::wstring repetitions;
  std::wstring recordingSetting;
  std::wstring pause;
  std::uint32_t flags = 0;
  std::uint32_t mask = 0;
  bool angular = false;
};

// The part of the user interface that refreshes the view and records drives. A recording keeps
// its frames, each the value at which the drive stood, under its file's name; it writes no file.
class IKxAssemblyUI {
 public:
  virtual ~IKxAssemblyUI() = default;

  virtual HRESULT StartRecording(const std::wstring& file, LONG setting, const std::wstring& text,
                                 LONG quality, std::uint64_t& handle) = 0;
  virtual HRESULT StartSizedRecording(const std::wstring& file, LONG setting, LONG width,
                                      LONG height, LONG count, bool stretch,
                                      std::uint64_t& handle) = 0;
  // `sized` tells the kinds of recording apart.
  virtual HRESULT AddFrame(bool sized, std::uint64_t handle, double value) = 0;
  virtual HRESULT EndRecording(bool sized, std::uint64_t handle) = 0;
  virtual HRESULT RefreshView() = 0;

  virtual int RefreshCount() const = 0;
  // Whether a recording under the file's name runs.
  virtual bool IsRecording(const std::wstring& file) const = 0;
  // The frames kept under the file's name; null for none.
  virtual const std::vector<double>* FramesOf(const std::wstring& file) const = 0;
};

// The edits and questions of driving relations.
class IKxDriveService {
 public:
  virtual ~IKxDriveService() = default;

  // E_FAIL when it has one of that kind already.
  virtual HRESULT CreateDriveAttribute(RDxAssyConstraint& relation, bool angular) = 0;
  // Makes the attribute when it has none. Texts are expressions in the document's units.
  virtual HRESULT EditDriveSettings(RDxAssyConstraint& relation,
                                    const KxDriveSettingsEdit& edit) = 0;
  // Writes the value into the driven parameter, and moves as an edit of the relation does, in
  // one transaction; then, with collision detection, tests each occurrence that moved against
  // every other. E_NOTIMPL for a pair of solids that the host cannot judge.
  virtual HRESULT ApplyDriveValue(RDxAssyConstraint& relation, RDxAssyDriver& driver,
                                  const std::wstring& text, bool exclusiveSolve,
                                  bool collisionDetection) = 0;
  virtual HRESULT GetDriveAssembly(RDxAssembly*& assembly) = 0;
  virtual HRESULT GetModelingSettings(const RDxAssembly& assembly,
                                      RDxModelingSettings& settings) = 0;
  virtual IKxAssemblyUI& AssemblyUI() = 0;
};
