#include "Curves/KeyHandle.h"

FKeyHandle::FKeyHandle()
{
	// 0 stays free for the invalid handle.
	static uint32 LastIndex = 0u;
	Index = ++LastIndex;
}
