#include "BaseDefence/BuildingHealthBar_CPP.h"
