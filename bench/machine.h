#pragma once

// What the benchmarks print about the machine they ran on.
#include <fstream>
#include <string>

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
