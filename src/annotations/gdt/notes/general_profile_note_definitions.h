#pragma once

#include "annotations/notes/general_note_definitions.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/model_notes.h"
#include "idl/annotations/gdt/model_notes_serve.h"

// What the definition of a made general profile note adds to a general note's: a copy that the
// profile notes can add.
class CKxModelGeneralProfileNoteDefinitionBase : public CKxModelGeneralNoteDefinitionBase {
 public:
  using CKxModelGeneralNoteDefinitionBase::CKxModelGeneralNoteDefinitionBase;

  HRESULT CopyProfileNote(ModelGeneralProfileNoteDefinition** result);

  // Only the note of a profile note's object.
  HRESULT GetInternalNote(DUx3daGeneralNoteConstraint*& note) const override;

 protected:
  // A profile note's definition is not a general note's to a client that asks.
  bool Refuses(REFIID iid) const override {
    return KxIsExtendedBy<ModelGeneralProfileNoteDefinition>(iid);
  }
};

// A made general profile note's definition, whose interface is `Interface`.
template <class Interface>
using CKxModelGeneralProfileNoteDefinitionTmpl =
    CKxModelGeneralNoteDefinitionTmpl<Interface, CKxModelGeneralProfileNoteDefinitionBase>;

// What a made general profile note is: read from the note on every call, and edited there at
// once.
class CKxModelGeneralProfileNoteDefinition final
    : public CKxModelGeneralProfileNoteDefinitionTmpl<ModelGeneralProfileNoteDefinition> {
  using Served = CKxModelGeneralProfileNoteDefinitionTmpl<ModelGeneralProfileNoteDefinition>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelGeneralProfileNoteDefinitionObject; }
};

// What the definition of a general profile note in memory adds to a general note's.
class CKxTransientModelGeneralProfileNoteDefinitionBase
    : public CKxTransientModelGeneralNoteDefinitionBase {
 public:
  using CKxTransientModelGeneralNoteDefinitionBase::CKxTransientModelGeneralNoteDefinitionBase;

  HRESULT CopyProfileNote(ModelGeneralProfileNoteDefinition** result);

 protected:
  bool Refuses(REFIID iid) const override {
    return KxIsExtendedBy<ModelGeneralProfileNoteDefinition>(iid);
  }
};

// The definition in memory of a general profile note, whose interface is `Interface`.
template <class Interface>
using CKxTransientModelGeneralProfileNoteDefinitionTmpl =
    CKxTransientModelGeneralNoteDefinitionTmpl<Interface,
                                               CKxTransientModelGeneralProfileNoteDefinitionBase>;

// A general profile note that a client describes before it is made.
class CKxTransientModelGeneralProfileNoteDefinition final
    : public CKxTransientModelGeneralProfileNoteDefinitionTmpl<ModelGeneralProfileNoteDefinition> {
  using Served =
      CKxTransientModelGeneralProfileNoteDefinitionTmpl<ModelGeneralProfileNoteDefinition>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelGeneralProfileNoteDefinitionObject; }
};
