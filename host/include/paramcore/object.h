#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "objstore/database.h"
#include "objstore/field.h"
#include "objstore/flags.h"
#include "objstore/ref.h"
#include "platform/export.h"

class RDxAttribute;
class RDxFragment;

enum class RDxHealth {
  kHealthy,
  kSick,      // It could not be computed.
  kComatose,  // It was not computed, because something that it stands on is sick.
};

// An object of the design model: it has a name, flags, health and a chain of attributes.
class KX_HOST_API RDxObject : public RSeIDed {
  RSE_OBJECT(RDxObject, RSeIDed);

  virtual RDxFragment* GetFragment() const { return nullptr; }

  const std::wstring& GetName() const { return *name_; }
  void SetName(std::wstring name);

  // The browser shows the name, unless the object has a label of its own.
  const std::wstring& GetBrowserLabel() const { return label_->empty() ? *name_ : *label_; }
  void SetBrowserLabel(std::wstring label);

  bool IsBrowserVisible() const { return *browserVisible_; }
  void SetBrowserVisible(bool visible) { browserVisible_.Set(visible); }

  // Each kind of object names the masks that it uses.
  bool IsFlagOn(std::uint32_t mask) const { return flags_.Has(mask); }
  void SetFlag(std::uint32_t mask, bool on) { flags_.Set(mask, on); }

  RDxHealth GetHealth() const { return *health_; }
  bool IsHealthy() const { return *health_ == RDxHealth::kHealthy; }
  bool IsSick() const { return *health_ == RDxHealth::kSick; }
  bool IsComatose() const { return *health_ == RDxHealth::kComatose; }
  void SetHealth(RDxHealth health);

  // paramcore/attribute.h finds attributes by kind.
  RDxAttribute* GetAttributeChain() const { return *firstAttribute_; }
  void RemoveAttribute(RDxAttribute& attribute);

  template <class T, class... Arguments>
  T* AddAttribute(Arguments&&... arguments) {
    T* attribute = Database()->Create<T>(std::forward<Arguments>(arguments)...);
    AppendAttribute(*attribute);
    return attribute;
  }

 protected:
  // The browser label was `before` until a change of the name or the label.
  virtual void OnRelabeled(const std::wstring& /*before*/) {}

 private:
  void AppendAttribute(RDxAttribute& attribute);
  RSeField<RDxAttribute*>& LinkTo(const RDxAttribute* attribute);

  RSeField<std::wstring> name_{this};
  RSeField<std::wstring> label_{this};
  RSeField<bool> browserVisible_{this};
  RSeFlags<std::uint32_t> flags_{this};
  RSeField<RDxHealth> health_{this};
  RSeField<RDxAttribute*> firstAttribute_{this};
};
