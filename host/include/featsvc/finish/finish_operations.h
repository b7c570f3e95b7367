#pragma once

#include <array>
#include <string>
#include <vector>

#include "compmodel/finish.h"
#include "objpaths/pathed_object.h"

class RDxUnitManager;
class RSeIDed;

// All that makes a finish, as a whole: a member is edited by reading the record of the finish,
// changing one field and handing the record back.
class KX_HOST_API CMxFinishData {
 public:
  using EAllowedProperties = EFinishProperty;

  // Where lengths are read and written; without one the record cannot be filled.
  void SetUnitManager(const RDxUnitManager* manager) { units_ = manager; }
  const RDxUnitManager* GetUnitManager() const { return units_; }
  // The component that the finish is made in.
  void SetContainingComponent(RSeIDed* component) { component_ = component; }
  RSeIDed* GetContainingComponent() const { return component_; }

  // Takes the values of a finish as they stand; a length as its expression. E_FAIL without a unit
  // manager or a state.
  HRESULT InitFromFinish(const CMxFinishConstraint& finish);

  EFinishType GetType() const { return type_; }
  void SetType(EFinishType type) { type_ = type; }

  // Bits of EFinishProperty. A property whose bit is clear is disabled.
  unsigned GetAllowed() const { return allowed_; }
  void SetAllowed(unsigned allowed) { allowed_ = allowed & kAllFinishProperties; }
  bool IsAllowed(unsigned bit) const { return (allowed_ & bit) != 0; }
  void Allow(unsigned bit, bool allowed) { allowed_ = allowed ? allowed_ | bit : allowed_ & ~bit; }

  // The text of a property: an appearance's name, a process name, a description, an expression
  // for a thickness or a depth, a hardness.
  const std::wstring& GetText(unsigned bit) const { return texts_[KxFinishPropertySlot(bit)]; }
  void SetText(unsigned bit, std::wstring text) {
    texts_[KxFinishPropertySlot(bit)] = std::move(text);
  }
  const std::wstring& GetProcessName() const { return GetText(kFinishProcess); }
  void SetProcessName(std::wstring name) { SetText(kFinishProcess, std::move(name)); }

  const std::vector<FBxPathedObject>& GetPathedObjects() const { return objects_; }
  void SetPathedObjects(std::vector<FBxPathedObject> objects) { objects_ = std::move(objects); }

 private:
  const RDxUnitManager* units_ = nullptr;
  RSeIDed* component_ = nullptr;
  EFinishType type_ = EFinishType::kNone;
  unsigned allowed_ = 0;
  std::array<std::wstring, kFinishPropertyCount> texts_;
  std::vector<FBxPathedObject> objects_;
};

// Makes and edits finishes, each call one transaction. A record whose objects are no bodies or
// faces of the component gives E_INVALIDARG, and so does a length that is no length expression.
class IKxFinishOperations {
 public:
  virtual ~IKxFinishOperations() = default;

  virtual HRESULT CreateFinish(const CMxFinishData& record, CMxFinishConstraint*& finish) = 0;
  virtual HRESULT EditFinish(const CMxFinishData& record, CMxFinishConstraint& finish) = 0;
  virtual HRESULT RenameFinish(CMxFinishConstraint& finish, const std::wstring& name) = 0;
  // True suppresses.
  virtual HRESULT SuppressFinishes(const RDxNodes& finishes, bool suppress) = 0;
  virtual HRESULT DeleteFinishes(const RDxNodes& finishes) = 0;
};
