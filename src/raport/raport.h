#pragma once

#include <QImage>
#include <QPagedPaintDevice>
#include <QString>
#include <QTextDocument>
#include <memory>

#include "przebieg/przebieg.h"
#include "raport/opcje_raportu.h"

namespace kolvan {

// The worked-steps report of one run: the input as typed (the section with
// its picture, the bars, materials, loads and length, options), then every
// step the run reached in order, each with its symbol, the clause and
// expression of EN 1992-1-1, the expression with the numbers put in and
// the value with its unit, down to the moments; or the message where the
// run stopped. In the run's language, with the decimal comma; only values
// the run itself holds are reported.
//
// Everything here needs a QGuiApplication (fonts, the picture); without one
// kolvan::Blad is raised.

// The section as the window draws it for this run's input (378 x 328): the
// start-up drawing state, then the section refresh with the run's texts. A
// drawing error leaves what was drawn; an input that is not known (the file
// was not loaded) gives a blank picture.
QImage obraz_przekroju(const TPrzebieg& p);

// With load combinations (TPrzebieg::kombinacje, not cancelled) the report
// opens with the table of every combination, the governing one marked, and
// goes on with the worked steps of the governing combination's run, or
// with `opcje` of every combination's run in turn; its diagrams are those
// of the governing combination (the other rows' runs have none).

// The report as a QTextDocument, the pictures added as resources.
std::unique_ptr<QTextDocument> dokument_raportu(
    const TPrzebieg& p, const TOpcjeRaportu& opcje = {});

// The same report as a standalone HTML page, the pictures embedded as
// data: URIs.
QString html_raportu(const TPrzebieg& p, const TOpcjeRaportu& opcje = {});

// Paints a document on the pages of a paged device (a QPrinter from the
// print dialog, a QPdfWriter) within the device's page layout. Unlike
// QTextDocument::print, a page never breaks inside a line of text, inside a
// table row that fits on a page (nor between the rows a cell spans), between
// a heading and what follows it, nor between a picture and its caption; the
// steps table's header is repeated on the pages it goes on to; the page
// number ("1 / 3") stands at the foot of each page (in the lowest 5 mm of the
// printed area). The document itself is not changed: a copy is laid out for
// the device. Raises kolvan::Blad when the device cannot be painted on.
void drukuj(const QTextDocument& dokument, QPagedPaintDevice& urzadzenie);

// The document as an A4 PDF with 15 mm margins, paged by drukuj. The
// document itself is not changed.
QByteArray bajty_pdf(QTextDocument& dokument);

// Writes bajty_pdf to the path by zapisz_bezpiecznie: a failed write
// leaves a file that was there byte for byte and raises BladPliku with the
// path and the reason in the language.
void zapisz_pdf(QTextDocument& dokument, const TSciezka& sciezka,
                TJezyk jezyk = jezyk_polski);

// Writes the report of the run to `sciezka`: a name ending in ".pdf" (any
// case) gives a PDF, anything else the HTML page (UTF-8), each written
// whole by zapisz_bezpiecznie. Refused before anything is written, with a
// BladPliku in the run's language: a run whose file was not loaded, and a
// path that names the run's own data file (symbolic links followed).
// Raises kolvan::Blad on any failure.
void zapisz_raport(const TPrzebieg& p, const TSciezka& sciezka,
                   const TOpcjeRaportu& opcje = {});

}  // namespace kolvan
