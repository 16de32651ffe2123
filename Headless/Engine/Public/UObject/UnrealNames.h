// Hard-coded names. Only NAME_None is needed: it is index 0 of the name table, spelled "None".
#pragma once

enum EName
{
	NAME_None = 0
};

enum EFindName
{
	// Looks the name up without adding it; a name never seen becomes NAME_None.
	FNAME_Find,
	// Adds the name to the table if it is not there yet.
	FNAME_Add
};
