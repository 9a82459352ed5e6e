#pragma once
// The pedigree sheets of every item of the order in the session's PEDO_N
// buffer (IzborOvce2PDF): one PDF file per sheep, or all of them on the
// printer when "Samo ispis listova na štampaču" is ticked; the box is clear
// whenever the window opens. The list's query lets a sheep through when it
// gives "1" or nothing; a sheet's own Cancel asks "Zaustavi kreiranje
// maticnih listova?".

#include "common/certificates/pdfrunwindow.h"

#include <functional>

class QCheckBox;

namespace data {
class Session;
}

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

class OrderSheetsWindow : public common::PdfRunWindow
{
    Q_OBJECT
public:
    // `write` makes the current sheep's sheet (the dispatched sheet unless a
    // test gives its own).
    using Writer = std::function<bool(bool printer, common::StopRequest &stop, QString *path, QString *error)>;
    OrderSheetsWindow(data::Session &session, const QString &query, QWidget *parent = nullptr, Writer writer = {});

    QCheckBox *printerBox() const { return m_printer; }

private:
    QCheckBox *m_printer = nullptr;
};

void registerOrderSheetProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
