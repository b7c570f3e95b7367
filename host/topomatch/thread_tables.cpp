/*
 * Holds a small built-in thread table and answers lookups in it, and keeps a default hole diameter
 * reference in each document. The lookups scan constant rows and hand out views and pointers into
 * them, so nothing is allocated or freed. The document setting lives in an attribute that is
 * created on the first write. NMxInstallThreadTables registers one object for each of the two
 * interfaces and has to run before code looks them up.
 */
#include "topomatch/thread_tables.h"

#include <algorithm>

#include "objstore/services.h"
#include "paramcore/attribute.h"
#include "topomatch/thread_database.h"
#include "topomatch/thread_settings.h"

namespace {

constexpr std::wstring_view kMetric = L"ISO Metric";
constexpr std::wstring_view kTaperInternal = L"ISO Taper Internal";
constexpr std::wstring_view kTaperExternal = L"ISO Taper External";
constexpr double kInch = 2.54;

// Lengths are in centimetres, so kInch / 28 is the pitch of 28 threads per inch. Order counts
// where a search leaves the class open, since the first matching row wins.
constexpr NMxThreadRow kRows[] = {
    // Type, designation, class, internal, tapered, major diameter, pitch.
    {kMetric, L"M6x1", L"6H", true, false, 0.6, 0.1},
    {kMetric, L"M6x1", L"6g", false, false, 0.6, 0.1},
    {kMetric, L"M8x1.25", L"6H", true, false, 0.8, 0.125},
    {kMetric, L"M8x1.25", L"6g", false, false, 0.8, 0.125},
    {kMetric, L"M10x1.5", L"6H", true, false, 1.0, 0.15},
    {kMetric, L"M10x1.5", L"6g", false, false, 1.0, 0.15},
    {kTaperInternal, L"Rc 1/8", L"", true, true, 0.9728, kInch / 28},
    {kTaperInternal, L"Rc 1/4", L"", true, true, 1.3157, kInch / 19},
    {kTaperExternal, L"R 1/8", L"", false, true, 0.9728, kInch / 28},
    {kTaperExternal, L"R 1/4", L"", false, true, 1.3157, kInch / 19},
};

struct Alias {
  std::wstring_view name;
  std::wstring_view type;
};

constexpr Alias kAliases[] = {{L"M", kMetric}, {L"Rc", kTaperInternal}, {L"R", kTaperExternal}};

class ThreadTables final : public IFxThreadDatabase {
 public:
  std::wstring_view GetClientTypeName(std::wstring_view tableName) const override {
    const auto known = std::ranges::find(kRows, tableName, &NMxThreadRow::type);
    // An unknown name comes back as the caller's own view, which lives no longer than the caller's
    // text. A known one points into the constant table.
    return known == std::end(kRows) ? tableName : known->type;
  }

  std::wstring_view ResolveThreadType(std::wstring_view name) const override {
    const Alias* alias = std::ranges::find(kAliases, name, &Alias::name);
    // The match is exact, and an unknown name gives an empty view.
    return alias == std::end(kAliases) ? std::wstring_view() : alias->type;
  }

  NMxThreadSides ClassifyThreadType(std::wstring_view type) const override {
    const auto has = [type](bool internal) {
      return std::ranges::any_of(kRows, [&](const NMxThreadRow& row) {
        return row.type == type && row.internal == internal;
      });
    };
    // Equal answers mean that the type has rows for both sides, as "ISO Metric" does, or no rows
    // at all. "ISO Taper Internal" has internal rows alone and gives kInternalOnly.
    if (has(true) == has(false))
      return NMxThreadSides::kEither;
    return has(true) ? NMxThreadSides::kInternalOnly : NMxThreadSides::kExternalOnly;
  }

  // An empty class matches any class: "ISO Metric", "M6x1", "" and internal give the 6H row. The
  // pointer is into the constant table, so the caller must not free it, and it is null when no row
  // fits.
  const NMxThreadRow* FindThreadRow(std::wstring_view type, std::wstring_view designation,
                                    std::wstring_view threadClass, bool internal) const override {
    const NMxThreadRow* found = std::ranges::find_if(kRows, [&](const NMxThreadRow& row) {
      return row.type == type && row.designation == designation && row.internal == internal &&
             (threadClass.empty() || row.threadClass == threadClass);
    });
    return found == std::end(kRows) ? nullptr : found;
  }
};

// Where a document keeps its thread settings.
class ThreadSettingsAttribute final : public RDxAttribute {
  RSE_OBJECT(ThreadSettingsAttribute, RDxAttribute);

  int HoleDiameterReference() const { return *reference_; }
  void SetHoleDiameterReference(int number) { reference_.Set(number); }

 private:
  RSeField<int> reference_{this};
};

RSE_DEFINE_OBJECT(ThreadSettingsAttribute);

class ThreadSettings final : public IFxThreadSettings {
 public:
  HRESULT GetDefaultHoleDiameterReference(const RDxObject& document, int& number) const override {
    const auto* settings = KxFindAttribute<ThreadSettingsAttribute>(&document);
    // A document without the attribute reads as 0, and reading does not create the attribute.
    number = settings ? settings->HoleDiameterReference() : 0;
    return S_OK;
  }

  HRESULT SetDefaultHoleDiameterReference(RDxObject& document, int number) override {
    constexpr int kTapDrill = 3;
    // Accepts 0 to 3. The test comes before the transaction, so a refused number leaves the
    // document untouched.
    if (number < 0 || number > kTapDrill) {
      return E_INVALIDARG;
    }
    return document.Database()->Transact(L"Thread Settings", [&] {
      KxEnsureAttribute<ThreadSettingsAttribute>(document)->SetHoleDiameterReference(number);
    });
  }
};

}  // namespace

void NMxInstallThreadTables() {
  RSe::StaticInterfaceSet().Add<IFxThreadDatabase>(std::make_shared<ThreadTables>());
  RSe::StaticInterfaceSet().Add<IFxThreadSettings>(std::make_shared<ThreadSettings>());
}
