/*
 * Static helpers for spawning, finding actors and players, pausing, sound and time. Those that
 * take a context object find its world through GEngine, and without an engine or a world they give
 * an empty result such as null, zero or false, so callers must be ready for that. Player indexes
 * are positions among the controllers that still exist, not stored ids, and can shift when one
 * goes away. Deferred spawning takes two calls, with FinishSpawningActor completing what
 * BeginDeferredActorSpawnFromClass started.
 */
#include "Kismet/GameplayStatics.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/GameModeBase.h"
#include "Headless/EventLog.h"
#include "Sound/SoundBase.h"
#include "UObject/Interface.h"

namespace
{
	// The engine is asked to log an object that has no world; a missing engine gives null with no
	// log.
	UWorld* GetWorldOf(const UObject* WorldContextObject)
	{
		return GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull) : nullptr;
	}

	// The world's live actors in list order, for every lookup below.
	template <typename TPredicate> void ForEachLiveActor(const UObject* WorldContextObject, TPredicate&& Predicate)
	{
		UWorld* World = GetWorldOf(WorldContextObject);
		if (!World)
		{
			return;
		}
		const TArray<AActor*>& Actors = World->GetActors();
		// Walks by index and reads Num() again on each pass, so a callback that adds actors does
		// not leave a dangling iterator.
		for (int32 Index = 0; Index < Actors.Num(); ++Index)
		{
			AActor* Actor = Actors[Index];
			// Actors that are no longer valid are passed over without ending the walk; a callback
			// ends it by returning false.
			if (IsValid(Actor) && !Predicate(Actor))
			{
				return;
			}
		}
	}
}

UObject* UGameplayStatics::SpawnObject(TSubclassOf<UObject> ObjectClass, UObject* Outer)
{
	UClass* Class = ObjectClass.Get();
	if (!Class || !Outer)
	{
		return nullptr;
	}
	// Abstract classes cannot be instantiated and actors must be spawned into a world, so both are
	// refused with null.
	if (Class->HasAnyClassFlags(CLASS_Abstract) || Class->IsChildOf(AActor::StaticClass()))
	{
		return nullptr;
	}
	return NewObject<UObject>(Outer, Class);
}

AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
														   const FTransform& SpawnTransform,
														   ESpawnActorCollisionHandlingMethod CollisionHandlingOverride, AActor* Owner)
{
	UWorld* World = GetWorldOf(WorldContextObject);
	if (!World || !ActorClass.Get())
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnParams;
	// Holds construction back so that the caller can set properties on the actor before passing it
	// to FinishSpawningActor.
	SpawnParams.bDeferConstruction = true;
	SpawnParams.Owner = Owner;
	SpawnParams.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
	return World->SpawnActor(ActorClass.Get(), &SpawnTransform, SpawnParams);
}

// Null passes straight through, so the result of a failed deferred spawn can be handed in as it
// is.
AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
	if (Actor)
	{
		Actor->FinishSpawning(SpawnTransform);
	}
	return Actor;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldOf(WorldContextObject);
	return World ? World->GetGameInstance() : nullptr;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldOf(WorldContextObject);
	return World ? World->GetAuthGameMode() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	UWorld* World = GetWorldOf(WorldContextObject);
	if (!World || PlayerIndex < 0)
	{
		return nullptr;
	}
	int32 Index = 0;
	for (FConstPlayerControllerIterator Iterator = World->GetPlayerControllerIterator(); Iterator; ++Iterator)
	{
		APlayerController* PlayerController = Iterator->Get();
		// Stale entries take no index: with a stale entry followed by A and B, index 0 gives A and
		// index 1 gives B.
		if (!PlayerController)
		{
			continue;
		}
		if (Index == PlayerIndex)
		{
			return PlayerController;
		}
		++Index;
	}
	return nullptr;
}

// Null means either no such player or a player without a pawn.
APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	APlayerController* PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
	return PlayerController ? PlayerController->GetPawn() : nullptr;
}

