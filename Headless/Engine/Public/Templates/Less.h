#pragma once

#include "Templates/Sorting.h"
