/*
 * Holds one TStruktury, created on the first call and shared by every caller.
 */
#include "analysis/unt_struktury.h"

namespace kolvan {

TStruktury& struktury_programu()
{
    static TStruktury struktury;
    return struktury;
}

}  // namespace kolvan
