// The large-world math types: templates in UE::Math with double-precision defaults (FVector is TVector<double>)
// and float twins (FVector3f).
#pragma once

namespace UE::Math
{
	// Forward declares the math templates and names their double and float instantiations, so that
	// a header can mention them in pointers, references and function declarations without their
	// definitions. Code that needs a member or the size must include the defining header. FVector
	// and FVector3d are one type, as are the other plain and 3d pairs, so overloading on both
	// would define the same function twice.
	template<typename T>
	struct TVector;
	template<typename T>
	struct TVector2;
	template<typename T>
	struct TVector4;
	template<typename T>
	struct TRotator;
	template<typename T>
	struct TQuat;
	template<typename T>
	struct TMatrix;
	template<typename T>
	struct TRotationMatrix;
	template<typename T>
	struct TTransform;
	template<typename T>
	struct TBox;
}

using FVector = UE::Math::TVector<double>;
using FVector3f = UE::Math::TVector<float>;
using FVector3d = UE::Math::TVector<double>;
using FVector2D = UE::Math::TVector2<double>;
using FVector2f = UE::Math::TVector2<float>;
using FVector2d = UE::Math::TVector2<double>;
using FRotator = UE::Math::TRotator<double>;
using FRotator3f = UE::Math::TRotator<float>;
using FRotator3d = UE::Math::TRotator<double>;
using FQuat = UE::Math::TQuat<double>;
using FQuat4f = UE::Math::TQuat<float>;
using FQuat4d = UE::Math::TQuat<double>;
using FMatrix = UE::Math::TMatrix<double>;
using FMatrix44f = UE::Math::TMatrix<float>;
using FMatrix44d = UE::Math::TMatrix<double>;
using FRotationMatrix = UE::Math::TRotationMatrix<double>;
using FRotationMatrix44f = UE::Math::TRotationMatrix<float>;
using FTransform = UE::Math::TTransform<double>;
using FTransform3f = UE::Math::TTransform<float>;
using FTransform3d = UE::Math::TTransform<double>;
using FBox = UE::Math::TBox<double>;
using FBox3f = UE::Math::TBox<float>;
using FBox3d = UE::Math::TBox<double>;

// Ordinary structs rather than template aliases; holding one by value needs its full definition.
struct FIntPoint;
struct FIntVector;
struct FColor;
struct FLinearColor;
