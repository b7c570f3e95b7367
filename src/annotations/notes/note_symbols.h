#pragma once

#include <cstdint>
#include <vector>

#include "annomodel/annotations.h"
#include "core/automation.h"
#include "core/cache.h"
#include "idl/annotations/general_notes.h"

class CKxGeneralNoteSymbolDefinition;
class CKxModelGeneralNoteDefinitionBase;
class CKxTransientGeneralNoteSymbolDefinitions;
class CKxTransientModelGeneralNoteDefinitionBase;

// What an entry asks of the list that it stands in.
class KxNoteSymbolList {
 public:
  virtual HRESULT RemoveEntry(CKxGeneralNoteSymbolDefinition& entry) = 0;
  virtual HRESULT ReplaceDefinition(CKxGeneralNoteSymbolDefinition& entry,
                                    IDispatch* definition) = 0;
  virtual HRESULT GetNoteDefinition(ModelGeneralNoteDefinition** result) = 0;

 protected:
  ~KxNoteSymbolList() = default;
};

// What both lists answer, each in its own way.
#define KX_NOTE_SYMBOL_LIST_MEMBERS                                                       \
  LONG TypeCode() const override {                                                        \
    return kGeneralNoteSymbolDefinitionsObject;                                           \
  }                                                                                       \
  HRESULT get_Item(LONG index, GeneralNoteSymbolDefinition** result) override;            \
  HRESULT get_Count(LONG* count) override;                                                \
  HRESULT get__NewEnum(IUnknown** result) override;                                       \
  HRESULT Add(IDispatch* definition, VARIANT index, VARIANT before,                       \
              GeneralNoteSymbolDefinition** result) override;                             \
  HRESULT RemoveEntry(CKxGeneralNoteSymbolDefinition& entry) override;                    \
  HRESULT ReplaceDefinition(CKxGeneralNoteSymbolDefinition& entry, IDispatch* definition) \
      override;                                                                           \
  HRESULT GetNoteDefinition(ModelGeneralNoteDefinition** result) override

// One symbol of a general note's text, by the definition of that symbol.
class CKxGeneralNoteSymbolDefinition final
    : public KxAutomation<KxObject, GeneralNoteSymbolDefinition> {
 public:
  CKxGeneralNoteSymbolDefinition(KxObject& owner, KxNoteSymbolList& list, IDispatch* definition)
      : KxAutomation(owner), list_(list), definition_(definition) {}

  LONG TypeCode() const override { return kGeneralNoteSymbolDefinitionObject; }

  HRESULT get_Parent(ModelGeneralNoteDefinition** result) override;
  HRESULT Delete() override;
  HRESULT get_Definition(IDispatch** result) override;
  HRESULT put_Definition(IDispatch* definition) override;

  // Null once the entry was deleted.
  IDispatch* Held() const { return definition_; }
  void Hold(IDispatch* definition) { definition_ = definition; }

 private:
  KxNoteSymbolList& list_;
  CComPtr<IDispatch> definition_;
};

// The symbols of a made general note's text, read from the note on every call and edited there
// at once; one entry for each symbol, kept while the list lives.
class CKxGeneralNoteSymbolDefinitions final
    : public KxAutomation<KxObject, GeneralNoteSymbolDefinitions>,
      public KxNoteSymbolList {
 public:
  explicit CKxGeneralNoteSymbolDefinitions(CKxModelGeneralNoteDefinitionBase& owner);

  KX_NOTE_SYMBOL_LIST_MEMBERS;

  // Copies of the symbols' definitions, in order, into a list in memory.
  HRESULT CopyTo(CKxTransientGeneralNoteSymbolDefinitions& target);

 private:
  CKxModelGeneralNoteDefinitionBase& Owner() const;
  HRESULT GetNote(DUx3daGeneralNoteConstraint*& note) const;

  KxCache<const DUx3DSymbol*, CKxGeneralNoteSymbolDefinition, KxKeep::kWhileOwnerLives> entries_;
};

// The symbols of a general note's text that a client describes before the note is made.
class CKxTransientGeneralNoteSymbolDefinitions final
    : public KxAutomation<KxObject, GeneralNoteSymbolDefinitions>,
      public KxNoteSymbolList {
 public:
  explicit CKxTransientGeneralNoteSymbolDefinitions(
      CKxTransientModelGeneralNoteDefinitionBase& owner);

  KX_NOTE_SYMBOL_LIST_MEMBERS;

  // The definitions themselves, in order, into another list in memory, which shares them.
  HRESULT CopyTo(CKxTransientGeneralNoteSymbolDefinitions& target);
  // In order.
  std::vector<CComPtr<IDispatch>> Definitions() const;
  // Appends a definition that the list does not check.
  HRESULT Append(IDispatch* definition);
  void Clear();

 private:
  std::vector<CComPtr<CKxGeneralNoteSymbolDefinition>> Entries() const;
  HRESULT Insert(IDispatch* definition, int position, GeneralNoteSymbolDefinition** result);

  std::uint64_t next_ = 0;
  std::vector<std::uint64_t> order_;
  KxCache<std::uint64_t, CKxGeneralNoteSymbolDefinition, KxKeep::kWhileOwnerLives> entries_;
};
