#pragma once

// What the benchmarks print about the machine they ran on.
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

// The processor's model name from /proc/cpuinfo.
inline std::string cpuModel()
{
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line))
        if (line.rfind("model name", 0) == 0)
            return line.substr(line.find(':') + 2);
    return "unknown CPU";
}

// The first line of a benchmark's output: the processor's count and model.
inline void printMachine()
{
    std::printf("machine: %u CPUs, %s\n", std::thread::hardware_concurrency(), cpuModel().c_str());
}
