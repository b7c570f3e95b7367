#pragma once

#include "sweep/scenes.h"

Scene QStampScene();

// A qStamp document: the table that a placed qStamp's definition finds there, and a punch tool
// as a component.
Scene QStampDocumentScene();
