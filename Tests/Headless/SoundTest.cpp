// Two-dimensional sounds: heard by nobody headless, so the event log is where they play.
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundWave.h"
#include "WorldTestFixture.h"

TEST_F(FWorldTest, ASoundPlayedIn2DIsLoggedByNameAndANullSoundPlaysNothing)
{
	AWorldTestActor* Speaker = Spawn<AWorldTestActor>(TEXT("Speaker"));
	USoundWave* Whoosh = NewObject<USoundWave>(Speaker, TEXT("SW_Whoosh"));
	USoundWave* Orphan = NewObject<USoundWave>(nullptr, TEXT("SW_Orphan"));
	BeginPlay();
	ClearLog();

	UGameplayStatics::PlaySound2D(Speaker, Whoosh);
	UGameplayStatics::PlaySound2D(Speaker, nullptr);
	UGameplayStatics::PlaySound2D(Speaker, Whoosh, 0.5f, 2.f, 0.25f, nullptr, Speaker, false);
	// A context object outside any world has nowhere to play.
	UGameplayStatics::PlaySound2D(Orphan, Whoosh);

	EXPECT_EVENT_LOG({
		"Sound SW_Whoosh 2D",
		"Sound SW_Whoosh 2D",
		"LogScript Warning: No world was found for object (/Engine/Transient.SW_Orphan) passed in to UEngine::GetWorldFromContextObject().",
	});
}
