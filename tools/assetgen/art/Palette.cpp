/*
 * Holds the colour table of the four pets and looks entries up by pet number.
 */
#include "tools/assetgen/art/Palette.h"

#include <array>

namespace assetgen {

namespace {

// The position is the pet number minus one, and the values follow the field order of PetLook.
constexpr std::array<PetLook, 4> kPets = {{
    {"puppy", hex(0xF4B942), hex(0xD99A2B), hex(0xFFF1CF), hex(0xA8642A), hex(0xF7A9A0), hex(0x3B2417),
     hex(0x5A3A1E), hex(0xFF5A5F)},
    {"kitten", hex(0x9DB4D6), hex(0x7891B8), hex(0xEEF3FA), hex(0x5F7699), hex(0xFFB3C7), hex(0xFF8FA3),
     hex(0x4FB86B), hex(0x4D7CFE)},
    {"bunny", hex(0xFFB3D1), hex(0xF08DB6), hex(0xFFF0F6), hex(0xE4679A), hex(0xFF7EB6), hex(0xE84A7F),
     hex(0x7A3E9D), hex(0xB98CFF)},
    {"panda", hex(0xFFF6E3), hex(0xE9DCC2), hex(0xFFFFFF), hex(0x5B3A29), hex(0xB58469), hex(0x3B2417),
     hex(0x3B2417), hex(0x6BD66B)},
}};

} // namespace

// Pet 4 gives entry 3, while 0 or 5 falls back to entry 0. The reference stays valid for the whole
// run, since the table is static.
const PetLook& petLook(int pet)
{
    return (pet >= 1 && pet <= 4) ? kPets[static_cast<std::size_t>(pet - 1)] : kPets[0];
}

} // namespace assetgen
