/*
 * Declares the builder of the point cloud scene for the sweep.
 */
#pragma once

#include "sweep/scenes.h"

Scene PointCloudScene();
