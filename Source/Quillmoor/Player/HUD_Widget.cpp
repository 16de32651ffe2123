#include "Player/HUD_Widget.h"
