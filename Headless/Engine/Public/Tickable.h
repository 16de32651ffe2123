// Objects that tick once per frame without being actors or components: they register themselves when constructed
// and leave the list when destroyed.
#pragma once

#include "CoreMinimal.h"
#include "Stats/Stats.h"

class UWorld;

enum class ETickableTickType : uint8
{
	// Asks IsTickable() every frame.
	Conditional,
	// Ticks every frame without asking.
	Always,
	// Never ticks: taken off the list when its registration is processed.
	Never,
};

class FTickableObjectBase
{
public:
	virtual ~FTickableObjectBase() = default;

	virtual void Tick(float DeltaTime) = 0;
	virtual ETickableTickType GetTickableTickType() const { return ETickableTickType::Conditional; }
	virtual bool IsTickable() const { return true; }
	virtual TStatId GetStatId() const = 0;
};

class FTickableGameObject : public FTickableObjectBase
{
public:
	FTickableGameObject();
	FTickableGameObject(const FTickableGameObject& Other);
	FTickableGameObject& operator=(const FTickableGameObject& Other) = default;
	~FTickableGameObject() override;

	// Null ticks with every world's frame; a world ticks only its own objects and those without a world.
	virtual UWorld* GetTickableGameObjectWorld() const { return nullptr; }
	virtual bool IsTickableWhenPaused() const { return false; }
	virtual bool IsTickableInEditor() const { return false; }

	// The tickable pass of a world's frame. Objects registered since the last pass join now (their tick type
	// can only be asked once construction has finished); objects destroyed during the pass are skipped.
	static void TickObjects(UWorld* World, int32 TickType, bool bIsPaused, float DeltaSeconds);
};
