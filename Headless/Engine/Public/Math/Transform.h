// TTransform: FTransform, rotation (quaternion), translation and 3D scale, applied scale first, then rotation,
// then translation. A * B applies A first, then B, so ChildRelative * ParentWorld = ChildWorld. Negative scales
// take the same quaternion path (the engine switches to matrices for them).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace UE::Math
{
	// Carries points and directions between spaces by scaling, rotating and then translating, and
	// undoes that in the reverse order. With scale 2, yaw 90 and translation (10, 0, 0), the point
	// (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0). The three parts are set
	// independently, and the setters store a rotation as given, so callers supply a unit
	// quaternion. Composition keeps one scale per axis and no shear, which makes products and
	// inverses exact for uniform scale but approximate where uneven scale meets a rotation.
	template<typename T>
	struct TTransform
	{
		using FReal = T;

		static const TTransform<T> Identity;

		// Written with plain numbers and not with the static constants of TQuat and TVector, so it
		// does not depend on those being initialized earlier.
		constexpr TTransform()
			: Rotation(T(0), T(0), T(0), T(1))
			, Translation(T(0), T(0), T(0))
			, Scale3D(T(1), T(1), T(1))
		{
		}

		// Delegates to the default constructor, so this form also starts as the identity and not
		// as raw memory.
		explicit TTransform(ENoInit)
			: TTransform()
		{
		}

		constexpr explicit TTransform(const TVector<T>& InTranslation)
			: Rotation(TQuat<T>::Identity)
			, Translation(InTranslation)
			, Scale3D(TVector<T>::OneVector)
		{
		}

		explicit TTransform(const TQuat<T>& InRotation)
			: Rotation(InRotation)
			, Translation(TVector<T>::ZeroVector)
			, Scale3D(TVector<T>::OneVector)
		{
		}

		explicit TTransform(const TRotator<T>& InRotation)
			: Rotation(InRotation.Quaternion())
			, Translation(TVector<T>::ZeroVector)
			, Scale3D(TVector<T>::OneVector)
		{
		}

		constexpr TTransform(const TQuat<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>::OneVector)
			: Rotation(InRotation)
			, Translation(InTranslation)
			, Scale3D(InScale3D)
		{
		}

		TTransform(const TRotator<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>::OneVector)
			: Rotation(InRotation.Quaternion())
			, Translation(InTranslation)
			, Scale3D(InScale3D)
		{
		}

		template<typename FArg>
			requires(!std::is_same_v<T, FArg>)
		explicit TTransform(const TTransform<FArg>& From)
			: Rotation(TQuat<T>(From.GetRotation()))
			, Translation(TVector<T>(From.GetTranslation()))
			, Scale3D(TVector<T>(From.GetScale3D()))
		{
		}

		// ---- Components ----------------------------------------------------------------------------------------

		const TVector<T>& GetLocation() const { return Translation; }
		const TVector<T>& GetTranslation() const { return Translation; }
		const TQuat<T>& GetRotation() const { return Rotation; }
		const TVector<T>& GetScale3D() const { return Scale3D; }
		TRotator<T> Rotator() const { return Rotation.Rotator(); }

		void SetLocation(const TVector<T>& Origin) { Translation = Origin; }
		void SetTranslation(const TVector<T>& NewTranslation) { Translation = NewTranslation; }
		void SetRotation(const TQuat<T>& NewRotation) { Rotation = NewRotation; }
		void SetScale3D(const TVector<T>& NewScale3D) { Scale3D = NewScale3D; }
		void AddToTranslation(const TVector<T>& DeltaTranslation) { Translation += DeltaTranslation; }
		void MultiplyScale3D(const TVector<T>& Scale3DMultiplier) { Scale3D *= Scale3DMultiplier; }
		// The right factor acts first, so DeltaRotation is applied ahead of the current rotation,
		// in local space; Translation stays as it is.
		void ConcatenateRotation(const TQuat<T>& DeltaRotation) { Rotation = Rotation * DeltaRotation; }
		// Sets the scale to one outright, whatever it was, and renormalizes the rotation;
		// Translation keeps its value and Tolerance has no effect.
		void RemoveScaling(T Tolerance = UE_SMALL_NUMBER)
		{
			(void)Tolerance;
			Scale3D = TVector<T>::OneVector;
			Rotation.Normalize();
		}

		void SetComponents(const TQuat<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D)
		{
			Rotation = InRotation;
			Translation = InTranslation;
			Scale3D = InScale3D;
		}

		void SetIdentity()
		{
			Rotation = TQuat<T>::Identity;
			Translation = TVector<T>::ZeroVector;
			Scale3D = TVector<T>::OneVector;
		}

		T GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
		T GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }

		// ---- Applying ------------------------------------------------------------------------------------------

		TVector<T> TransformPosition(const TVector<T>& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
		TVector<T> TransformPositionNoScale(const TVector<T>& V) const { return Rotation.RotateVector(V) + Translation; }
		// For directions and offsets: no translation is added, so (1, 0, 0) under the same example
		// transform ends as (0, 2, 0).
		TVector<T> TransformVector(const TVector<T>& V) const { return Rotation.RotateVector(Scale3D * V); }
		TVector<T> TransformVectorNoScale(const TVector<T>& V) const { return Rotation.RotateVector(V); }
		TQuat<T> TransformRotation(const TQuat<T>& Q) const { return Rotation * Q; }

		TVector<T> InverseTransformPosition(const TVector<T>& V) const
		{
			// Undoes translation, rotation and scale in that order: (10, 2, 0) becomes (0, 2, 0),
			// then (2, 0, 0), then (1, 0, 0). An axis with zero scale comes back as 0.
			return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
		}
		TVector<T> InverseTransformPositionNoScale(const TVector<T>& V) const { return Rotation.UnrotateVector(V - Translation); }
		TVector<T> InverseTransformVector(const TVector<T>& V) const
		{
			return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
		}
		TVector<T> InverseTransformVectorNoScale(const TVector<T>& V) const { return Rotation.UnrotateVector(V); }
		TQuat<T> InverseTransformRotation(const TQuat<T>& Q) const { return Rotation.Inverse() * Q; }

		// The direction of an axis after rotation (scale ignored).
		TVector<T> GetUnitAxis(EAxis::Type InAxis) const
		{
			return TransformVectorNoScale(AxisVector(InAxis));
		}

		TVector<T> GetScaledAxis(EAxis::Type InAxis) const
		{
			return TransformVector(AxisVector(InAxis));
		}

		// ---- Composition ---------------------------------------------------------------------------------------

		// This first, then Other.
		TTransform operator*(const TTransform& Other) const
		{
			TTransform Result;
			Result.Rotation = Other.Rotation * Rotation;
			// Scales multiply axis by axis without regard to the rotation between them. A child
			// yawed 90 under a parent scale of (2, 1, 1) gets X scale 2, although its X axis lies
			// along the parent's Y.
			Result.Scale3D = Scale3D * Other.Scale3D;
			// Treats this translation as a point in Other's space, with the same steps as
			// Other.TransformPosition.
			Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
			return Result;
		}

		TTransform& operator*=(const TTransform& Other)
		{
			*this = *this * Other;
			return *this;
		}

		// Applied after this transform, so it also swings Translation round the origin, unlike
		// ConcatenateRotation.
		TTransform operator*(const TQuat<T>& Other) const { return *this * TTransform(Other); }

		// The pointers must not be null. OutTransform may be A or B, because the product is
		// complete in a temporary before it is assigned.
		static void Multiply(TTransform* OutTransform, const TTransform* A, const TTransform* B)
		{
			*OutTransform = *A * *B;
		}

		TTransform Inverse() const
		{
			const TQuat<T> InvRotation = Rotation.Inverse();
			// A zero scale inverts to zero instead of NaN.
			const TVector<T> InvScale3D = GetSafeScaleReciprocal(Scale3D);
			// The result will scale before it rotates, so the negated translation is scaled and
			// then rotated as well. With uneven scale and a rotation, InverseTransformPosition is
			// the exact way back, as it unrotates before it unscales.
			const TVector<T> InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
			return TTransform(InvRotation, InvTranslation, InvScale3D);
		}

		// This transform expressed relative to Other: this == Result * Other.
		TTransform GetRelativeTransform(const TTransform& Other) const
		{
			TTransform Result;
			// A parent axis scaled to zero gives 0 here, so scale and offset along it cannot be
			// recovered by multiplying back.
			const TVector<T> SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D, T(UE_SMALL_NUMBER));
			Result.Scale3D = Scale3D * SafeRecipScale3D;
			if (!Other.Rotation.IsNormalized())
			{
				// The answer for a parent rotation that is not unit length; the caller cannot tell
				// it from a true identity.
				return Identity;
			}
			const TQuat<T> InverseRotation = Other.Rotation.Inverse();
			Result.Rotation = InverseRotation * Rotation;
			Result.Translation = InverseRotation.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
			return Result;
		}

		// Other expressed relative to this.
		TTransform GetRelativeTransformReverse(const TTransform& Other) const { return Other.GetRelativeTransform(*this); }

		// ---- Comparison ----------------------------------------------------------------------------------------

		bool RotationEquals(const TTransform& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const { return Rotation.Equals(Other.Rotation, Tolerance); }
		bool TranslationEquals(const TTransform& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const { return Translation.Equals(Other.Translation, Tolerance); }
		bool Scale3DEquals(const TTransform& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const { return Scale3D.Equals(Other.Scale3D, Tolerance); }
		// One tolerance serves quaternion parts, distances and scale factors alike, so a loose
		// value for positions also loosens the rotation test.
		bool Equals(const TTransform& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance) && Scale3DEquals(Other, Tolerance);
		}
		bool EqualsNoScale(const TTransform& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance);
		}
		bool IsRotationNormalized() const { return Rotation.IsNormalized(); }
		bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }
		void DiagnosticCheckNaN_All() const {}

		// "X,Y,Z|Pitch,Yaw,Roll|SX,SY,SZ", as the engine prints it.
		FString ToString() const
		{
			const TRotator<T> R(Rotator());
			return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"),
				double(Translation.X), double(Translation.Y), double(Translation.Z),
				double(R.Pitch), double(R.Yaw), double(R.Roll),
				double(Scale3D.X), double(Scale3D.Y), double(Scale3D.Z));
		}

		// Per axis 1 / scale, or 0 for a scale within Tolerance of zero; (2, 0, -4) gives (0.5, 0,
		// -0.25). This keeps division by zero out of the inverse functions.
		static TVector<T> GetSafeScaleReciprocal(const TVector<T>& InScale, T Tolerance = UE_SMALL_NUMBER)
		{
			return TVector<T>(
				FMath::Abs(InScale.X) <= Tolerance ? T(0) : T(1) / InScale.X,
				FMath::Abs(InScale.Y) <= Tolerance ? T(0) : T(1) / InScale.Y,
				FMath::Abs(InScale.Z) <= Tolerance ? T(0) : T(1) / InScale.Z);
		}

	private:
		static TVector<T> AxisVector(EAxis::Type InAxis)
		{
			switch (InAxis)
			{
			case EAxis::X:
				return TVector<T>(T(1), T(0), T(0));
			case EAxis::Y:
				return TVector<T>(T(0), T(1), T(0));
			case EAxis::Z:
				return TVector<T>(T(0), T(0), T(1));
			// Other axis values give the zero vector, so GetUnitAxis does not return a unit vector
			// for them.
			default:
				return TVector<T>::ZeroVector;
			}
		}

		TQuat<T> Rotation;
		TVector<T> Translation;
		TVector<T> Scale3D;
	};

	template<typename T>
	const TTransform<T> TTransform<T>::Identity(TQuat<T>(T(0), T(0), T(0), T(1)), TVector<T>(T(0), T(0), T(0)), TVector<T>(T(1), T(1), T(1)));
}
