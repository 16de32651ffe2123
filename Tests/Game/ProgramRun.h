// Runs the headless program as a process, the way a player starts it, and keeps what it wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace ProgramTest
{
	struct FProgramRun
	{
		int Status = -1;
		std::string Out;
		std::string Err;
	};

	inline std::string ReadFile(const std::string& Path)
	{
		std::ifstream Stream(Path);
		std::stringstream Buffer;
		Buffer << Stream.rdbuf();
		return Buffer.str();
	}

	// Runs a program through the shell (the program under test unless another is named), standard output to
	// OutTarget (a file of its own unless given).
	inline FProgramRun RunProgram(const std::string& Arguments, const std::string& OutTarget = std::string(),
		const std::string& Program = QUILLMOOR_PROGRAM)
	{
		static int RunCount = 0;
		const std::string Stem = ::testing::TempDir() + "QuillmoorProgram" + std::to_string(getpid()) + "_" + std::to_string(RunCount++);
		const std::string OutPath = OutTarget.empty() ? Stem + ".out" : OutTarget;
		const std::string Command = "'" + Program + "' " + Arguments + " >" + OutPath + " 2>" + Stem + ".err";
		const int Raw = std::system(Command.c_str());
		FProgramRun Run;
		Run.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
		Run.Out = OutTarget.empty() ? ReadFile(OutPath) : std::string();
		Run.Err = ReadFile(Stem + ".err");
		std::remove((Stem + ".out").c_str());
		std::remove((Stem + ".err").c_str());
		return Run;
	}

	// The figure after a summary label ("  frames: "), or -1 when the summary has no such line.
	inline double SummaryValue(const std::string& Out, const std::string& Label)
	{
		const size_t At = Out.find("\n  " + Label + ": ");
		return At == std::string::npos ? -1.0 : std::atof(Out.c_str() + At + Label.size() + 5);
	}
}
