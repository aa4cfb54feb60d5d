/*
 * Keeps the fixed table of valuables that other code looks up by item number. The table is built
 * the first time it is asked for and then shared by reference, so a lookup copies nothing. Lookups
 * go by position, which means a row's place in the table and the number written in it have to
 * agree.
 */
#include "scenes/kit/ItemCatalog.h"

namespace scenes::kit {

namespace {
using engine::Color;
using L = ItemCatalog::Look;

// Keeps the rows below short; the literals are six hex digits each.
Color c(unsigned hex) { return Color::rgb(hex); }
}  // namespace

// The static local is initialised once, on the first call, and lives until the program ends, so
// callers may keep the reference or a pointer to a row. The names are views of string literals and
// stay valid as well.
const std::array<ItemCatalog::Kind, ItemCatalog::kCount>& ItemCatalog::all() {
    // Columns follow the field order of Kind: number, name, price, look, main colour, accent
    // colour. New rows go at the end, together with a larger kCount. With too many rows this does
    // not compile, but with too few the tail is silently filled with default kinds: number 0, no
    // name, price 5, a casket.
    static const std::array<Kind, kCount> kinds = {{
        {0, "Vase", 25, L::Vase, c(0x4f8fd6), c(0xf4f1ea)},
        {1, "Painting", 40, L::Picture, c(0x9cc8e8), c(0xe8b93c)},
        {2, "Clock", 30, L::WallClock, c(0xfbf7ee), c(0x8a5a3b)},
        {3, "Trophy", 35, L::Trophy, c(0xe8b93c), c(0x5e3b26)},
        {4, "Laptop", 60, L::Device, c(0x9aa2ad), c(0x2c3e57)},
        {5, "Jewel box", 50, L::Casket, c(0xc23b4e), c(0xe8b93c)},
        {6, "Camera", 45, L::Device, c(0x25272b), c(0xb8bec6)},
        {7, "Radio", 20, L::Device, c(0xd9736a), c(0xf4ead2)},
        {8, "Statue", 35, L::Figure, c(0xe9e4da), c(0xb9b2a5)},
        {9, "Candlestick", 15, L::Bottle, c(0xe8b93c), c(0xfff0c2)},
        {10, "Globe", 30, L::Globe, c(0x4f8fd6), c(0x86b95b)},
        {11, "Teapot", 15, L::Vase, c(0xf4f1ea), c(0x4f8fd6)},
        {12, "Gramophone", 55, L::Instrument, c(0x8a5a3b), c(0xe8b93c)},
        {13, "Hourglass", 20, L::Bottle, c(0xf2e4c6), c(0x8a5a3b)},
        {14, "Telescope", 50, L::Instrument, c(0xb8bec6), c(0x5e3b26)},
        {15, "Crown", 90, L::Trophy, c(0xe8b93c), c(0xc23b4e)},
        {16, "Piggy bank", 10, L::Globe, c(0xf3a6b8), c(0xf3a6b8)},
        {17, "Game console", 45, L::Device, c(0x25272b), c(0x3fa37a)},
        {18, "Guitar", 40, L::Instrument, c(0xc99a63), c(0x5e3b26)},
        {19, "Typewriter", 35, L::Device, c(0x3a3f46), c(0xf4f1ea)},
        {20, "Necklace", 70, L::Casket, c(0x2c3e57), c(0xd5d9de)},
        {21, "Watch", 55, L::Casket, c(0x5e3b26), c(0xe8b93c)},
        {22, "Perfume", 25, L::Bottle, c(0xdcd0ea), c(0xe8b93c)},
        {23, "Tablet", 50, L::Device, c(0xd5d9de), c(0x2c3e57)},
        {24, "Phone", 40, L::Device, c(0x25272b), c(0x4f8fd6)},
        {25, "Headphones", 25, L::Casket, c(0x3a3f46), c(0xd8536b)},
        {26, "Oil lamp", 20, L::Bottle, c(0xb9673f), c(0xfff0c2)},
        {27, "Mirror", 30, L::Picture, c(0xdfeef6), c(0xd5d9de)},
        {28, "Chess set", 35, L::Casket, c(0xf4f1ea), c(0x25272b)},
        {29, "Model ship", 45, L::Figure, c(0x8a5a3b), c(0xf4f1ea)},
        {30, "Violin", 65, L::Instrument, c(0x9e4330), c(0x25272b)},
        {31, "Music box", 30, L::Casket, c(0xc8745a), c(0xe8b93c)},
        {32, "Coin jar", 20, L::Vase, c(0xbfe3f2), c(0xe8b93c)},
        {33, "Bust", 40, L::Figure, c(0xd5d9de), c(0x9aa2ad)},
        {34, "Snow globe", 15, L::Globe, c(0xbfe3f2), c(0xf4f1ea)},
        {35, "Golden egg", 100, L::Globe, c(0xe8b93c), c(0xc23b4e)},
        {36, "Cuckoo clock", 35, L::WallClock, c(0x8a5a3b), c(0xf2c230)},
        {37, "Speaker", 30, L::Device, c(0x3a3f46), c(0x6f7479)},
        {38, "Portrait", 55, L::Picture, c(0xd9b38c), c(0x5e3b26)},
        {39, "Drone", 80, L::Device, c(0xf4f1ea), c(0xe0574f)},
    }};
    return kinds;
}

// kind(15) gives the Crown at 90. kind(-1) and kind(40) both give the Vase at 25, so a caller
// cannot tell a bad number from a real 0.
const ItemCatalog::Kind& ItemCatalog::kind(int number) {
    if (number < 0 || number >= kCount) return all()[0];
    // The range check has to come first: a negative number cast to size_t would turn into a huge
    // index.
    return all()[static_cast<std::size_t>(number)];
}

}  // namespace scenes::kit
