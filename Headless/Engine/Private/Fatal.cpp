#include "Headless/Fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

void Headless::FatalError(const char* Message)
{
	std::fprintf(stderr, "Fatal error: %s\n", Message ? Message : "");
	std::fflush(stderr);
	std::fflush(stdout);
	std::abort();
}

void Headless::FatalErrorf(const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	va_list Copy;
	va_copy(Copy, Args);
	const int Length = std::vsnprintf(nullptr, 0, Format, Copy);
	va_end(Copy);
	std::string Message(Length > 0 ? std::size_t(Length) : 0, '\0');
	if (Length > 0)
	{
		std::vsnprintf(Message.data(), Message.size() + 1, Format, Args);
	}
	va_end(Args);
	FatalError(Message.c_str());
}
