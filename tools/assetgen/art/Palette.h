// Palette: every colour of the game's look in one place. A warm bedroom at night (deep blues and
// purples lit by lamp yellows), candy-bright props, one thick dark outline colour, and the four
// pets, which differ at a glance in species and colour:
//   pet 1 a golden puppy, pet 2 a grey-blue kitten, pet 3 a pink bunny, pet 4 a cream-and-brown panda.
// The girl has warm brown hair, a lilac nightdress and rosy cheeks.
#pragma once

namespace assetgen {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    [[nodiscard]] constexpr Rgb withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Mixes toward white (amount > 0) or black (amount < 0); amount in -1..1.
    [[nodiscard]] constexpr Rgb lighter(double amount) const
    {
        const double t = amount < 0 ? -amount : amount;
        const double target = amount < 0 ? 0.0 : 1.0;
        return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
    }
};

[[nodiscard]] constexpr Rgb hex(unsigned value, double alpha = 1)
{
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha};
}

namespace palette {

// Lines and shadows.
constexpr Rgb outline = hex(0x2B1B3D);      // thick dark plum outline on every shape
constexpr Rgb shadow = hex(0x1A1030, 0.35); // soft drop shadow
constexpr Rgb highlight = hex(0xFFFFFF, 0.55);
constexpr Rgb white = hex(0xFFFFFF);

// The bedroom at night.
constexpr Rgb nightDeep = hex(0x1E2357);   // top of the night sky / dark wall
constexpr Rgb nightBlue = hex(0x33407F);   // wall
constexpr Rgb nightPurple = hex(0x5B3F8C); // wall lower, curtains in shade
constexpr Rgb dusk = hex(0x8A5FB0);        // lit wall near the lamp
constexpr Rgb lampYellow = hex(0xFFD45E);  // lamp light, stars, moon
constexpr Rgb lampGlow = hex(0xFFE9A8);
constexpr Rgb candleOrange = hex(0xFFA24C);
constexpr Rgb woodLight = hex(0xC98A55); // floor, table, frames
constexpr Rgb woodDark = hex(0x8C5634);
constexpr Rgb carpetRose = hex(0xE86A9A);
constexpr Rgb moonCream = hex(0xFFF4C9);

// Candy-bright props and buttons.
constexpr Rgb candyPink = hex(0xFF7EB6);
constexpr Rgb candyRed = hex(0xFF5A5F);
constexpr Rgb candyOrange = hex(0xFF9F43);
constexpr Rgb candyYellow = hex(0xFFD93D);
constexpr Rgb candyGreen = hex(0x6BD66B);
constexpr Rgb candyMint = hex(0x5EE0C2);
constexpr Rgb candySky = hex(0x5BC0F8);
constexpr Rgb candyBlue = hex(0x4D7CFE);
constexpr Rgb candyLilac = hex(0xB98CFF);
constexpr Rgb buttonFace = hex(0xFFB347);  // default round button
constexpr Rgb buttonIcon = hex(0xFFFFFF);  // icon on a button

// The girl.
constexpr Rgb skin = hex(0xFFD7B5);
constexpr Rgb skinShade = hex(0xF2B48C);
constexpr Rgb cheek = hex(0xFF8FA3, 0.7);
constexpr Rgb hairBrown = hex(0x7A4A2A);
constexpr Rgb nightdress = hex(0xC7A4FF);

// Faces.
constexpr Rgb eyeDark = hex(0x2B1B3D);
constexpr Rgb mouthRed = hex(0xC9385A);
constexpr Rgb tongue = hex(0xFF8FA3);

} // namespace palette

// The look of one pet (1 to 4).
struct PetLook {
    const char* species; // "puppy", "kitten", "bunny", "panda"
    Rgb fur;             // main body colour
    Rgb furShade;        // lower gradient stop, back legs
    Rgb belly;           // muzzle, belly, inner paws
    Rgb patch;           // ears / eye patches / spots
    Rgb innerEar;
    Rgb nose;
    Rgb eye;             // iris
    Rgb accent;          // the pet's own colour for its collar, bow and selection glow
};

// Pets are numbered 1 to 4 as the game numbers them; other numbers give pet 1.
[[nodiscard]] const PetLook& petLook(int pet);

} // namespace assetgen
