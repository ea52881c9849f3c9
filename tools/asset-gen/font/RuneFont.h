#pragma once

// The rune face of the fantasy look, made from a font that has the Runic block: its
// Latin letters a-z and A-Z are remapped to the glyphs of their Elder Futhark runes, so
// any text drawn with it reads as runes (the screens set plain text in the rune font)
// while runes written as runes stay what they are.

#include "font/Sfnt.h"

#include <string>

namespace AssetGen {

// The rune a Latin letter is drawn as (upper and lower case alike); 0 for anything else.
char32_t RuneFor(char32_t letter);

struct RuneFontNames {
    std::string Family;         // name ids 1 and 16
    std::string PostScriptName; // name id 6
};

// Throws std::runtime_error when the source is not a font or lacks a rune it needs.
Bytes MakeRuneFont(const Bytes& source, const RuneFontNames& names);

} // namespace AssetGen
