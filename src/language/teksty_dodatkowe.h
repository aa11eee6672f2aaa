#pragma once

#include <string_view>

#include "language/unt_language.h"

namespace kolvan {

// The window's texts beyond the 28-pair table, in one place: each a
// Polish/English pair (UTF-8), chosen by the language index like the table.
struct TParaDodatkowa {
    std::string_view polski;
    std::string_view angielski;
};

constexpr std::string_view tekst(const TParaDodatkowa& para, TJezyk jezyk)
{
    return jezyk == jezyk_angielski ? para.angielski : para.polski;
}

// The accept button of the save dialogs (Qt's own Polish reads "Zachowaj").
inline constexpr TParaDodatkowa para_przycisk_zapisu{"Zapisz", "Save"};

}  // namespace kolvan
