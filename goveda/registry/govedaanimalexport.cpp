/*
 * Writes the animals the list's query selects to a text file with semicolons between the values.
 * runAnimalExport() hands the dialog and AnimalExport to the shared run as template arguments;
 * AnimalExport::write() sets up the view and leaves the rows to the shared writer, which gets
 * exportLine() to make each line. The header and the line are separate lists of 28 columns that
 * must keep the same order.
 */
#include "govedaanimalexport.h"

#include "platform/core/clippedtext.h"
#include "platform/report/safefilename.h"
#include "animallist.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/registry/animalexport.h"
#include "families/cattle/registry/animalexportrun.h"

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using F = GRLA::Field;

// For text fields: the value is clipped and then passed through the shared column rule, which
// pictured values do not go through.
QString exportText(const QVariant &value)
{
    return cattle::AnimalExport::column(core::clipped(value.toString()));
}

// A value through its picture; one the picture shows as blanks only (no date,
// a zero left blank) is written empty.
QString exportPictured(const char *picture, const QVariant &value)
{
    // Trimming serves only the test for blanks; a value that shows something is returned just as
    // the picture formats it.
    const QString text = core::Picture::cached(QString::fromLatin1(picture)).format(value);
    return text.trimmed().isEmpty() ? QString() : text;
}

// Makes one line; the position in the list alone decides the column, so an added value needs its
// name at the same place in headerLine().
QString exportLine(const data::View &view, const data::ViewRow &row)
{
    auto g = [&](int field) { return view.value(row, AnimalView::Animal, field); };
    auto owner = [&](int field) { return view.value(row, AnimalView::Owner, field); };
    // Tests the key in the joined owner's record, not the animal's own number. If that number
    // matches no owner, ID_KVIRN is left empty instead of being formatted from a missing value,
    // while SH_VLASNIKA still shows the number held by the animal.
    const bool hasOwner = !owner(VLASNICI::Field::SH_VLASNIKA).toString().isEmpty();
    const QStringList values = {
        exportText(g(F::IDG)),
        hasOwner ? exportPictured("@n_6", owner(VLASNICI::Field::SHKVIRN)) : QString(),
        exportText(g(F::SH_VLASNIKA)),
        exportText(owner(VLASNICI::Field::IME)),
        exportText(g(F::TETOVIR_GR)),
        exportText(g(F::HB)),
        exportText(g(F::RB)),
        exportText(g(F::IME_GRLA)),
        exportPictured("@d6.", g(F::DATUM)),
        exportText(g(F::RASA)),
        exportText(g(F::KLASA)),
        exportText(g(F::STATUS)),
        exportText(g(F::OTAC)),
        exportText(g(F::TM)),
        exportText(g(F::IDM)),
        exportText(g(F::IDM2)),
        exportText(g(F::KNJIGA)),
        exportPictured("@n04b", g(F::GODREG)),
        exportPictured("@n_6", g(F::REGBR)),
        exportText(g(F::REGISTAR2)),
        exportPictured("@d6.", g(F::DATUM_T)),
        exportText(g(F::SH_MESTA)),
        exportText(view.value(row, AnimalView::Place, MESTA::Field::NAZIV)),
        exportPictured("@n1", g(F::JUNICA)),
        exportText(g(F::NACINIZLUCENJA)),
        exportPictured("@d6.", g(F::DATIM_IZLUCENJA)),
        exportPictured("@d6.", g(F::DATUMSMOTRE)),
        exportPictured("@n_5", g(F::RBNASMOTRI)),
    };
    return values.join(u';');
}

} // namespace

// Names the columns of exportLine() in its order, from IDG as ID_GRLA to RBNASMOTRI as
// RB_NA_SMOTRI.
QString AnimalExport::headerLine()
{
    return u"ID_GRLA;ID_KVIRN;SH_VLASNIKA;VLASNIK;TETOVIR;HB;RB;IME_GRLA;DATUM;RASA;KLASA;STATUS;OTAC;TM;"
           "IDM;IDM2;KNJIGA;GODREG;REGBR;REG_BR2;DATUM_T;SH_MESTA;MESTO;JUNICA;NacinIzlucenja;"
           "DATUM_IZL;DATUM_SMOTRE;RB_NA_SMOTRI"_s;
}

QString AnimalExport::defaultFileName(const QString &organisationName)
{
    // Made of characters every file system takes ("|" or "/" in the name become "_").
    return report::safeFileName(core::clipped(organisationName) + u"_Grla.txt"_s);
}

// Works on a view of its own, so the list's position and order are not touched; progress and
// cancelled are passed on to the shared writer.
data::Result AnimalExport::write(data::Session &session, const QString &path, const data::Condition &filter,
                                 const std::function<bool(int)> &progress, bool *cancelled)
{
    data::View view(session, GRLA::def());
    // The joins give the tables the indices that the filter's conditions use; without them a
    // condition on the owner (table 3) would have no table to refer to.
    joinAnimalViewTables(view);
    view.orderByKey(GRLA::Key::Po_Vlasniku);
    view.setFilter(filter);
    // The cattle:: prefix is needed: it names the shared writer, where a bare AnimalExport would
    // mean this class.
    return cattle::AnimalExport::write(view, path, headerLine(), &exportLine, progress, cancelled);
}

// The proposed file name is built from the setting NAZIVFIRME when the dialog is made.
ExportFileDialog::ExportFileDialog(QWidget *parent)
    : cattle::ExportFileDialog(
          {.defaultName = AnimalExport::defaultFileName(ui::AppState::instance().setting(u"NAZIVFIRME"_s)),
           .pickerTitle = u"Select A File"_s},
          parent)
{
}

// Nothing is said at the end; a stop, or a file that cannot be created or
// written, is told with the earlier file kept.
ui::ResponseCode runAnimalExport(ui::WindowController &caller, const data::Condition &filter)
{
    // Required by the shared run as its last argument; nothing here reads it afterwards.
    QString path;
    return cattle::runAnimalExportFile<ExportFileDialog, AnimalExport>(
        caller, filter, {.doneBeforeName = nullptr}, path);
}

} // namespace goveda
