#include "assembly/features/placed/thread_feature.h"

#include "features/placed/thread/thread_feature_members.h"

template class CKxThreadOf<CKxAssemblyPartFeatureBase>;
