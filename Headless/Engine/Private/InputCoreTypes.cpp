/*
 * Defines the key constants and sorts keys into mouse buttons, one-dimensional axes and modifiers.
 * The groups are fixed lists that a key is compared against one by one, so a new key that belongs
 * to a group must be added there as well as defined.
 */
#include "InputCoreTypes.h"

// The constant and its name text come from one token, so EKeys::Tab is named "Tab", and renaming
// the constant renames the key.
#define DEFINE_KEY(Name) const FKey EKeys::Name(TEXT(#Name))

DEFINE_KEY(AnyKey);

DEFINE_KEY(MouseX);
DEFINE_KEY(MouseY);
DEFINE_KEY(MouseWheelAxis);
DEFINE_KEY(LeftMouseButton);
DEFINE_KEY(RightMouseButton);
DEFINE_KEY(MiddleMouseButton);
DEFINE_KEY(ThumbMouseButton);
DEFINE_KEY(ThumbMouseButton2);

DEFINE_KEY(BackSpace);
DEFINE_KEY(Tab);
DEFINE_KEY(Enter);
DEFINE_KEY(Pause);
DEFINE_KEY(CapsLock);
DEFINE_KEY(Escape);
DEFINE_KEY(SpaceBar);
DEFINE_KEY(PageUp);
DEFINE_KEY(PageDown);
DEFINE_KEY(End);
DEFINE_KEY(Home);
DEFINE_KEY(Left);
DEFINE_KEY(Up);
DEFINE_KEY(Right);
DEFINE_KEY(Down);
DEFINE_KEY(Insert);
DEFINE_KEY(Delete);

DEFINE_KEY(Zero);
DEFINE_KEY(One);
DEFINE_KEY(Two);
DEFINE_KEY(Three);
DEFINE_KEY(Four);
DEFINE_KEY(Five);
DEFINE_KEY(Six);
DEFINE_KEY(Seven);
DEFINE_KEY(Eight);
DEFINE_KEY(Nine);

DEFINE_KEY(A);
DEFINE_KEY(B);
DEFINE_KEY(C);
DEFINE_KEY(D);
DEFINE_KEY(E);
DEFINE_KEY(F);
DEFINE_KEY(G);
DEFINE_KEY(H);
DEFINE_KEY(I);
DEFINE_KEY(J);
DEFINE_KEY(K);
DEFINE_KEY(L);
DEFINE_KEY(M);
DEFINE_KEY(N);
DEFINE_KEY(O);
DEFINE_KEY(P);
DEFINE_KEY(Q);
DEFINE_KEY(R);
DEFINE_KEY(S);
DEFINE_KEY(T);
DEFINE_KEY(U);
DEFINE_KEY(V);
DEFINE_KEY(W);
DEFINE_KEY(X);
DEFINE_KEY(Y);
DEFINE_KEY(Z);

DEFINE_KEY(F1);
DEFINE_KEY(F2);
DEFINE_KEY(F3);
DEFINE_KEY(F4);

DEFINE_KEY(LeftShift);
DEFINE_KEY(RightShift);
DEFINE_KEY(LeftControl);
DEFINE_KEY(RightControl);
DEFINE_KEY(LeftAlt);
DEFINE_KEY(RightAlt);
DEFINE_KEY(LeftCommand);
DEFINE_KEY(RightCommand);

// Written out because its name is NAME_None and not the text "Invalid"; IsValid depends on that.
const FKey EKeys::Invalid(NAME_None);

#undef DEFINE_KEY

// Tests only that there is a name, so a key whose name is not defined above also counts as valid.
bool FKey::IsValid() const
{
	return !KeyName.IsNone();
}

// Shows the raw name, such as "SpaceBar", whichever length is asked for.
FText FKey::GetDisplayName(bool /*bLongDisplayName*/) const
{
	return FText::FromName(KeyName);
}

bool FKey::IsMouseButton() const
{
	return *this == EKeys::LeftMouseButton || *this == EKeys::RightMouseButton || *this == EKeys::MiddleMouseButton
		|| *this == EKeys::ThumbMouseButton || *this == EKeys::ThumbMouseButton2;
}

bool FKey::IsAxis1D() const
{
	return *this == EKeys::MouseX || *this == EKeys::MouseY || *this == EKeys::MouseWheelAxis;
}

bool FKey::IsModifierKey() const
{
	return *this == EKeys::LeftShift || *this == EKeys::RightShift || *this == EKeys::LeftControl || *this == EKeys::RightControl
		|| *this == EKeys::LeftAlt || *this == EKeys::RightAlt || *this == EKeys::LeftCommand || *this == EKeys::RightCommand;
}
