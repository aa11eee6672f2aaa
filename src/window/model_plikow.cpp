/*
 * Rewrites only the display text of the size and date-modified columns of a QFileSystemModel
 * source, using the default QLocale; every other role, column or source passes through the
 * identity proxy unchanged.
 */
#include "window/model_plikow.h"

#include <QFileSystemModel>
#include <QLocale>

namespace kolvan {

namespace {

// The columns of QFileSystemModel.
constexpr int kolumna_rozmiaru = 1;
// QFileSystemModel's columns are name, size, type and date modified, from 0.
constexpr int kolumna_daty = 3;

}  // namespace

QVariant TModelPlikow::data(const QModelIndex& indeks, int rola) const
{
    const auto* pliki = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (rola != Qt::DisplayRole || pliki == nullptr || !indeks.isValid()) {
        return QIdentityProxyModel::data(indeks, rola);
    }
    const QModelIndex zrodlo = mapToSource(indeks);
    const QLocale jezyk;
    if (indeks.column() == kolumna_daty) {
        return jezyk.toString(pliki->lastModified(zrodlo),
                              QLocale::ShortFormat);
    }
    // Folders keep the source's own size text.
    if (indeks.column() == kolumna_rozmiaru && !pliki->isDir(zrodlo)) {
        return jezyk.formattedDataSize(pliki->size(zrodlo));
    }
    return QIdentityProxyModel::data(indeks, rola);
}

}  // namespace kolvan
