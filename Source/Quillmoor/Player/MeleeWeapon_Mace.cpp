#include "Player/MeleeWeapon_Mace.h"
