#pragma once

#include <string_view>

#include "basekit/guid.h"
#include "platform/interface_id.h"

// One size of one type of thread. Lengths are in centimetres.
struct NMxThreadRow {
  std::wstring_view type;
  std::wstring_view designation;
  std::wstring_view threadClass;
  bool internal;
  bool tapered;
  double majorDiameter;
  double pitch;
};

// Which threads the table of a type holds.
enum class NMxThreadSides { kInternalOnly = 0, kExternalOnly = 1, kEither = 2 };

// The application's thread tables: `KxGetStaticInterface<IFxThreadDatabase>()`.
class IFxThreadDatabase {
 public:
  static constexpr UTxGUID kId = KxGuid("1F7C58E2-A3D9-4064-B5E8-9C20D47A61B3");

  virtual ~IFxThreadDatabase() = default;

  // The name under which the application shows a table: that of a table it has, or else the
  // name itself.
  virtual std::wstring_view GetClientTypeName(std::wstring_view tableName) const = 0;
  // The type for which a name is an alias; empty when it is none.
  virtual std::wstring_view ResolveThreadType(std::wstring_view name) const = 0;
  // kEither also for a type that has no table.
  virtual NMxThreadSides ClassifyThreadType(std::wstring_view type) const = 0;
  // An empty class stands for any. The row lasts as long as the process.
  virtual const NMxThreadRow* FindThreadRow(std::wstring_view type, std::wstring_view designation,
                                            std::wstring_view threadClass, bool internal) const = 0;
};
