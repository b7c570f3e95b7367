#pragma once

#include "apikit/document_type.h"
#include "basekit/guid.h"
#include "platform/interface_id.h"

// The variant of a document that is loaded. Each database has one: `KxGetInterface<UFKxRep>`.
class UFKxRep {
 public:
  static constexpr UTxGUID kId = KxGuid("7B52E0C4-1A68-4F3D-9C07-D84A2E6B15F9");

  enum class Role {
    kOrdinary,
    kSubstitute,     // A simplified stand-in for the document.
    kFamilyFactory,  // Holds the table of a family of documents.
    kFamilyMember,   // Made from one row of such a table.
  };

  explicit UFKxRep(KxDocumentType type) : type_(type) {}

  KxDocumentType DocumentType() const { return type_; }

  Role GetRole() const { return role_; }
  void SetRole(Role role) { role_ = role; }
  bool IsSubstituteRep() const { return role_ == Role::kSubstitute; }

 private:
  KxDocumentType type_;
  Role role_ = Role::kOrdinary;
};
