#pragma once
// The flock register's culled animals of a period (`SpisakIzlucenih`): the
// program's period dialog, then the animals culled in the period (both days
// included, a culling day above 0) whose owner and owner's place exist, built
// into the work table by twelve marked statements (each one's failure told
// as its error code, its mark and the driver's text, the rest still run):
// the females' lambings (single births one each, twins two rows for one,
// then three and four), the live, dead and defective lambs of the males (as
// sires) and of the females (as dams), the females' last lambing; an animal
// sold in the period at most 30 days before it was culled (or after) leaves
// the list. The list counts its rows; its "&ISPIS" hands the list's query to
// the program's print. The work table is dropped when the window closes.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace data {
class Session;
struct TableDef;
class View;
}
namespace report {
class ViewReport;
}
namespace ui {
class ListDeclaration;
class ProcedureRegistry;
}

namespace flock {

struct FlockProfile;

// What a program's culled list reads besides its flock profile. The work
// table is laid out as the small ruminants' culled list (ID, HBRB, DATUMR,
// DATUMI, DATUM_PJ, RB_JAG, RAZLOG_I, RAZLOG_S, UBJ, UBZ, BMJ, BJA, VLASNIK,
// MESTO, TETOVIR, SH_VLASNIKA, POL, REDBR).
struct CulledFlockDeclaration
{
    const FlockProfile *flock = nullptr;
    const data::TableDef *work = nullptr;
    QString workName;                  // its name while the window is open
    const data::TableDef *sales = nullptr;   // the sold animals: their identifier and sale day
    int saleAnimal = -1, saleDay = -1;
    int cullingCause = -1;             // the animal's culling cause (text)
    int herdbook = -1;                 // the herd-book number the list shows
    int placeName = -1;                // the place's name
    int birthUse = -1, birthDefect = -1;   // a lamb's use and defect in the births
    QString deadUse;                   // the use of a lamb that died
    QString defectMark;                // the defect text of a lamb with a defect
    QString periodDialog;              // asked first; not completed: no list
    QString title;
    QString countPicture;              // the count of rows
    QString printButton, print;        // the print's button and procedure
    // The list's columns, orders and query over the work table (index 0).
    std::function<void(ui::ListDeclaration &)> columns;
    // The print (culledFlockPrint): its joins of the work table for the
    // query (the owner, the owner's place, the animal), the headings of the
    // last birth's day ("... after", over the births' word) and of the
    // birth's ordinal.
    std::function<void(data::View &)> printJoins = {};
    QStringList printLastBirthHeading = {};
    QString printBirthOrdinalHeading = {};
    // The page number in the footer, after the desktop's short date and time.
    QString printPagePicture = QStringLiteral("@n3");
};

// Builds the work table for the period; each failed step's error code, mark
// and engine's words ("19#A <words>"), in order, or only the engine's words
// when the work table could not be made. A failed step does not stop the steps after it.
// `beforeStep`, when given, is called before the work table is made and before
// each of its twelve statements (the progress window's bar moves by it).
QStringList fillCulledFlock(data::Session &session, const CulledFlockDeclaration &declaration, qint32 from, qint32 to,
                            const std::function<void()> &beforeStep = {});

// The culled list printed in Cyrillic, landscape, in the order of culling day
// and identifier (the work table's second key), narrowed by `query`, its lines
// numbered; the period and the organisation's name of the process in force.
std::unique_ptr<report::ViewReport> culledFlockPrint(data::Session &session, const CulledFlockDeclaration &declaration,
                                                     const QString &query);
// `name` prints the calling list's work table with the query it handed over.
void registerCulledFlockPrint(ui::ProcedureRegistry &registry, const QString &name,
                              const CulledFlockDeclaration &declaration);

void registerCulledFlockList(ui::ProcedureRegistry &registry, const QString &name,
                             const CulledFlockDeclaration &declaration);

// The list SpisakIzlucenih and its print IspisIzlucenih, as both flock programs name them.
void registerCulledFlock(ui::ProcedureRegistry &registry, const CulledFlockDeclaration &declaration);

} // namespace flock
