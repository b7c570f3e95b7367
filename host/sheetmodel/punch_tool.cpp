#include "sheetmodel/punch_tool.h"

RSE_DEFINE_OBJECT(RDxPunchToolTransformMap);
RSE_DEFINE_OBJECT(MBRDxPunchToolFeature);

std::optional<std::size_t> MBRDxPunchToolFeature::FindArgument(MBxPunchArgumentKind kind,
                                                               MBxPunchArgumentRole role) const {
  const std::vector<MBxPunchArgument>& arguments = GetArguments();
  for (std::size_t position = arguments.size(); position > 0; --position) {
    if (arguments[position - 1] == MBxPunchArgument{kind, role}) {
      return position - 1;
    }
  }
  return std::nullopt;
}
