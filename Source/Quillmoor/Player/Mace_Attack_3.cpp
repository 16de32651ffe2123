#include "Player/Mace_Attack_3.h"
