#pragma once

#include "analysis/format.h"

namespace kolvan {

// The objectName of the label that shows a result field: the window finds
// its labels by these, and the JSON output uses them as its keys.
constexpr const char* etykieta_wyniku(TPoleWyniku pole)
{
    switch (pole) {
        case TPoleWyniku::nierownosc:
            return "lbl_nierownosc_";
        case TPoleWyniku::MNS_Med1:
            return "lbl_MNS_Med1_";
        case TPoleWyniku::MNS_Med2:
            return "lbl_MNS_Med2_";
        case TPoleWyniku::MNS_Mede:
            return "lbl_MNS_Mede_";
        case TPoleWyniku::MNK_Med1:
            return "lbl_MNK_Med1_";
        case TPoleWyniku::MNK_Med2:
            return "lbl_MNK_Med2_";
        case TPoleWyniku::MNK_Mede:
            break;
    }
    return "lbl_MNK_Mede_";
}

}  // namespace kolvan
