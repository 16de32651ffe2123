#include "Player/Mace_Attack_1.h"
