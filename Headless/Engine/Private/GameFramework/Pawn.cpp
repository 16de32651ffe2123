#include "GameFramework/Pawn.h"

APawn::APawn()
{
}
