#include "app/family_builder.h"

#include <stdexcept>

#include "objstore/representation.h"
#include "paramcore/parameters/real.h"

RDxFamilyTable* KxSeedFamilyFactory(const KxModelBuilder& part,
                                    const std::vector<RDxReal*>& columns,
                                    const std::vector<KxFamilyMemberSeed>& members, bool custom) {
  for (const KxFamilyMemberSeed& member : members) {
    if (member.cells.size() != columns.size())
      throw std::invalid_argument("a member needs a text for each column");
  }
  RDxFamilyTable* table = nullptr;
  part.Edit([&] {
    table = KxEnsureAttribute<RDxFamilyTable>(part.Root());
    for (RDxReal* parameter : columns)
      table->AddColumn(parameter->GetName(), parameter, 0);
    for (const KxFamilyMemberSeed& member : members) {
      UFKxFamilyRow* row = table->AddRow(member.name);
      for (std::size_t column = 0; column < columns.size(); ++column)
        row->SetCell(columns[column]->GetName(), member.cells[column]);
    }
    table->SetCustom(custom);
  });
  part.Service(&CKxDocument::GetRepresentation).SetRole(UFKxRep::Role::kFamilyFactory);
  return table;
}
