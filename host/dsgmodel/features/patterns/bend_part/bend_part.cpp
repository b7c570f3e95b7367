/*
 * Holds only the object definition of RDxPathWire, with no behaviour.
 */
#include "dsgmodel/features/patterns/bend_part/bend_part.h"

RSE_DEFINE_OBJECT(RDxPathWire);
