#pragma once

#include <cstdint>

// The tables of code page 932, made by the build from Qt's windows-31j converter (see
// tablegen/cp932tables.cpp). A 0 stands for a code or a character that code page 932 does
// not hold. Bytes 00 to 7F are the ASCII characters themselves and are in no table.
namespace textfile::cp932
{

// Lead bytes 81-9F and E0-FC, each followed by a trail byte 40-7E or 80-FC.
constexpr int kLeads = 60;
constexpr int kTrails = 188;
// Characters per block of the encoding table.
constexpr int kBlock = 64;

// The character of each byte 80 to FF read on its own (0 for lead bytes).
extern const char16_t kSingle[128];
// The character of each lead and trail byte: kDouble[leadIndex * kTrails + trailIndex].
extern const char16_t kDouble[kLeads * kTrails];
// The block of the encoding table for each 64 characters of the basic plane (block 0 holds
// no code).
extern const std::uint16_t kEncodeIndex[0x10000 / kBlock];
// The code of each character from U+0080: a byte below 0x100, or lead byte * 256 + trail
// byte; kEncodeBlocks[kEncodeIndex[c / kBlock] * kBlock + c % kBlock].
extern const std::uint16_t kEncodeBlocks[];

} // namespace textfile::cp932
