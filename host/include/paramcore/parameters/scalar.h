#pragma once

#include <string>
#include <vector>

#include "paramcore/node.h"

enum class RDxValueKind { kNumeric = 1, kInteger = 2, kText = 3, kBoolean = 4 };

// What a scalar is to the user. An internal one is a nameless part of some feature.
enum class RDxParameterRole { kInternal, kModel, kReference, kUser, kTable, kDerived, kFinish };

// A node that holds one value. With a role and a name it is a parameter. Its setters need an open
// transaction; the library edits through IKxParameterFactory.
class KX_HOST_API RDxScalar : public RDxNode {
  RSE_OBJECT(RDxScalar, RDxNode);

  // Object flags. The value of a driven parameter is measured or copied, not chosen.
  static constexpr std::uint32_t kProtectedFlag = 0x8000;
  static constexpr std::uint32_t kDrivenFlag = 0x1000000;
  static constexpr std::uint32_t kBoundingVolumeFlag = 0x2000000;

  enum class Mark : std::uint32_t {
    kKey = 1 << 0,
    kExported = 1 << 1,
    kModelFlag = 1 << 2,     // It is listed among the dependents of the parameters that it uses.
    kDocumentFlag = 1 << 3,  // Kept for clients; the model does not read it.
    kRenamed = 1 << 4,       // Its name was chosen, not issued.
    kValueListOption = 1 << 5,
    kValueListEnabled = 1 << 6,
  };

  virtual RDxValueKind GetValueKind() const = 0;
  LONG GetTypeCode() const override;

  RDxParameterRole GetRole() const { return *role_; }
  void SetRole(RDxParameterRole role);
  bool IsInternalParameter() const { return *role_ == RDxParameterRole::kInternal; }
  bool IsLinkedParameter() const { return *role_ == RDxParameterRole::kTable; }
  bool IsUserParameter() const { return *role_ == RDxParameterRole::kUser || IsLinkedParameter(); }

  // Gives an internal scalar its role and its name; without a name it is issued "d0", "d1", ...
  HRESULT Publish(RDxParameterRole role, const std::wstring& name = {});
  // E_INVALIDARG for a name that is malformed or taken.
  HRESULT Rename(const std::wstring& name);

  bool Has(Mark mark) const { return marks_.Has(mark); }
  void Set(Mark mark, bool on) { marks_.Set(mark, on); }
  bool IsKeyParameter() const { return Has(Mark::kKey); }
  bool IsExportedParameter() const { return Has(Mark::kExported); }

  std::wstring GetComment() const;
  void SetComment(const std::wstring& comment);

  bool HasValueList() const { return !valueList_->empty(); }
  const std::vector<std::wstring>& GetValueList() const { return *valueList_; }
  void SetValueList(std::vector<std::wstring> values) { valueList_.Set(std::move(values)); }

  // Whether a node other than an equation uses it or gives it its value.
  bool IsTiedToModel() const;
  bool CanDelete() const { return Dependents().empty() && !IsTiedToModel(); }

 protected:
  // A parameter is never left sick: the edit that would make it so is refused.
  bool RefusesFailure(bool) const override { return true; }
  bool FollowsInputs() const override { return IsInternalParameter(); }
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;
  void OnDeleting() override;

 private:
  RSeField<RDxParameterRole> role_{this};
  RSeFlags<Mark> marks_{this, Mark::kModelFlag};
  RSeField<std::vector<std::wstring>> valueList_{this};
};

using RDxScalars = std::vector<RDxScalar*>;
