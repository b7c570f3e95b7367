#pragma once

#include <string>
#include <vector>

#include "app/model_builder.h"
#include "platform/export.h"
#include "tablemodel/family_table.h"

class RDxReal;

// A member of a family as its factory's table lists it: its name and a text for each column.
struct KxFamilyMemberSeed {
  std::wstring name;
  std::vector<std::wstring> cells;
};

// Makes the part the factory of a family, in one step: a table with a column for each parameter
// and a row for each member. A custom factory's members may take values of their own.
KX_HOST_API RDxFamilyTable* KxSeedFamilyFactory(const KxModelBuilder& part,
                                                const std::vector<RDxReal*>& columns,
                                                const std::vector<KxFamilyMemberSeed>& members,
                                                bool custom = false);
