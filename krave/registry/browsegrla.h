#pragma once
// The animal list "EVIDENCIJA GRLA": the organisation's animals in five tabs
// (identifier, tattoo, owner, register serial number, book), coloured by
// rule, narrowed by query-by-example over forty fields, with its totals
// counted by the database and the prints and exports of what it shows.

#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace krave {

class BrowseGrla : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit BrowseGrla(const ui::ProcedureCall &call);
    ~BrowseGrla() override;

    // The list's declaration (also what VidiGrlaBoks starts from).
    static ui::ListDeclaration animalDeclaration();

    QCheckBox *totalBox() const;
    // The totals as shown ("Ukupno:" ... "Gazdinstava:"), in that order.
    QList<qint64> shownTotals() const;
    QLabel *photo() const { return m_photo; }
    QPushButton *photoButton() const { return m_photoButton; }
    QString book() const { return m_book; }
    void setBook(const QString &book);

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    void updateBelow();

    QLabel *m_place = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_lactations = nullptr;
    QLabel *m_parity = nullptr;
    QLabel *m_photo = nullptr;
    QPushButton *m_photoButton = nullptr;
    QString m_book;
};

} // namespace krave
