#pragma once

// The file dialog's list in the window's language: Qt's file system model
// writes the size and the date with the system's locale, which is not the
// language the user chose in the window.

#include <QIdentityProxyModel>

namespace kolvan {

// Shows the "Size" of a file and its "Date Modified" with the default
// QLocale (set from the window's language); everything else, sorting
// included, as the file system model underneath gives it.
class TModelPlikow : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indeks, int rola) const override;
};

}  // namespace kolvan
