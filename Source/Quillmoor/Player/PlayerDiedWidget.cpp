#include "Player/PlayerDiedWidget.h"
