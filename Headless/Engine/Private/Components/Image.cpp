#include "Components/Image.h"

#include "Engine/Texture2D.h"

void UImage::SetBrushFromTexture(UTexture2D* Texture, bool /*bMatchSize*/)
{
	// A null texture clears the resource, as the engine's does.
	Brush.SetResourceObject(Texture);
}
