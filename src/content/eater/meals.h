/*
 * Declares the meals, each call making a fresh workpiece.
 */
#pragma once

#include "content/sander/workpiece.h"

namespace Content::Eater {

Sander::Workpiece HotDog();
Sander::Workpiece IceLolly();
Sander::Workpiece SushiRoll();

}  // namespace Content::Eater
