#include "Quillmoor.h"
#include "Modules/ModuleManager.h"

// The game's primary module; everything else starts from the engine's framework classes.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Quillmoor, "Quillmoor");
