#pragma once
// The young-stock form: one row of the young-stock register, in the variant
// of the list that calls it. The variants differ only in which code fields
// offer their picker (the breed always does); a code field without one is
// checked against its table only. On OK: the days from the insemination to
// the birth (0 when the insemination date is empty or after the birth), the
// owner's place, and the transfer mark (1 when the calf's identifier is in
// the animal register, whatever was ticked). "IZLUČENO" shows the culled
// calf's weight and delivery date.

#include "common/youngstock/animalfrombirth.h"

#include "platform/ui/form/formwindow.h"

namespace cattle {

struct YoungStockFormVariant
{
    QString ownerPicker = QString();   // "BrowseVLASNICI"; empty: the owner is checked only
    QString damPicker = QString();     // "VidiMajke"
    QString bookPicker = QString();    // "BrowseKnjige"
    QString breedPicker = QString();   // "BrowseRase"
    bool restoresLastRow = true;       // false: Ctrl+H puts back nothing of the last saved row
    // The calling list's range a new row takes, from the buffer the list reads
    // it from: the owner's code, the register book's or the dam's identifier.
    enum class Range { None, Owner, Book, Dam };
    Range range = Range::None;
};

// What the young-stock list, form and prints know of a program's tables, by
// their dictionary labels and the columns' roles; nothing is filled by default
// (Krave's and Goveda's: Podmlad, GRLA and its alias Majke, VLASNICI, MESTA,
// Sluzbe, Knjige, Rase). The young stock and the animals are the transfer's
// map. The further columns (the course, the weights, the grade, the show)
// are optional roles: a form, list or print leaves out what is left empty.
struct YoungStockTables
{
    common::BirthTables birth = {};
    QString dams = {};            // a second buffer on the animal table, the dam's look-up
    // The sex of a male, and where a dam's sex is found: a dam of that sex is
    // refused (`maleSex` empty: the dam's sex is not looked at). Goveda's
    // dams' buffer holds it (`animalSex`); Krave's animals keep none, so the
    // records of the dam's own birth give it: the calving whose calf she is
    // (`calvings`, by its calf's identifier `calvingCalf`, sex `calvingSex`)
    // and her young-stock row (`further.sex`); a male in either is refused.
    QString animalSex = {};
    QString maleSex = {};
    QString calvings = {};
    QString calvingCalf = {};
    QString calvingSex = {};
    QString owners = {};
    QString ownerCode = {};
    QString ownerName = {};
    QString ownerPlace = {};
    QString places = {};
    QString placeCode = {};
    QString placeName = {};
    QString placeOffice = {};
    QString offices = {};
    QString officeCode = {};
    QString officeName = {};
    QString books = {};
    QString bookCode = {};
    QString bookName = {};
    QString breeds = {};
    // The young stock's keys: by owner and tattoo, by register, by dam and birth.
    QString byOwner = {};
    QString byRegister = {};
    QString byDam = {};
    // A dead-born young animal: its status at birth is `deadBornValue`.
    QString deadBorn = {};
    QString deadBornValue = {};
    // The young stock's further roles the form computes.
    QString serviceDay = {};      // the day of the service that led to the birth
    QString daysCarried = {};     // the days from it to the birth
    QString entryDay = {};        // the day the row was entered
    // The calf's identifier on the institute's review.
    QString instituteIdentifierPicture = QStringLiteral("@s12");
    // The institute's review heads the calf's four columns (birth, name, sex,
    // sire) with "T e l e t a:" and puts "Br. spiska" under "R.br."; else
    // "T e l e t a:" heads the name alone and "Br. spiska" is a column of its own.
    bool instituteCalfOverFourColumns = false;
    // The dam's list shows the place of the calf's owner, not the place kept
    // on the calf's row.
    bool damListPlaceOfOwner = false;
    // The young stock's further columns, shown where they are filled.
    struct Further
    {
        QString parity = {};        // the dam's parity at the birth
        QString sex = {};
        QString course = {};        // the course of the birth
        QString weight = {};        // the birth weight
        QString weight120 = {};     // the weight at 120 days
        QString anomalies = {};
        QString other = {};
        QString grade = {};         // the overall grade
        QString showDay = {};       // the day of the show
        QString showScore = {};     // the show's score
        QString culledWeight = {};  // a culled young animal's weight
        QString deliveryDay = {};   // and the day it was delivered
        // The choices of the form's option groups: the status at birth (the
        // dead-born role's), the sex, the course and the grade.
        QStringList birthStatuses = {};
        QStringList sexes = {};
        QStringList courses = {};
        QStringList grades = {};
    } further = {};
    // The program's words that name its animals (Krave's and Goveda's in quotes).
    struct Texts
    {
        QString identifier = {};  // the identifier's caption ("IDG")
        QString name = {};        // the name's ("IME GRLA")
        QString transferred = {}; // the transfer mark's ("PRENETO U BAZU GRLA")
        QString transfer = {};    // the lists' transfer button ("PREBACI U EVIDENCIJU GRLA")
    } texts = {};
};

// Days from the insemination to the birth as the 16-bit field holds them: 0
// without an insemination date or with one after the birth.
int daysCarried(qint32 birth, qint32 insemination);

class YoungStockForm : public ui::FormWindow
{
public:
    YoungStockForm(const ui::ProcedureCall &call, YoungStockFormVariant variant, YoungStockTables tables);

    // The registration of a variant under its procedure name.
    static ui::ProcedureInfo procedure(const QString &name, const YoungStockFormVariant &variant,
                                       const YoungStockTables &tables);

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void onLookupCancelled(ui::FormField &field) override;
    void okPressed() override;
    bool validate() override;
    void afterOpen() override;

private:
    bool damIsFemale();
    const data::TableDef &def(const QString &label) const;
    int fieldNamed(const char *name) const;
    int fieldNamed(const QString &name) const;
    void showCulled(bool shown);

    YoungStockFormVariant m_variant;
    YoungStockTables m_tables;
    // The reads of OK's derived values (the owner's place, the transfer mark).
    data::Result m_derivedRead;
    ui::FormField *m_culled = nullptr;
    QList<ui::FormField *> m_culledFields;
};

} // namespace cattle
