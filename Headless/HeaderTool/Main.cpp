// QuillmoorHeaderTool <header> <output-dir> <file-id>: run by cmake/Reflection.cmake for every header with
// reflection markup.
#include "HeaderTool.h"

#include <iostream>

int main(int ArgumentCount, char** Arguments)
{
	if (ArgumentCount != 4)
	{
		std::cerr << "usage: QuillmoorHeaderTool <header> <output-dir> <file-id>\n";
		return HeaderTool::ExitUsageError;
	}
	return HeaderTool::RunHeaderTool(Arguments[1], Arguments[2], Arguments[3], std::cerr);
}
