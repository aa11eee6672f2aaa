#pragma once

#include <string_view>

#include "language/unt_language.h"

namespace kolvan {

// A text in Polish and in English (UTF-8), chosen by the language index.
struct TTekstDwujezyczny {
    std::string_view pl;
    std::string_view en;

    constexpr std::string_view operator()(TJezyk jezyk) const
    {
        return jezyk == jezyk_angielski ? en : pl;
    }
};

}  // namespace kolvan
