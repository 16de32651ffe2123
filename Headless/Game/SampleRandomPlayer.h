// A seeded random player: it presses and releases the game's keys, aims the mouse, clicks the building menu and
// turns the wheel, drawing every choice from a generator of its own, so that the game's FMath::Rand() sequence
// is the game's alone. Its choices lean towards what makes a game: walking up to trees, rocks, bags and enemies,
// gathering and fighting there, and opening building mode to place, upgrade and destroy buildings.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Math/RandomStream.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "SampleWorldStamp.h"

class AActor;
class ABuilder;
class AMainCharacter;
class APlayerController;
class UWorld;

namespace QuillmoorSample
{
	class FSampleRandomPlayer
	{
	public:
		explicit FSampleRandomPlayer(int32 Seed);

		// The keys and mouse for the frame about to run at this time.
		void PlayFrame(UWorld* World, double Time, double DeltaSeconds);

		// A new game: the keys held were the old controller's, and the next choice comes at once.
		void StartGame();

	private:
		enum class EGoal : uint8
		{
			None,
			Gather,
			Fight,
			// To a workbench, whose range lets building mode place more than workbenches, then B.
			Build,
		};

		void ReleaseDueKeys(APlayerController* Controller, double Time);
		void Hold(APlayerController* Controller, int32 KeyIndex, double Time, double Seconds);
		void Tap(APlayerController* Controller, int32 KeyIndex, double Time);
		void ReleaseMovement(APlayerController* Controller);

		void ChooseOnFoot(UWorld* World, APlayerController* Controller, AMainCharacter* Player, double Time);
		void ChooseInBuildingMode(UWorld* World, APlayerController* Controller, ABuilder* Builder, double Time);
		// Walks towards the goal's actor and, once there, gathers or strikes.
		void PursueGoal(UWorld* World, APlayerController* Controller, AMainCharacter* Player, double Time);
		AActor* PickGoalActor(UWorld* World, EGoal Goal, const FVector& From);
		void AimNear(APlayerController* Controller, const FVector& Point, double Spread);
		void AimAtRandomTile(UWorld* World, APlayerController* Controller);
		bool ClickMenuButton(ABuilder* Builder);

		FRandomStream Stream;
		// When each of the player's keys is let go; negative for a key that is up.
		TArray<double> ReleaseTimes;
		// No held key is due before this: most frames release nothing, and then the keys need not be walked.
		double EarliestRelease = 0.0;
		double NextChoiceTime = 0.0;
		EGoal Goal = EGoal::None;
		TWeakObjectPtr<AActor> GoalActor;
		double GoalGiveUpTime = 0.0;
		// The player and the builder, looked up every frame, found again only when the world's actors change.
		TFirstActorLookup<AMainCharacter> PlayerLookup;
		TFirstActorLookup<ABuilder> BuilderLookup;
	};
}
