#include "SampleCamera.h"

#include "SampleLevel.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/CustomTimelineComponent.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "Camera/CameraComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Headless/ContentClass.h"
#include "Headless/InputSimulation.h"
#include "InputCoreTypes.h"
#include "Kismet/GameplayStatics.h"
#include "Player/MainCharacter.h"

using QuillmoorSample::LogScript;

namespace
{
	// Above the middle of the base's grid, out of the way until building mode opens.
	const FVector CameraPlace(0.0, 2500.0, 3000.0);
		constexpr float CameraSpeed = 20.f;

	// An ease-in-out flight: flat at both ends.
	UCurveFloat* MakeFlightCurve()
	{
		UCurveFloat* Curve = NewObject<UCurveFloat>(nullptr, TEXT("Curve_BuildCamera"));
		for (const float Time : {0.f, 1.f})
		{
			Curve->FloatCurve.GetKey(Curve->FloatCurve.AddKey(Time, Time)).InterpMode = RCIM_Cubic;
		}
		return Curve;
	}

	UClass* MakeCameraClass()
	{
		UCurveFloat* Curve = MakeFlightCurve();
		Headless::TContentClass<ACameraBuilding_CPP> CameraClass(TEXT("BP_CameraBuilding"));
		CameraClass.Component<USceneComponent>(TEXT("DefaultSceneRoot"))
			.Component<UCameraComponent>(TEXT("Camera"), {}, TEXT("DefaultSceneRoot"))
			.Component<UCustomTimelineComponent>(TEXT("Timeline"))
			.Defaults([Curve](ACameraBuilding_CPP* Self)
			{
				Self->floatCurve = Curve;
				Self->cameraSpeed = CameraSpeed;
				// 1200 above the character's camera looking down at 60 degrees; zoomed in, 400 above at 35.
				Self->InBuildStartTransform = FTransform(FRotator(-60.f, 0.f, 0.f), FVector(0.0, 0.0, 1200.0));
				Self->closestTransformToGround = FTransform(FRotator(-35.f, 0.f, 0.f), FVector(0.0, 0.0, 400.0));
			});
		return CameraClass;
	}

	template<typename T>
	T* FindFirst(UWorld* World)
	{
		return Cast<T>(UGameplayStatics::GetActorOfClass(World, T::StaticClass()));
	}

	FString DescribeCamera(const ACameraBuilding_CPP* Camera)
	{
		return FString::Printf(TEXT("at %s, %s, zoom t %.2f"), *Camera->GetActorLocation().ToString(), *Camera->GetActorRotation().ToString(), Camera->t);
	}

	FString DescribePreview(const ABuilder* Builder)
	{
		const ABuilding_CPP* Preview = Builder->buildingPreviewList.IsEmpty() ? nullptr : Builder->buildingPreviewList.Last().Get();
		if (!IsValid(Preview))
		{
			return TEXT("no preview");
		}
		return FString::Printf(TEXT("%s at %s, mesh turned to yaw %.1f"), *Preview->GetName(), *Preview->GetActorLocation().ToString(),
			Preview->smeshBuilding ? Preview->smeshBuilding->GetComponentRotation().Yaw : 0.0);
	}

	// What the game mode's own start of play will do once the game flow wires the level.
	void WireGameMode(UWorld* World)
	{
		AGameMode_Waves_CPP* GameMode = Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(World));
		if (!GameMode)
		{
			LogScript(TEXT("Script: the level has no waves game mode, so no building mode"));
			return;
		}
		GameMode->builder = FindFirst<ABuilder>(World);
		GameMode->cameraBuilding = FindFirst<ACameraBuilding_CPP>(World);
		GameMode->playerCharacter = FindFirst<AMainCharacter>(World);
		LogScript(TEXT("Script: the game mode is given the level's builder, build camera and character"));
	}
}

namespace QuillmoorSample
{
	void BuildSampleCamera(UWorld* World)
	{
		ACameraBuilding_CPP* Camera = World->SpawnActor<ACameraBuilding_CPP>(MakeCameraClass(), CameraPlace, FRotator::ZeroRotator);
		if (ABuilder* Builder = FindFirst<ABuilder>(World))
		{
			Builder->cameraBuild = Camera;
		}
	}

