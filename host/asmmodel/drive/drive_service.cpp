/*
 * Stores how the value of a relation should run, sets it to one value per call and reports what
 * came of it. CreateDriveAttribute or EditDriveSettings has to make the drive attribute first,
 * since ApplyDriveValue fails without one, and the driver passed in must have been initialized
 * with the same relation. Applying writes the parameter, moves the occurrences, updates the
 * database, may look for collisions and leaves the result in the driver. Recordings and their
 * frames are kept apart from this, in memory, by the user interface object that the service owns.
 */
#include "asmmodel/drive/drive_service.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "asmmodel/drive/collisions.h"
#include "asmmodel/joints.h"
#include "asmmodel/relations/constraint_relation.h"
#include "paramcore/expressions/expression.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/measure_text.h"
#include "paramcore/parameters/param_util.h"

namespace {

using Item = RDxDriveConstraintAttr::Item;

// The masks of an edit and the flags of the attribute that they name.
struct FlagMask {
  // The same bit is read twice: in the mask of the edit it says that the flag is to change, in the
  // flags of the edit to what.
  std::uint32_t mask;
  std::uint32_t flag;
};

constexpr FlagMask kFlagMasks[] = {
    {1, RDxDriveConstraintAttr::kReverseAtEnd},
    {2, RDxDriveConstraintAttr::kStepCount},
    {4, RDxDriveConstraintAttr::kExclusiveSolve},
    {8, RDxDriveConstraintAttr::kCollisionDetection},
};

struct ItemMask {
  std::uint32_t mask;
  Item item;
  // Points to the text of the edit that holds the item, so one loop can read, check and store
  // every row.
  const std::wstring KxDriveSettingsEdit::*text;
  const wchar_t* name;  // What the members that set it call it.
};

// These bits lie above those of kFlagMasks, because both tables read the same mask.
constexpr ItemMask kItemMasks[] = {
    {0x100, RDxDriveConstraintAttr::kStart, &KxDriveSettingsEdit::start, L"StartValue"},
    {0x200, RDxDriveConstraintAttr::kEnd, &KxDriveSettingsEdit::end, L"EndValue"},
    {0x400, RDxDriveConstraintAttr::kIncrement, &KxDriveSettingsEdit::increment, L"increment"},
    {0x800, RDxDriveConstraintAttr::kRepetitions, &KxDriveSettingsEdit::repetitions,
     L"Repetitions"},
    {0x1000, RDxDriveConstraintAttr::kRecordingSetting, &KxDriveSettingsEdit::recordingSetting,
     L"RecordingSetting"},
    {0x2000, RDxDriveConstraintAttr::kPause, &KxDriveSettingsEdit::pause, L"PauseDelay"},
};

// The value of a measure of that kind in database units; nothing for a text that is none.
std::optional<double> Measure(const RDxFragment& fragment, const std::wstring& text,
                              RDxUnitKind kind) {
  const std::optional<double> value = RDxParamUtil::EvaluateMeasure(fragment, text, kind);
  // An infinite or NaN result counts as no value, so what is stored stays fit for the arithmetic
  // done on it later.
  if (!value || !std::isfinite(*value))
    return std::nullopt;
  return value;
}

// Whole numbers of a run are counted in 32 bits, and a pause must be one that a timer of
// milliseconds can wait.
bool Fits(Item item, double value) {
  constexpr double kMost = 2147483647;
  switch (item) {
    case RDxDriveConstraintAttr::kRepetitions:
    case RDxDriveConstraintAttr::kRecordingSetting:
      return value >= 0 && value <= kMost;
    case RDxDriveConstraintAttr::kPause:
      // The pause is multiplied by 1000 before it is compared: 2147483 gives 2147483000 and fits,
      // 2147484 gives 2147484000 and does not.
      return value >= 0 && value * 1000 <= kMost;
    default:
      return true;
  }
}

// The parameter that a drive of the relation writes.
RDxReal* DrivenParameter(const RDxAssyConstraint& relation, bool angular) {
  // A joint has separate angular and linear values, so the kind of the drive picks one. Any other
  // relation has a single value, and `angular` makes no difference to it. The result can be null,
  // which callers must check.
  if (const auto* joint = KxMetaCast<RDxAssyJoint>(&relation)) {
    return joint->GetValue(angular ? RDxJointValue::kAngularPosition
                                   : RDxJointValue::kLinearPosition);
  }
  return relation.GetValue();
}

// The occurrences of the assembly's first level that the relation may move.
std::vector<RDxComponentInstance*> InstancesOf(const RDxAssyConstraint& relation) {
  std::vector<RDxComponentInstance*> instances;
  if (const auto* joint = KxMetaCast<RDxAssyJoint>(&relation)) {
    for (int index = 0; index < 2; ++index) {
      instances.push_back(joint->GetInstance(index));
    }
  } else {
    for (const RDxAssyConstraintOperand& operand : relation.GetOperands()) {
      instances.push_back(operand.GetInst());
    }
  }
  // An operand or a side of a joint may have no occurrence. Dropping the nulls here lets callers
  // dereference what is left. An occurrence named twice stays in the list twice.
  std::erase(instances, nullptr);
  return instances;
}

// Keeps recordings as lists of driven values. A running recording is found by its handle and its
// frames by its file, so the frames remain readable after the recording has ended.
class AssemblyUIModule final : public IKxAssemblyUI {
 public:
  struct Recording {
    std::wstring file;
    bool sized = false;
  };

