#include "annomodel/leaders.h"

RSE_DEFINE_OBJECT(DUxLeaderNode);
RSE_DEFINE_OBJECT(DUxLeaderNodeTree);
