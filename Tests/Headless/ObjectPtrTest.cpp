// Object handles: what reflected members of type TObjectPtr<T> must do for the module's code, as the engine's do.
#include "UObject/ObjectPtr.h"
#include "WorldTestFixture.h"

TEST_F(FWorldTest, AnObjectHandleConvertsComparesAndCastsAsThePointerItHolds)
{
	AWorldTestActor* Base = Spawn<AWorldTestActor>(TEXT("Base"));
	ADerivedWorldTestActor* Derived = Spawn<ADerivedWorldTestActor>(TEXT("Derived"));

	TObjectPtr<AWorldTestActor> Handle;
	EXPECT_TRUE(Handle == nullptr);
	EXPECT_FALSE(Handle);
	Handle = Derived;
	const TObjectPtr<ADerivedWorldTestActor> DerivedHandle = Derived;
	const TObjectPtr<AActor> Widened = DerivedHandle;

	AActor* Raw = Handle;
	EXPECT_EQ(Raw, Derived);
	// Comparison has to work with the raw pointer on either side and between handles of different
	// element types.
	EXPECT_TRUE(Handle == Derived && Derived == Handle && Handle == DerivedHandle && Widened == Handle);
	EXPECT_TRUE(Handle != Base && Base != Handle);
	EXPECT_EQ(Cast<ADerivedWorldTestActor>(Widened), Derived);
	// The cast goes by the object's own class, not by the handle's declared type.
	EXPECT_EQ(Cast<AOtherWorldTestActor>(Widened), nullptr);
	EXPECT_EQ(CastChecked<AWorldTestActor>(Widened), Derived);
	EXPECT_TRUE(IsValid(Handle));
	EXPECT_EQ(Handle->GetName(), TEXT("Derived"));

	TArray<TObjectPtr<AActor>> Handles;
	Handles.Add(Base);
	Handles.AddUnique(Derived);
	// The second AddUnique finds the actor already there, so the array stays at two entries with
	// Derived at index 1.
	Handles.AddUnique(Derived);
	EXPECT_TRUE(Handles.Contains(Base));
	EXPECT_EQ(Handles.Find(Derived), 1);
	TArray<AActor*> Seen;
	for (AActor* Actor : Handles)
	{
		Seen.Add(Actor);
	}
	EXPECT_EQ(Seen, TArray<AActor*>({Base, Derived}));

	Derived->Destroy();
	// The handle still holds the pointer after Destroy; IsValid is false because the actor is
	// marked as destroyed, and only the assignment below clears the handle.
	EXPECT_FALSE(IsValid(Handle));
	Handle = nullptr;
	EXPECT_EQ(Handle.Get(), nullptr);
}