	void ScriptCameraFrame(UWorld* World, const TFunctionRef<bool(double)>& At)
	{
		APlayerController* Controller = World->GetFirstPlayerController();
		ACameraBuilding_CPP* Camera = FindFirst<ACameraBuilding_CPP>(World);
		ABuilder* Builder = FindFirst<ABuilder>(World);
		if (!Controller || !Camera || !Builder)
		{
			return;
		}
		if (At(0.0))
		{
			WireGameMode(World);
		}
		if (At(18.0))
		{
			LogScript(TEXT("Script: press B (building mode)"));
		}
		if (At(18.0))
		{
			Headless::PressKey(Controller, EKeys::B);
		}
		if (At(18.05) || At(21.05))
		{
			LogScript(FString::Printf(TEXT("Script: %s is played; the camera flies from %s to %s"), *Controller->GetPawn()->GetName(),
				*Camera->startPos.GetTranslation().ToString(), *Camera->endPos.GetTranslation().ToString()));
		}
		if (At(18.1))
		{
			Headless::ReleaseKey(Controller, EKeys::B);
		}
		if (At(19.2))
		{
			LogScript(FString::Printf(TEXT("Script: the flight is over, the camera stands %s; hold W (forward)"), *DescribeCamera(Camera)));
			Headless::PressKey(Controller, EKeys::W);
		}
		if (At(19.3))
		{
			LogScript(FString::Printf(TEXT("Script: the camera moved to %s; release W, hold D (right)"), *Camera->GetActorLocation().ToString()));
			Headless::ReleaseKey(Controller, EKeys::W);
			Headless::PressKey(Controller, EKeys::D);
		}
		if (At(19.4))
		{
			LogScript(FString::Printf(TEXT("Script: the camera moved to %s; release D, three wheel steps in"), *Camera->GetActorLocation().ToString()));
			Headless::ReleaseKey(Controller, EKeys::D);
		}
		if (At(19.5) || At(19.6) || At(19.7))
		{
			Headless::MoveAxisKey(Controller, EKeys::MouseWheelAxis, 1.f);
		}
		if (At(19.8))
		{
			LogScript(FString::Printf(TEXT("Script: zoomed in, the camera stands %s"), *DescribeCamera(Camera)));
		}
		if (At(20.0))
		{
			// The first of this builder's buildings, selected as building mode opens.
			LogScript(FString::Printf(TEXT("Script: the tower is selected; the builder previews %s; press the left mouse button (build)"),
				*DescribePreview(Builder)));
		}
		if (At(20.0))
		{
			Headless::PressKey(Controller, EKeys::LeftMouseButton);
		}
		if (At(20.1))
		{
			Headless::ReleaseKey(Controller, EKeys::LeftMouseButton);
		}
		if (At(20.3))
		{
			LogScript(TEXT("Script: press Q (rotate left)"));
		}
		if (At(20.3))
		{
			Headless::PressKey(Controller, EKeys::Q);
		}
		if (At(20.4))
		{
			Headless::ReleaseKey(Controller, EKeys::Q);
			LogScript(FString::Printf(TEXT("Script: the builder previews %s; press E (rotate right)"), *DescribePreview(Builder)));
		}
		if (At(20.5))
		{
			Headless::PressKey(Controller, EKeys::E);
		}
		if (At(20.6))
		{
			Headless::ReleaseKey(Controller, EKeys::E);
			LogScript(FString::Printf(TEXT("Script: the builder previews %s"), *DescribePreview(Builder)));
		}
		if (At(21.0))
		{
			LogScript(TEXT("Script: press B (close building mode)"));
		}
		if (At(21.0))
		{
			Headless::PressKey(Controller, EKeys::B);
		}
		if (At(21.1))
		{
			Headless::ReleaseKey(Controller, EKeys::B);
		}
		if (At(22.2))
		{
			LogScript(FString::Printf(TEXT("Script: %s is played again; the camera was left %s"), *Controller->GetPawn()->GetName(), *DescribeCamera(Camera)));
		}
	}
}