  HRESULT StartRecording(const std::wstring& file, LONG, const std::wstring&, LONG,
                         std::uint64_t& handle) override {
    return Start(file, false, handle);
  }

  HRESULT StartSizedRecording(const std::wstring& file, LONG, LONG width, LONG height, LONG count,
                              bool, std::uint64_t& handle) override {
    KX_REQUIRE(width > 0 && height > 0 && count > 0, E_INVALIDARG);
    return Start(file, true, handle);
  }

  HRESULT AddFrame(bool sized, std::uint64_t handle, double value) override {
    const auto running = running_.find(handle);
    // A handle works only through the calls of the kind that opened it: one from
    // StartSizedRecording is refused when `sized` is false, just like an unknown handle.
    KX_REQUIRE(running != running_.end() && running->second.sized == sized, E_INVALIDARG);
    frames_[running->second.file].push_back(value);
    return S_OK;
  }

  HRESULT EndRecording(bool sized, std::uint64_t handle) override {
    const auto running = running_.find(handle);
    KX_REQUIRE(running != running_.end() && running->second.sized == sized, E_INVALIDARG);
    // Only the handle is dropped. The frames stay under the file name for FramesOf.
    running_.erase(running);
    return S_OK;
  }

  HRESULT RefreshView() override {
    ++refreshes_;
    return S_OK;
  }

  int RefreshCount() const override { return refreshes_; }

  bool IsRecording(const std::wstring& file) const override {
    return std::ranges::any_of(running_,
                               [&](const auto& running) { return running.second.file == file; });
  }

  const std::vector<double>* FramesOf(const std::wstring& file) const override {
    const auto found = frames_.find(file);
    // Null means that no recording of the file was ever started, while an empty list means one
    // without frames. The pointer leads into the map, so a later recording of the same file
    // empties the list it points to.
    return found == frames_.end() ? nullptr : &found->second;
  }

 private:
  HRESULT Start(const std::wstring& file, bool sized, std::uint64_t& handle) {
    KX_REQUIRE(!file.empty(), KxRefuseArgument(E_INVALIDARG, L"file", KxArgumentFault::kEmpty));
    // Counting up before use makes the first handle 1, so a handle of 0 does not match a fresh
    // recording.
    handle = ++lastHandle_;
    running_[handle] = {file, sized};
    // Starting again on a file discards its earlier frames, and a new file gets its empty list
    // here.
    frames_[file].clear();
    return S_OK;
  }

  std::map<std::uint64_t, Recording> running_;
  std::map<std::wstring, std::vector<double>> frames_;
  std::uint64_t lastHandle_ = 0;
  int refreshes_ = 0;
};

class DriveService final : public IKxDriveService {
 public:
  explicit DriveService(RDxComplexTemplate& root) : root_(root) {}

  HRESULT CreateDriveAttribute(RDxAssyConstraint& relation, bool angular) override {
    KX_REQUIRE(!relation.IsDeleted(), E_FAIL);
    // One drive of each kind per relation: a second would be hidden behind the first in
    // KxFindDriveAttribute.
    KX_REQUIRE(!KxFindDriveAttribute(relation, angular), E_FAIL);
    return relation.Transact(L"Drive", [&] { MakeAttribute(relation, angular); });
  }

