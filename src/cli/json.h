#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "language/unt_language.h"
#include "przebieg/przebieg.h"

namespace kolvan {

// The run as one JSON object, keys named as in the records:
//   "plik"      the path as given;
//   "rodzaj"    niesmukly, smukly, blad, odrzucenie or wyjatek;
//   "komunikat" (blad, odrzucenie, wyjatek) the text of the message box;
//   "MEd1_I", "MEd2_I" (niesmukly); "MEd1_MNS", "MEd2_MNS", "MEde_MNS",
//   "MEd1_MNK", "MEd2_MNK", "MEde_MNK" (smukly): the moments [kNm];
//   "wyniki" (niesmukly, smukly) label objectName -> the text written;
//   "wlasnosci", "mns", "mnk": every field of TWlasnosci, TPosrednieMNS,
//   TPosrednieMNK that the run computed (possibly none);
//   "nosnosc" (niesmukly, smukly) the section resistance, N in kN, M in
//   kNm: "NRd_max", "NRd_min", "MRd_gora", "MRd_dol" (signed), "e0" [m],
//   per outcome present "MEd_I" / "MEd_MNS" / "MEd_MNK" and "eta_I" /
//   "eta_MNS" / "eta_MNK"; "komunikat" when there is no η, and then only
//   the keys that exist; with `krzywa`, "krzywa": the N–M diagram as
//   [N, M] pairs whenever NRd_max is there.
// Numbers are written in their shortest form that reads back exactly.
QJsonObject obiekt_json(const TPrzebieg& przebieg, bool krzywa = false);

// The "nosnosc" object alone.
QJsonObject nosnosc_json(const TPrzebieg& przebieg, bool krzywa);

// przebieg_pliku and obiekt_json in one.
QJsonObject uruchom_plik(const QString& sciezka, TJezyk jezyk);

// The object on one line, ended by '\n' (JSON Lines), UTF-8.
QByteArray wiersz_json(const QJsonObject& obiekt);

}  // namespace kolvan
