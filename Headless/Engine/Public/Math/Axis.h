/*
 * Names the axes twice: as sequential values and as combinable bit flags.
 */
#pragma once

struct EAxis
{
	enum Type
	{
		None,
		X,
		Y,
		Z
	};
};

struct EAxisList
{
	enum Type
	{
		None = 0,
		X = 1,
		Y = 2,
		Z = 4,
		All = X | Y | Z
	};
};
