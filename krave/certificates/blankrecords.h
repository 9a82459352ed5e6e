#pragma once
// The blank show commission records ("KOMISIJSKI ZAPISNIK") of one place and
// breed group: a row per animal with what the register holds and empty boxes
// for the commission's scores, an owner's block after each owner's rows.

#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {
class Result;
class Session;
}

namespace krave {

struct BlankRecordKind
{
    enum class Breed { Simmental, HolsteinFriesian, Other };
    enum class Animals { All, Heifers, Cows };
    Breed breed = Breed::Other;
    Animals animals = Animals::All;

    // BlankoSIM, BlankoHF_J, BlankoOst_K ...
    QString procedureName() const;
};

struct BlankRecordValues
{
    QString place;              // MES:SH_MESTA of the place
    qint32 showDate = 0;        // DANAS; 0: each place's own show date
    bool scores = false;        // IDUOCENE: the recorded scores pre-printed
    QString organisation, address, town;   // NAZIVFIRME, ADRESA, MESTO
    QString owner = QString();  // VLA:SH_VLASNIKA: one owner's animals in place of a place's
};

// The rows of the form, in print order (owner, four-digit number, ID); none,
// with the first failure in `failed`, when a read failed.
QList<report::Row> blankRecordRows(data::Session &session, const BlankRecordKind &kind, const BlankRecordValues &values,
                                   data::Result *failed = nullptr);
// What a form whose rows were not all read tells: nothing printed, what to
// do, the engine's words after.
QString unreadBlankRecordText(const data::Result &failed);
// Where the values stand: the place's record or an owner's working record.
enum class BlankRecordLayout { Place, Owner };

report::ReportDefinition blankRecordDefinition(const BlankRecordKind &kind,
                                               BlankRecordLayout layout = BlankRecordLayout::Place);
// The procedure of one owner's record (BlankoSIM_V, BlankoHF_KV, BlankoOst_JV ...).
QString ownerBlankRecordName(const BlankRecordKind &kind);

// The forms a breed text chooses: Simmental when it contains "SIM", then
// Holstein-Friesian when it contains "HF", the other breeds when neither.
QList<BlankRecordKind::Breed> blankRecordBreeds(const QString &breed);

} // namespace krave