  HRESULT EditDriveSettings(RDxAssyConstraint& relation, const KxDriveSettingsEdit& edit) override {
    KX_REQUIRE(!relation.IsDeleted(), E_FAIL);
    const RDxFragment& fragment = *relation.GetFragment();
    const RDxUnitKind measure = edit.angular ? RDxUnitKind::kAngle : RDxUnitKind::kLength;
    return relation.Transact(L"Drive Settings", [&]() -> HRESULT {
      // An edit may come before any drive was created. The attribute then starts from the defaults
      // of MakeAttribute, and the edit is laid over them.
      RDxDriveConstraintAttr* attribute = KxFindDriveAttribute(relation, edit.angular);
      if (!attribute)
        attribute = MakeAttribute(relation, edit.angular);
      // Starts from the stored flags, so bits outside the mask keep their state. With mask 3 and
      // flags 2, kStepCount is set, kReverseAtEnd is cleared and the other two stay as they were.
      std::uint32_t flags = attribute->GetFlags();
      for (const FlagMask& row : kFlagMasks) {
        if (edit.mask & row.mask)
          flags = (edit.flags & row.mask) ? (flags | row.flag) : (flags & ~row.flag);
      }
      attribute->SetFlags(flags);
      // Taken after the flags are updated, so an edit that switches the mode and gives an
      // increment has that increment read in the new mode.
      const bool stepCount = (flags & RDxDriveConstraintAttr::kStepCount) != 0;
      for (const ItemMask& row : kItemMasks) {
        if (!(edit.mask & row.mask))
          continue;
        // Relies on the order of the Item values: those past kIncrement are plain numbers, as is
        // the increment when it counts steps. The others are read as an angle or a length,
        // according to the drive.
        const bool plain = row.item > RDxDriveConstraintAttr::kIncrement ||
                           (row.item == RDxDriveConstraintAttr::kIncrement && stepCount);
        const std::optional<double> value =
            Measure(fragment, edit.*row.text, plain ? RDxUnitKind::kUnitless : measure);
        KX_REQUIRE(value,
                   KxRefuseArgument(E_INVALIDARG, row.name, KxArgumentFault::kNotExpression));
        // The table's name goes into the refusal, so the caller learns which of the values was out
        // of range.
        KX_REQUIRE(Fits(row.item, *value),
                   KxRefuseArgument(E_INVALIDARG, row.name, KxArgumentFault::kOutOfRange));
        // An amount of none, or one below none, would never reach the end.
        KX_REQUIRE(row.item != RDxDriveConstraintAttr::kIncrement || stepCount || *value > 0,
                   KxFailBecause(E_INVALIDARG, L"increment is not above zero"));
        if (row.item == RDxDriveConstraintAttr::kIncrement && stepCount) {
          // Tested before the fraction is cut off, so the stored count is at least 1: 2.9 becomes
          // 2, while 0.9 is refused instead of becoming 0.
          KX_REQUIRE(*value >= 1, KxFailBecause(E_INVALIDARG, L"increment is below one step"));
          attribute->SetStepCount(std::trunc(*value));
        } else {
          attribute->SetItem(row.item, *value);
        }
      }
      // In step-count mode the increment follows the count, and the start and the end.
      if (stepCount && (edit.mask & 0x700) && attribute->GetStepCount() >= 1) {
        // The mask 0x700 joins the bits of start, end and increment, as a change to any of them
        // alters the step. The count was tested to be at least 1, which keeps the division below
        // from dividing by zero.
        const std::optional<double> start = attribute->GetItem(RDxDriveConstraintAttr::kStart);
        const std::optional<double> end = attribute->GetItem(RDxDriveConstraintAttr::kEnd);
        KX_REQUIRE(start && end, E_FAIL);
        // Start 0, end 10 and a count of 4 give 2.5. An end below the start gives a negative step:
        // from 10 to 0 in 4 steps it is -2.5.
        attribute->SetItem(RDxDriveConstraintAttr::kIncrement,
                           (*end - *start) / attribute->GetStepCount());
      }
      return S_OK;
    });
  }

