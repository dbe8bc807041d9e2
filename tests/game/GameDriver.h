// The game tests drive the game through the autoplay's driver: one code path for the tests, the
// scripted player, the monkey and the replayer.
#pragma once

#include "autoplay/GameDriver.h"
