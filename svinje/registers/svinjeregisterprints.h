#pragma once
// The three litter registers printed in Cyrillic over the data in Latin: one
// frame (the organisation at the top left, the book, the title and the
// period, the regional office of the page's first litter, the ruled column
// headings, the signature of the basic breeding organisation after the last
// litter) and each register's columns, order and selection as data.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class ReportDefinition; class ViewReport; struct ColumnReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

enum class PrintedRegister { Farrowings, Piglets, Weanings };

struct RegisterPrintSelection
{
    PrintedRegister kind = PrintedRegister::Farrowings;
    bool newer = false;   // by date, numbered or not; else the numbered ones in register order
    QString book = QString(), bookName = QString();
    qint32 from = 0, to = 0;
    QString query = QString();   // the list's query, taken once
    // Not empty: the farrowings of this owner's sows in the period, in
    // `order` (one of ownerRegisterOrders()), with the owner's breeder code
    // and the regional office as the opener left them; the book is not asked.
    QString owner = QString(), ownerCode = QString(), serviceName = QString(), order = QString();
};

// The frame's bands over a register's columns `width` mm wide: margins of
// 6 mm, the column titles in 7 points, rows of 6 mm and a footer of 6 mm; the
// columns ruled between the lines across at `top` and `bottom`, the narrow
// columns' titles in smaller type, the detail in small type over a rule, and
// the signature block after the last record. With `ruledRows` the columns'
// rules run through every record's line too.
report::ReportDefinition registerFrame(report::ColumnReport layout, double width, double top, double bottom,
                                        bool ruledRows = false);

// "PO DATUMU", "PO TETOVIRU M", "PO TETOVIRU O", "PO BROJU REGISTRA".
QStringList ownerRegisterOrders();

std::unique_ptr<report::ViewReport> registerPrint(data::Session &session, const RegisterPrintSelection &selection);

// IspisRegistra, IspisRegistraNov and the same pair for Pras and Zal, over
// the book in the book buffer and the program's period; IspisRegistraVlas,
// the owner's in the owner buffer after the order is chosen; each with the
// copies last chosen.
void registerRegisterPrints(ui::ProcedureRegistry &registry);

} // namespace svinje
