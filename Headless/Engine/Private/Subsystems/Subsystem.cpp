/*
 * Defines an empty constructor: the collection sets the owner and calls Initialize afterwards.
 */
#include "Subsystems/Subsystem.h"

USubsystem::USubsystem() {}
