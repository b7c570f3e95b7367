#pragma once

#include "sweep/scenes.h"

Scene QStampScene();
