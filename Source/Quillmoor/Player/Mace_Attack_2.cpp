#include "Player/Mace_Attack_2.h"