  HRESULT ApplyDriveValue(RDxAssyConstraint& relation, RDxAssyDriver& driver,
                          const std::wstring& text, bool, bool collisionDetection) override {
    KX_REQUIRE(!relation.IsDeleted(), E_FAIL);
    // The outcome is written to the driver and the collision search uses its assembly, so a driver
    // that was not initialized, or that belongs to another relation, is refused before anything
    // changes.
    KX_REQUIRE(driver.GetRelation() == &relation && driver.GetAssembly(), E_INVALIDARG);
    KX_REQUIRE(KxFindDriveAttribute(relation, driver.IsAngular()), E_FAIL);
    RDxReal* parameter = DrivenParameter(relation, driver.IsAngular());
    KX_REQUIRE(parameter, E_FAIL);
    // Clears the outcome of the previous value first, so a call that fails further on does not
    // leave an old collision or contact to be read as its own.
    driver.SetOutcome(false, false, 0);
    const std::vector<RDxComponentInstance*> instances = InstancesOf(relation);
    // Holds the transforms from before the move, index for index with `instances`. They must be
    // taken before the transaction, as the comparison below depends on them.
    std::vector<ZmGeMatrix3d> before;
    for (const RDxComponentInstance* instance : instances) {
      before.push_back(instance->GetTransform());
    }
    bool collided = false;
    KX_TRY(relation.Transact(L"Drive", [&]() -> HRESULT {
      KX_TRY(RDxParamUtil::SetParameter(*parameter, text));
      if (auto* joint = KxMetaCast<RDxAssyJoint>(&relation)) {
        // The driven position is marked as set before Reposition, which has to place the joint
        // with it in force.
        joint->SetConstrFlag(driver.IsAngular() ? RDxAssyJoint::kAngularPositionSet
                                                : RDxAssyJoint::kLinearPositionSet,
                             true);
        joint->Reposition();
      } else {
        KxMoveToSatisfy(relation);
      }
      // The update runs before the transforms are compared, so movement that it causes is counted
      // too.
      KX_TRY(relation.Database()->Update());
      if (!collisionDetection)
        return S_OK;
      std::vector<const RDxComponentInstance*> moved;
      for (std::size_t index = 0; index < instances.size(); ++index) {
        // Only occurrences whose transform really changed are tested against the rest. If the new
        // value moves nothing, the search is skipped and `collided` stays false.
        if (instances[index]->GetTransform() != before[index])
          moved.push_back(instances[index]);
      }
      // A collision is a result, not a failure, and is passed out through `collided`. A pair of
      // solids that cannot be decided gives E_NOTIMPL, which fails the whole call and leaves the
      // outcome cleared.
      return moved.empty() ? S_OK : KxFindCollision(*driver.GetAssembly(), moved, collided);
    }));
    // Read back from the parameter, because the text may be an expression and the contact test
    // needs the number it came to.
    const double applied = parameter->GetValue();
    const RDxModelingSettings settings = RDxModelingSettingsAttr::SettingsOf(*driver.GetAssembly());
    // Contact needs a driver that asks for it and an assembly with a contact value. The tolerance
    // lets a value that falls short by rounding still count: with contact at 10, an applied value
    // just under 10 stops the drive. The back-off distance is reported only with a contact.
    const bool contact = driver.HasInteractiveContact() && settings.contactAt &&
                         applied >= *settings.contactAt - kRelationTolerance;
    driver.SetOutcome(collided, contact, contact ? settings.backOffDistance : 0);
    return S_OK;
  }

  HRESULT GetDriveAssembly(RDxAssembly*& assembly) override {
    // The assembly is found through the document that holds the root. A root in a container of
    // another type gives null and E_FAIL.
    assembly = KxMetaCast<RDxAssembly>(root_.GetFragment()->GetContainer());
    return assembly ? S_OK : E_FAIL;
  }

  HRESULT GetModelingSettings(const RDxAssembly& assembly, RDxModelingSettings& settings) override {
    settings = RDxModelingSettingsAttr::SettingsOf(assembly);
    return S_OK;
  }

  IKxAssemblyUI& AssemblyUI() override { return ui_; }

 private:
  // A new drive starts and ends at the value that it drives, and steps by nothing until it is
  // told more.
  static RDxDriveConstraintAttr* MakeAttribute(RDxAssyConstraint& relation, bool angular) {
    auto* attribute = relation.AddAttribute<RDxDriveConstraintAttr>(angular);
    const RDxReal* parameter = DrivenParameter(relation, angular);
    // A relation without a drivable parameter still gets its attribute, running from 0 to 0.
    // ApplyDriveValue is where the missing parameter is refused.
    const double at = parameter ? parameter->GetValue() : 0;
    attribute->SetItem(RDxDriveConstraintAttr::kStart, at);
    attribute->SetItem(RDxDriveConstraintAttr::kEnd, at);
    // Stored directly, so the rule of EditDriveSettings that an increment be above zero does not
    // stand in the way of this starting value.
    attribute->SetItem(RDxDriveConstraintAttr::kIncrement, 0);
    attribute->SetItem(RDxDriveConstraintAttr::kRepetitions, 1);
    attribute->SetItem(RDxDriveConstraintAttr::kRecordingSetting, 1);
    attribute->SetItem(RDxDriveConstraintAttr::kPause, 0);
    return attribute;
  }

  // Held by reference: the root must outlive the service.
  RDxComplexTemplate& root_;
  AssemblyUIModule ui_;
};

}  // namespace

std::unique_ptr<IKxDriveService> KxMakeDriveService(RDxComplexTemplate& root) {
  return std::make_unique<DriveService>(root);
}
