#include "annomodel/text_styles.h"

RSE_DEFINE_OBJECT(DUxTextStyle);
