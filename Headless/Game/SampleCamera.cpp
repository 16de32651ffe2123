/*
 * Makes the build camera's content class in code and spawns one actor of it at the given place.
 * The flight curve is made first because the class defaults capture it, and each spawn makes curve
 * and class again.
 */
#include "SampleCamera.h"

#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/CustomTimelineComponent.h"
#include "Camera/CameraComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"

namespace
{
	constexpr float CameraSpeed = 20.f;

	// An ease-in-out flight: flat at both ends.
	UCurveFloat* MakeFlightCurve()
	{
		UCurveFloat* Curve = NewObject<UCurveFloat>(nullptr, TEXT("Curve_BuildCamera"));
		for (const float Time : {0.f, 1.f})
		{
			// AddKey starts a key on linear interpolation, so each is switched to cubic; time
			// doubles as value, giving the keys (0, 0) and (1, 1).
			Curve->FloatCurve.GetKey(Curve->FloatCurve.AddKey(Time, Time)).InterpMode = RCIM_Cubic;
		}
		return Curve;
	}

	UClass* MakeCameraClass()
	{
		UCurveFloat* Curve = MakeFlightCurve();
		Headless::TContentClass<ACameraBuilding_CPP> CameraClass(TEXT("BP_CameraBuilding"));
		// The camera names DefaultSceneRoot as its parent, so the root is added before it.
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
}

namespace QuillmoorSample
{
	ACameraBuilding_CPP* SpawnSampleCamera(UWorld* World, const FVector& Location)
	{
		return World->SpawnActor<ACameraBuilding_CPP>(MakeCameraClass(), Location, FRotator::ZeroRotator);
	}
}
