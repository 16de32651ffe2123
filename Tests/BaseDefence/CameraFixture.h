// The base-building level with the build camera as the content places it: a camera class with its root, camera,
// timeline component and an ease-in-out flight curve (the build view 1000 above the character's camera, pitched
// down 60 degrees; the zoomed-in end 300 above it at 30 degrees), the builder that records the camera's requests,
// and the game mode's builder, camera and character wired as the game mode will wire them. Frames of 0.25 s, so
// that a flight takes four frames and the curve reads 0.15625, 0.5 and 0.84375 on the way.
#pragma once

#include "BuilderFixture.h"
#include "CameraTestTypes.h"

#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/CustomTimelineComponent.h"
#include "Camera/CameraComponent.h"
#include "Curves/CurveFloat.h"
#include "GameFramework/SpringArmComponent.h"
#include <string>

namespace Headless::Testing
{
	class FCameraFixture : public FBuilderFixture
	{
	protected:
		inline static const FVector CameraStart = FVector(0.0, 0.0, 2000.0);

		void SetUp() override
		{
			DeltaSeconds = 0.25f;
			FBuilderFixture::SetUp();
			// The level's builder, replaced before play by one that records what the camera asks of it.
			Builder->Destroy();
			Builder = World->SpawnActor<ACameraTestBuilder>(ACameraTestBuilder::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
			SetTable(TEXT("buildingDT"), BuildingDT);
			SetTable(TEXT("buildingDatas"), BuildingDatas);
			SetTable(TEXT("nexusMeshesDT"), NexusMeshes);
			SetObjectProperty(Builder, TEXT("building_UI"), Menu);
		}

		// The content's camera class; the parts a test leaves out are what it is about.
		UClass* MakeCameraClass(bool bWithTimeline = true, bool bWithCurve = true)
		{
			TContentClass<ACameraBuilding_CPP> CameraClass(TEXT("BP_CameraBuilding"));
			CameraClass.Component<USceneComponent>(TEXT("DefaultSceneRoot")).Component<UCameraComponent>(TEXT("Camera"), {}, TEXT("DefaultSceneRoot"));
			if (bWithTimeline)
			{
				CameraClass.Component<UCustomTimelineComponent>(TEXT("Timeline"));
			}
			UCurveFloat* Curve = bWithCurve ? MakeEaseInOut() : nullptr;
			CameraClass.Defaults([Curve](ACameraBuilding_CPP* Self)
			{
				Self->floatCurve = Curve;
				Self->InBuildStartTransform = FTransform(FRotator(-60.f, 0.f, 0.f), FVector(0.0, 0.0, 1000.0));
				Self->closestTransformToGround = FTransform(FRotator(-30.f, 0.f, 0.f), FVector(0.0, 0.0, 300.0));
			});
			return CameraClass;
		}

		static UCurveFloat* MakeEaseInOut()
		{
			UCurveFloat* Curve = NewObject<UCurveFloat>(nullptr, TEXT("Curve_BuildCamera"));
			for (const float Time : {0.f, 1.f})
			{
				Curve->FloatCurve.GetKey(Curve->FloatCurve.AddKey(Time, Time)).InterpMode = RCIM_Cubic;
			}
			return Curve;
		}

		// Places the camera and lets play begin, the game mode linking it; the character's arm looks down 30 degrees,
		// so its camera stands at (2740.192, 0, 250).
		void StartCameraLevel(UClass* CameraClass = nullptr)
		{
			Camera = Spawn<ACameraBuilding_CPP>(CameraClass ? CameraClass : MakeCameraClass(), CameraStart);
			Builder->cameraBuild = Camera;
			StartLevel();
			Player->GetCameraBoom()->SetRelativeRotation(FRotator(-30.f, 0.f, 0.f));
		}

		static std::string Describe(const FVector& Location)
		{
			return std::string(*FString::Printf(TEXT("(%.3f, %.3f, %.3f)"), Location.X, Location.Y, Location.Z));
		}

		static std::string Describe(const FRotator& Rotation)
		{
			return std::string(*FString::Printf(TEXT("P %.3f Y %.3f R %.3f"), Rotation.Pitch, Rotation.Yaw, Rotation.Roll));
		}

		// Who is played, where the camera stands and how it looks, the zoom and the timeline.
		std::string DescribeCamera() const
		{
			const APawn* Pawn = PlayerController ? PlayerController->GetPawn() : nullptr;
			const float* Time = Camera->timeline ? FindPropertyValue<float>(Camera->timeline, TEXT("time")) : nullptr;
			return "playing " + std::string(Pawn ? *Pawn->GetName() : "nobody") + ", camera at " + Describe(Camera->GetActorLocation()) + " " +
				Describe(Camera->GetRootComponent()->GetRelativeRotation()) + ", t " + DescribeFloat(Camera->t, true) + ", time " +
				(Time ? DescribeFloat(*Time, true) + (Camera->timeline->IsPlaying() ? " playing" : "") : std::string("none"));
		}

		// Frames, each followed by where the camera stands.
		void TickDescribed(int32 Frames)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				Tick();
				LogStep(DescribeCamera());
			}
		}

	public:
		// The log of what the camera does: the test's steps, the builder's requests, broadcasts, messages and
		// possessions (the rest of the Blueprint events are the builder's and the previews' own).
		static FLines CameraLog()
		{
			FLines Lines;
			for (const FEventLogEntry& Entry : FEventLog::Get().Entries())
			{
				if (Entry.Kind != EEventKind::BlueprintEvent || Entry.Text.find("Possess") != std::string::npos)
				{
					Lines.push_back(Entry.Text);
				}
			}
			return Lines;
		}

	protected:
		ACameraBuilding_CPP* Camera = nullptr;
	};
}

#define EXPECT_CAMERA_LOG(...) EXPECT_EQ(CameraLog(), ::Headless::Testing::WithoutMessagesInShipping(::Headless::Testing::FLines __VA_ARGS__))
