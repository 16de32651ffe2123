#include "BaseDefence/NavArea_Building.h"
