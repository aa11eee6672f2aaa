#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <string>

#include "language/unt_language.h"
#include "przebieg/przebieg.h"

namespace kolvan {

// The run as one JSON object on one line, ended by '\n' (JSON Lines),
// UTF-8, keys in byte order, named as in the records:
//   "plik"      the path as given, byte for byte in the form of
//   tekst_bez_strat: a backslash doubled, a byte that is not UTF-8 as
//   "\xb3" (JSON escapes both backslashes again);
//   "rodzaj"    niesmukly, smukly, blad, odrzucenie or wyjatek;
//   "komunikat" (blad, odrzucenie, wyjatek) the text of the message box;
//   "komunikat_MNK" (blad) when both nominal methods stopped, the second
//   one's message (the first is "komunikat");
//   "pole" (odrzucenie) the objectName of the refused field ("lbe_NEd_";
//   about y the field of the dialog about y, "lbe_M02y_"; the bar count of
//   a file "lbe_licz_pret_"), or for a bar "pret" (the row, from 1) and
//   "kolumna" ("X", "Y" or "pole"); not for the rules of the end moments
//   and of M0e;
//   "MEd1_I", "MEd2_I" (niesmukly); "MEd1_MNS", "MEd2_MNS", "MEde_MNS",
//   "MEd1_MNK", "MEd2_MNK", "MEde_MNK" (smukly, and blad for the method
//   that finished): the moments [kNm];
//   "wyniki" (niesmukly, smukly) label objectName -> the text written;
//   "wlasnosci", "mns", "mnk": every field of TWlasnosci, TPosrednieMNS,
//   TPosrednieMNK that the run computed (possibly none); "wlasnosci" also
//   "regula_C" with C: "1,7-rm", "nieusztywniony", "obciazenie_poprzeczne"
//   or "momenty_zerowe" (EN 1992-1-1 5.8.3.1 (1));
//   "metoda_ogolna" (smukly, blad) the general method of the governing
//   sense: "M0", "M2", "MEd" [kNm], "v" [m], "gamma_u" with equilibrium at
//   γ = 1; "M0", "gamma_u" (< 1), "komunikat" without it; "komunikat" only
//   when it could not run;
//   "nosnosc" (niesmukly, smukly, blad) the section resistance, N in kN, M
//   in kNm: "NRd_max", "NRd_min", "MRd_gora", "MRd_dol" (signed), "e0" [m],
//   for a section that is not its own mirror image under X -> -X (about
//   y: the turned section) "skosna": true, the planes' neutral axis turned
//   so that the moment about the other axis is zero, with "kat_n_gora",
//   "kat_n_dol" [deg], the directions of compression of the planes of
//   MRd_gora and MRd_dol (0 the top, 90 the side X > 0 of the section as
//   drawn),
//   per outcome present "MEd_I" / "MEd_MNS" / "MEd_MNK" and "eta_I" /
//   "eta_MNS" / "eta_MNK"; "komunikat" when there is no η, and then only
//   the keys that exist; with `krzywa`, "krzywa": the N–M diagram as
//   [N, M] pairs whenever NRd_max is there;
//   "ostrzezenia" (niesmukly, smukly, blad) when the bars break a detailing
//   limit of EN 1992-1-1 9.5.2 (As,min, As,max): the warnings as texts;
//   "pelzanie" (with --pelzanie) the creep coefficient's steps, given;
//   "kombinacje" (load combinations): one object per row in its order,
//   its "nazwa" and the keys of a run (no "plik", no "pelzanie"), and
//   "miarodajna", the governing row from 0 (null without one);
//   "dwukierunkowe" (bending about both axes, when the input was read):
//   "y" the run about y with the keys above but "plik", "ostrzezenia" and
//   "pelzanie"; "warunek_538a"; "spelniony" (every scenario of every
//   method that ran passes); "scenariusze": per method and imperfection
//   plane "imperfekcja" ("x", "y"), "metoda" ("I", "MNS", "MNK", "MO"),
//   "MEd_x", "MEd_y", "warunek_538b", "spelniony", "eta_x", "eta_y" (the
//   uniaxial checks), "NRd", "a", "suma_539" (the least favourable
//   sense), "kat" [deg], "MRd_kierunek", "eta_dokladne" (null with
//   "komunikat" where the section has no moment in that direction); a
//   method that could not run: "komunikat" instead of the numbers; with
//   `krzywa` "kontur": {"kat", "MRd_x", "MRd_y"} for 0° to 355° by 5°
//   (null where the contour does not reach the direction).
// A number is written as an integer when it is a whole number of at most
// 2^53, otherwise in its shortest form that reads back exactly (a plain
// decimal unless the exponent form is shorter). The line is appended to
// `wyjscie`: written directly, without building a document first.
void dopisz_wiersz_json(const TPrzebieg& przebieg, std::string& wyjscie,
                        bool krzywa = false,
                        const QJsonObject* pelzanie = nullptr);

// The same line as a QJsonObject, for callers that read fields.
QJsonObject obiekt_json(const TPrzebieg& przebieg, bool krzywa = false);

// przebieg_pliku and obiekt_json in one.
QJsonObject uruchom_plik(const QString& sciezka, TJezyk jezyk);

// An object on one line, ended by '\n' (JSON Lines), UTF-8.
QByteArray wiersz_json(const QJsonObject& obiekt);

}  // namespace kolvan
