#include "objstore/object.h"

#include "objstore/database.h"

RSeIDed::RSeIDed() : handle_(std::make_shared<RSeIRef>()) {
  handle_->target_ = this;
}

RSeIDed::~RSeIDed() {
  handle_->target_ = nullptr;
}

const RSeMetaType& RSeIDed::Meta() {
  static constexpr RSeMetaType meta("RSeIDed", nullptr);
  return meta;
}

const RSeMetaType& RSeIDed::GetMeta() const {
  return Meta();
}

HRESULT RSeIDed::Transact(std::wstring_view name, RSeEdit edit) const {
  return database_ && !IsDeleted() ? database_->Transact(name, edit) : E_FAIL;
}

void RSeIDed::Erase() {
  if (!IsDeleted()) {
    ToggleExistence();
  }
}

void RSeIDed::NoteChanged() {
  if (database_) {
    stamp_ = database_->Stamp(*this);
  }
}

bool RSeIDed::NeedsJournal(RSeStamping stamping) const {
  return database_ && database_->NoteChangeOf(*this, stamping);
}

void RSeIDed::Journal(std::unique_ptr<RSeChange> change, RSeStamping stamping) {
  if (stamping == RSeStamping::kStamps) {
    change->SetStamped(this);
  }
  database_->Journal(std::move(change));
}

void RSeIDed::SetPresent(bool present) {
  handle_->target_ = present ? this : nullptr;
  deleted_ = !present;
}

void RSeIDed::ToggleExistence() {
  RSeChangeOf change([this] { SetPresent(IsDeleted()); });
  if (database_) {
    NoteChanged();
    Journal(std::make_unique<decltype(change)>(change), RSeStamping::kStamps);
  } else {
    change.Toggle();
  }
}