// A pawn that is not a character also gives null.
ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex)
{
	APlayerController* PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
	return PlayerController ? Cast<ACharacter>(PlayerController->GetPawn()) : nullptr;
}

// The inverse of GetPlayerController, so it has to leave stale entries uncounted in the same way:
// in a list of stale, A, B the answer for B is 1. Returns -1 for a null player, one without a
// world or one not in the list.
int32 UGameplayStatics::GetPlayerControllerID(APlayerController* Player)
{
	UWorld* World = Player ? Player->GetWorld() : nullptr;
	if (!World)
	{
		return -1;
	}
	int32 Index = 0;
	for (FConstPlayerControllerIterator Iterator = World->GetPlayerControllerIterator(); Iterator; ++Iterator)
	{
		APlayerController* PlayerController = Iterator->Get();
		if (PlayerController == Player)
		{
			return Index;
		}
		Index += PlayerController ? 1 : 0;
	}
	return -1;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors)
{
	// Cleared before the checks, so an early return leaves an empty list and not the caller's old
	// contents.
	OutActors.Reset();
	// No class finds nothing, rather than every actor.
	UClass* Class = ActorClass.Get();
	if (!Class)
	{
		return;
	}
	const UWorld* World = GetWorldOf(WorldContextObject);
	if (!World)
	{
		return;
	}
	OutActors.Append(World->GetValidActorsOfClass(Class));
}

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
	UClass* Class = ActorClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	const UWorld* World = GetWorldOf(WorldContextObject);
	if (!World)
	{
		return nullptr;
	}
	// The world keeps its actors per class in list order: the first live one of them is the first in the list.
	for (AActor* Actor : World->GetActorsOfClass(Class))
	{
		if (IsValid(Actor))
		{
			return Actor;
		}
	}
	return nullptr;
}

void UGameplayStatics::GetAllActorsWithInterface(const UObject* WorldContextObject, TSubclassOf<UInterface> Interface,
												 TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	UClass* InterfaceClass = Interface.Get();
	if (!InterfaceClass)
	{
		return;
	}
	// Content classes that implement it in script only count too.
	ForEachLiveActor(WorldContextObject,
					 [InterfaceClass, &OutActors](AActor* Actor)
					 {
						 if (Actor->GetClass()->ImplementsInterface(InterfaceClass))
						 {
							 OutActors.Add(Actor);
						 }
						 // Keeps the walk going after a match, since all of them are wanted.
						 return true;
					 });
}

// The engine pauses through the first local player controller, which asks the game mode; until player
// controllers exist the world's pause state is set directly.
bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
	UWorld* World = GetWorldOf(WorldContextObject);
	if (!World)
	{
		return false;
	}
	World->SetPaused(bPaused);
	// True means that a world was found, even if it was already in the wanted state.
	return true;
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldOf(WorldContextObject);
	return World && World->IsPaused();
}

// Leaves a line such as "Sound Click 2D" in the event log instead of playing anything here;
// volume, pitch, start time and the other settings are not recorded.
void UGameplayStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float /*VolumeMultiplier*/,
								   float /*PitchMultiplier*/, float /*StartTime*/, USoundConcurrency* /*ConcurrencySettings*/,
								   const AActor* /*OwningActor*/, bool /*bIsUISound*/)
{
	if (!Sound)
	{
		return;
	}
	if (!GetWorldOf(WorldContextObject))
	{
		return;
	}
	Headless::FEventLog::Get().Add(Headless::EEventKind::Sound, "Sound " + std::string(*Sound->GetName()) + " 2D");
}

// Zero stands for no world as well as for a world whose clock is at zero.
double UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldOf(WorldContextObject);
	return World ? World->GetTimeSeconds() : 0.0;
}

double UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldOf(WorldContextObject);
	return World ? World->GetRealTimeSeconds() : 0.0;
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldOf(WorldContextObject);
	return World ? World->GetDeltaSeconds() : 0.f;
}
