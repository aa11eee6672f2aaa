// Any bytes as a data file, through load and Calculate as kolvan-cli runs
// them: never a crash, and every failure is one of the program's messages.

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "przebieg/przebieg.h"
#include "wspolne/komunikaty_programu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t n)
{
    const QByteArray bajty(reinterpret_cast<const char*>(dane),
                           static_cast<qsizetype>(n));
    for (const kolvan::TJezyk jezyk :
         {kolvan::jezyk_polski, kolvan::jezyk_angielski}) {
        const kolvan::TPrzebieg p =
            kolvan::przebieg_bajtow(bajty, QStringLiteral("fuzz"), jezyk);
        if (kolvan::ma_momenty(p)) {
            if (p.napisy.empty()) {
                std::abort();
            }
            for (const double m :
                 {p.wyniki.MEd1_I, p.wyniki.MEd2_I, p.wyniki.MEd1_MNS,
                  p.wyniki.MEde_MNS, p.wyniki.MEd1_MNK, p.wyniki.MEde_MNK}) {
                if (!std::isfinite(m)) {
                    std::abort();
                }
            }
            // Bent about both axes: every scenario checked has finite
            // moments, and its exact η is a number or +∞ (no MRd(θ)).
            if (p.dwukierunkowe) {
                for (const kolvan::TScenariusz& s :
                     p.dwukierunkowe->scenariusze) {
                    if (s.policzony &&
                        (!std::isfinite(s.MEd_x) || !std::isfinite(s.MEd_y) ||
                         std::isnan(s.eta_dokladne))) {
                        std::abort();
                    }
                }
            }
        } else if (!kolvan::test::komunikat_programu(p.komunikat)) {
            std::abort();
        }
    }
    return 0;
}
