#include "featsvc/surfaces/placeholder_sheet.h"

#include <optional>

#include "dsgmodel/feature.h"

RDxBody* KxMakePlaceholderSheet(RDxFragment& fragment, const RDxBody& from) {
  const MIxShape* shape = from.GetShape();
  return fragment.Create<RDxBody>(shape ? std::optional<MIxShape>(*shape) : std::nullopt,
                                  /*solid=*/false);
}
