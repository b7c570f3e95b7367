#pragma once

#include <cstdint>
#include <string>

#include "core/automation.h"
#include "idl/tabledriven/factory_options.h"
#include "objstore/ref.h"

class CCalvoraPvtFactory;
struct RDxNamingScheme;

// The naming scheme of the members of a factory's table, read and written in place: the host
// keeps it outside the journal, so a change is no edit of the model and undo leaves it. The one
// object of a document stays bound to the table it was first asked for.
class CKxFactoryOptions final : public KxAutomation<KxObject, FactoryOptions> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kFactoryOptionsObject; }

  // Binds the object to its table on the first request; later ones keep that table.
  void BindOnce(RSeIDed* table);

  HRESULT Apply() override;
  HRESULT get_PrimaryNumbered(VARIANT_BOOL* result) override;
  HRESULT put_PrimaryNumbered(VARIANT_BOOL value) override;
  HRESULT get_SecondaryDigits(LONG* result) override;
  HRESULT put_SecondaryDigits(LONG value) override;
  HRESULT get_SecondaryStart(LONG* result) override;
  HRESULT put_SecondaryStart(LONG value) override;
  HRESULT get_SecondaryText(BSTR* result) override;
  HRESULT put_SecondaryText(BSTR value) override;
  HRESULT get_SecondaryIncrement(LONG* result) override;
  HRESULT put_SecondaryIncrement(LONG value) override;
  HRESULT get_SecondaryCustomText(BSTR* result) override;
  HRESULT put_SecondaryCustomText(BSTR value) override;
  HRESULT get_SecondaryMode(SecondaryNamingModeEnum* result) override;
  HRESULT put_SecondaryMode(SecondaryNamingModeEnum value) override;
  HRESULT get_PrimaryDigits(LONG* result) override;
  HRESULT put_PrimaryDigits(LONG value) override;
  HRESULT get_PrimaryStart(LONG* result) override;
  HRESULT put_PrimaryStart(LONG value) override;
  HRESULT get_PrimaryText(BSTR* result) override;
  HRESULT put_PrimaryText(BSTR value) override;
  HRESULT get_PrimaryIncrement(LONG* result) override;
  HRESULT put_PrimaryIncrement(LONG value) override;
  HRESULT get_PrimaryCustomText(BSTR* result) override;
  HRESULT put_PrimaryCustomText(BSTR value) override;
  HRESULT get_PrimaryMode(PrimaryNamingModeEnum* result) override;
  HRESULT put_PrimaryMode(PrimaryNamingModeEnum value) override;

 private:
  HRESULT GetNamingScheme(RDxNamingScheme*& scheme) const;
  HRESULT GetText(std::wstring RDxNamingScheme::*field, BSTR* result) const;
  HRESULT PutText(bool editable, std::wstring RDxNamingScheme::*field, BSTR value) const;
  HRESULT GetNumber(std::uint32_t RDxNamingScheme::*field, LONG* result) const;
  HRESULT PutNumber(bool editable, std::uint32_t RDxNamingScheme::*field, LONG value,
                    LONG highest) const;
  bool CanEditPrimaryNumbering();
  bool CanEditSecondaryNumbering();

  RSeFatTransactedRef table_;
  bool bound_ = false;
};

// The factory's one options object, bound to `table` if it is new; null when memory is exhausted.
CComPtr<CKxFactoryOptions> KxGetFactoryOptions(CCalvoraPvtFactory& factory, RSeIDed* table);
