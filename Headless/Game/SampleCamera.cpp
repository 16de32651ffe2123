#include "SampleCamera.h"

#include "SampleLevel.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/CustomTimelineComponent.h"
#include "Camera/CameraComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Headless/ContentClass.h"
#include "Headless/InputSimulation.h"
#include "InputCoreTypes.h"
#include "Kismet/GameplayStatics.h"

using QuillmoorSample::LogScript;

namespace
{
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
}

namespace QuillmoorSample
{
	ACameraBuilding_CPP* SpawnSampleCamera(UWorld* World, const FVector& Location)
	{
		return World->SpawnActor<ACameraBuilding_CPP>(MakeCameraClass(), Location, FRotator::ZeroRotator);
	}

	// The builder's session presses B: building mode opens at 18.5, closes at 22.0, opens again at 23.0 before the
	// flight out has ended, and closes for good at 27.9. The camera's own keys go in while it first stands open.
	void ScriptCameraFrame(UWorld* World, const TFunctionRef<bool(double)>& At)
	{
		APlayerController* Controller = World->GetFirstPlayerController();
		ACameraBuilding_CPP* Camera = FindFirst<ACameraBuilding_CPP>(World);
		ABuilder* Builder = FindFirst<ABuilder>(World);
		if (!Controller || !Camera || !Builder)
		{
			return;
		}
		if (At(18.55))
		{
			LogScript(FString::Printf(TEXT("Script: %s is played; the camera flies from %s to %s"), *Controller->GetPawn()->GetName(),
				*Camera->startPos.GetTranslation().ToString(), *Camera->endPos.GetTranslation().ToString()));
		}
		if (At(19.1))
		{
			LogScript(FString::Printf(TEXT("Script: the tower is chosen, the builder previews %s; press the left mouse button (build)"),
				*DescribePreview(Builder)));
			Headless::PressKey(Controller, EKeys::LeftMouseButton);
		}
		if (At(19.15))
		{
			Headless::ReleaseKey(Controller, EKeys::LeftMouseButton);
			LogScript(FString::Printf(TEXT("Script: the placement test said %s; press Q (rotate left)"),
				*FString(Headless::DescribeValue(Builder->buildingStatusMessage).c_str())));
			Headless::PressKey(Controller, EKeys::Q);
		}
		if (At(19.2))
		{
			Headless::ReleaseKey(Controller, EKeys::Q);
			LogScript(FString::Printf(TEXT("Script: the builder previews %s; press E (rotate right)"), *DescribePreview(Builder)));
			Headless::PressKey(Controller, EKeys::E);
		}
		if (At(19.25))
		{
			Headless::ReleaseKey(Controller, EKeys::E);
			LogScript(FString::Printf(TEXT("Script: the builder previews %s"), *DescribePreview(Builder)));
		}
		if (At(19.55))
		{
			LogScript(FString::Printf(TEXT("Script: the flight is over, the camera stands %s; hold W (forward)"), *DescribeCamera(Camera)));
			Headless::PressKey(Controller, EKeys::W);
		}
		if (At(19.65))
		{
			LogScript(FString::Printf(TEXT("Script: the camera moved to %s; release W, hold D (right)"), *Camera->GetActorLocation().ToString()));
			Headless::ReleaseKey(Controller, EKeys::W);
			Headless::PressKey(Controller, EKeys::D);
		}
		if (At(19.75))
		{
			LogScript(FString::Printf(TEXT("Script: the camera moved to %s; release D, three wheel steps in"), *Camera->GetActorLocation().ToString()));
			Headless::ReleaseKey(Controller, EKeys::D);
		}
		if (At(19.75) || At(19.8) || At(19.85))
		{
			Headless::MoveAxisKey(Controller, EKeys::MouseWheelAxis, 1.f);
		}
		if (At(19.9))
		{
			LogScript(FString::Printf(TEXT("Script: zoomed in, the camera stands %s"), *DescribeCamera(Camera)));
		}
		if (At(22.05) || At(27.95))
		{
			LogScript(FString::Printf(TEXT("Script: the camera flies back from %s to %s"), *Camera->endPos.GetTranslation().ToString(),
				*Camera->startPos.GetTranslation().ToString()));
		}
		if (At(23.05))
		{
			LogScript(FString::Printf(TEXT("Script: building mode opened again before the flight out ended: %s is still played and flies back in from %s to %s"),
				*Controller->GetPawn()->GetName(), *Camera->startPos.GetTranslation().ToString(), *Camera->endPos.GetTranslation().ToString()));
		}
		if (At(29.0))
		{
			LogScript(FString::Printf(TEXT("Script: %s is played again; the camera was left %s"), *Controller->GetPawn()->GetName(), *DescribeCamera(Camera)));
		}
	}
}
