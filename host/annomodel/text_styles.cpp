#include "annomodel/text_styles.h"

RSE_DEFINE_OBJECT(FWxStyle);
RSE_DEFINE_OBJECT(DUxTextStyle);
