/*
 * Gives the damage meter's reset event its single, program-wide instance.
 */
#include "game/core/Delegate_Manager.h"

Reset_DPS_Meter Delegate_Manager::DPS_Reset;
