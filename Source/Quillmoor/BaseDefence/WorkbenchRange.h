// What both workbench classes do once they have found the player: a character close enough to the workbench is
// marked as within its range, and the builder's menu enables its buttons to match.
#pragma once

#include "CoreMinimal.h"

class AActor;

namespace WorkbenchRange
{
	// Distance between the two root locations, in doubles and then as float; a distance equal to the range is
	// within it. Only a main character is marked, and the mark is only ever set: the builder clears it when
	// building mode closes.
	void MarkPlayerIfInRange(const AActor* Workbench, float Range, AActor* Player);
}
