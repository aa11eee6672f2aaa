/*
 * Names the methods the charts mark. Abbreviations come from one bilingual table indexed by the
 * enum's value. Full names come from the resistance outcomes' names or the general method's
 * heading. metoda_wykresu maps a resistance outcome to its chart method, and nazwa_sciezki builds
 * the load-path label on the general method's abbreviation.
 */
#include "wykresy/skroty.h"

#include "language/tekst_dwujezyczny.h"
#include "metoda_ogolna/metoda_ogolna.h"

namespace kolvan {

namespace {

// In the order of TMetodaWykresu.
constexpr TTekstDwujezyczny skroty[] = {
    {"I rzędu", "1st order"}, {"MNS", "NS"}, {"MNK", "NC"}, {"MO", "GM"}};

}  // namespace

std::string_view skrot_metody(TMetodaWykresu m, TJezyk jezyk)
{
    // The cast indexes the table, so its entries must stay in the enum's order. The entry, called
    // with the language, yields the text for that language.
    return skroty[static_cast<int>(m)](jezyk);
}

std::string nazwa_metody_wykresu(TMetodaWykresu m, TJezyk jezyk)
{
    switch (m) {
        case TMetodaWykresu::I:
            return nazwa_wyniku(TWynikNosnosci::I, jezyk);
        case TMetodaWykresu::MNS:
            return nazwa_wyniku(TWynikNosnosci::MNS, jezyk);
        case TMetodaWykresu::MNK:
            return nazwa_wyniku(TWynikNosnosci::MNK, jezyk);
        case TMetodaWykresu::MO:
            break;
    }
    // MO, and any value outside the enum, gets the general method's heading.
    return naglowek_metody_ogolnej(jezyk);
}

TMetodaWykresu metoda_wykresu(TWynikNosnosci w)
{
    switch (w) {
        case TWynikNosnosci::MNS:
            return TMetodaWykresu::MNS;
        case TWynikNosnosci::MNK:
            return TMetodaWykresu::MNK;
        case TWynikNosnosci::I:
            break;
    }
    // I, and any outcome not listed, maps to I.
    return TMetodaWykresu::I;
}

std::string nazwa_sciezki(TJezyk jezyk)
{
    // Only jezyk_polski gets the Polish suffix; any other language gets the English one.
    return std::string(skrot_metody(TMetodaWykresu::MO, jezyk)) +
           (jezyk == jezyk_polski ? ": ścieżka obciążenia 0…γu"
                                  : ": load path 0…γu");
}

}  // namespace kolvan
