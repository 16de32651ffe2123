#include "BaseDefence/Enemy_CPP.h"

AEnemy_CPP::AEnemy_CPP()
{
}
