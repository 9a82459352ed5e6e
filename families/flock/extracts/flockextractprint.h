#pragma once
// The small ruminants' Cyrillic extract of an owner line and its reprints, over
// flockextract.h. A program declares them with its tables, the words of its animals and
// its record buffers (`flockPrintProfile<T>`):
//
// - `FlockExtractPrint`: IspisIzvodaNalog (the owner's extract) and IspisDopunaNalog (the
//   animals marked for the supplement, each with the show ordinal of the extract year).
//   After "Da" the rows are sent under the code of the order, the day and the clock once
//   the output is chosen, before the pages, so that every foot carries the code really
//   sent; the code and the counts reach the line in the same transaction. A print after
//   "Ne" empties the line's code and counts.
// - `FlockByCodePrint`: IspisIzvodaPoKodu1 (the central rows of the line's code),
//   IspisKopijeIzvodaKod (their certified copy), each writing the file of the animals'
//   identifiers; IspisIzvodaPoKoduSvi (every line of the order under its own code, each
//   owner on pages of his own numbered from 1).
// - `FlockInternalExtractPrint`: IzvodOvce and DopunaIzvodaO, the working print of the
//   owner in the owners' buffer; nothing is sent.

#include "flockextract.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>

class QWidget;
namespace ui { class ProcedureRegistry; }

namespace flock::extracts {

// The words of the program's animals on the Cyrillic form and its files.
struct FlockPrintTexts
{
    QString herdBookAnimals;          // under "Број из ГМЕ": "оваца"
    QString youngOnes;                // under "Број" / "регистра": "јагњади"
    QString births;                   // under "Датум посл.": "јагњења"
    QString countedAnimals;           // after "ЗА" and the count: "ГРЛА ОВАЦА"
    QString internalSupplementMark;   // the working supplement's mark
    QString extractProgress;          // the order line's print's progress title
    QString idFileSuffix;             // " OVCE.txt"
    bool idFileByOwnerCode = false;   // the file and its first line name the owner's code, else his name
    QString idFolder;                 // under the data root: "c:\\tolvenk\\"
    bool scanCopyWholeOrder = false;  // the whole order's PDF as page images at 200 dpi
    bool showOrganisation = false;    // the working extract's show ordinal followed by the show's organisation
    bool extractAsksWithExclamation = false;  // the order line's extract asks its final version with the exclamation icon
    QString runningNumberPicture = QStringLiteral("@n05");  // the animal's running number: "00001", or "@n5" "    1"
    // The supplement's central rows carry the animal's show ordinal as it stands, not the
    // extract year's that the supplement prints.
    bool supplementSendsCurrentShow = false;
    // A column of a print that declares its own: its left edge, its heading's lines, the
    // values it prints one under the other (RB, DEO, HBRB, ACS, TETOVIR, POL, RASA,
    // REGISTAR, DATUM, RBSMOTRA, POSLEDNJID, TETOVIR_O, HBOCA, O_ID, TETOVIR_M, HBMAJKE,
    // M_ID, HID, HIDADRESA, HIDMESTO; the working print's SMOTRA, OTAC, MAJKA), their
    // picture (empty: the running number's) and the group heading it stands under.
    struct Column
    {
        enum class Group { Animal, Parents, Holding };
        double x = 0;
        QStringList heading;
        QStringList fields;
        QString picture;
        Group group = Group::Animal;
    };
    // The working print's own columns, one line an animal, left to right; empty: those of
    // the order line's extract.
    QList<Column> workingColumns = {};
    // The prints by code's own columns, left to right; empty: those of the order line's extract.
    QList<Column> byCodeColumns = {};
};

// What the prints read of the order and write of its line in the record buffers.
struct FlockOrderState
{
    qint32 number = 0, date = 0, cutOff = 0;
    QString description;
};
struct FlockLineState
{
    QString owner, code;
    int animals = 0, partB = 0, others = 0;
};

struct FlockPrintProfile
{
    const FlockExtractTables *tables = nullptr;
    FlockPrintTexts texts;
    std::function<FlockOrderState(data::Session &)> order;
    std::function<FlockLineState(data::Session &)> line;
    std::function<void(data::Session &, const FlockLineState &)> setLine;
    // The owner in the owners' buffer, and the name of `owner` fetched into it.
    std::function<QString(data::Session &)> bufferedOwner;
    std::function<QString(data::Session &, const QString &owner)> ownerName;
};

// `T` names the program's IZVNAL, IZVSTAV and VLASNICI record types (the flock's shared
// layout); the profile keeps `tables` and is held by the caller for the program's life.
template<class T>
FlockPrintProfile flockPrintProfile(const FlockExtractTables &tables, FlockPrintTexts texts)
{
    using Order = typename T::IZVNAL;
    using Line = typename T::IZVSTAV;
    using Owner = typename T::VLASNICI;
    FlockPrintProfile p;
    p.tables = &tables;
    p.texts = std::move(texts);
    p.order = [](data::Session &s) {
        const Order &o = s.record<Order>();
        return FlockOrderState{o.BROJ, o.DATUM, o.DODATUMA, o.OPIS};
    };
    p.line = [](data::Session &s) {
        const Line &l = s.record<Line>();
        return FlockLineState{l.SH_VLASNIKA, l.KOD, l.BROJ_GRLA, l.UKUPNO_B, l.UKUPNO_C};
    };
    p.setLine = [](data::Session &s, const FlockLineState &state) {
        Line &l = s.record<Line>();
        l.KOD = state.code;
        l.BROJ_GRLA = qint16(state.animals);
        l.UKUPNO_B = qint16(state.partB);
        l.UKUPNO_C = qint16(state.others);
    };
    p.bufferedOwner = [](data::Session &s) { return QString(s.record<Owner>().SH_VLASNIKA); };
    p.ownerName = [](data::Session &s, const QString &owner) {
        Owner &v = s.record<Owner>();
        v.SH_VLASNIKA = owner;
        auto &access = s.access<Owner>();
        return access.open() && access.fetch(Owner::Key::PO_SHVLASNIKA) ? QString(v.IME).trimmed() : QString();
    };
    return p;
}

// The order line's extract or supplement, sent after "Da".
class FlockExtractPrint : public report::ReportController
{
public:
    FlockExtractPrint(data::Session &session, const FlockPrintProfile &profile, bool supplement, QWidget *parent);
    ~FlockExtractPrint() override;

    bool startup() override;
    bool startReport(report::ReportEngine &engine) override;
    void shutdown() override;

    // The code sent under, the failure text, or empty.
    QString code() const { return m_code; }

private:
    struct Parts;
    FlockExtractPrint(data::Session &session, const FlockPrintProfile &profile, bool supplement, QWidget *parent,
                      std::unique_ptr<Parts> parts);

    data::Session &m_session;
    const FlockPrintProfile &m_profile;
    bool m_supplement;
    QWidget *m_parent;
    std::unique_ptr<Parts> m_parts;
    bool m_unread = false;
    bool m_send = false;
    bool m_tried = false;
    bool m_sent = false;
    int m_rows = 0;
    QString m_code;
    QString m_keptCode;      // the code the owner's line was sent under before
    int m_keptAnimals = 0;
};

enum class ByCode { Central, Certified, WholeOrder };

class FlockByCodePrint : public report::ReportController
{
public:
    FlockByCodePrint(data::Session &session, const FlockPrintProfile &profile, ByCode kind, QWidget *parent);
    ~FlockByCodePrint() override;

    bool startup() override;
    void shutdown() override;

    // The identifiers' file written at the end (empty for the whole order).
    QString idFile() const { return m_idFile; }
    // The whole order by the owner's code, else by his name.
    void setByOwnerCode(bool on) { m_byCode = on; }
    // The identifiers' file's folder in place of the profile's.
    void setIdFolder(const QString &folder) { m_idFolder = folder; }

private:
    struct Parts;
    FlockByCodePrint(data::Session &session, const FlockPrintProfile &profile, ByCode kind, QWidget *parent,
                     std::unique_ptr<Parts> parts);

    data::Session &m_session;
    const FlockPrintProfile &m_profile;
    ByCode m_kind;
    QWidget *m_parent;
    std::unique_ptr<Parts> m_parts;
    QString m_idFile;
    bool m_read = false;
    bool m_byCode = false;
    QStringList m_ids;
    QString m_idFolder;
};

// The working print of the owner in the owners' buffer: the extract's animals, or those
// marked for the supplement (their parents and last births found by tattoo within the
// owner first).
class FlockInternalExtractPrint : public report::ReportController
{
public:
    FlockInternalExtractPrint(data::Session &session, const FlockPrintProfile &profile, bool supplement, QWidget *parent);
    ~FlockInternalExtractPrint() override;

    bool startup() override;

private:
    struct Parts;
    FlockInternalExtractPrint(data::Session &session, const FlockPrintProfile &profile, bool supplement, QWidget *parent,
                              std::unique_ptr<Parts> parts);

    data::Session &m_session;
    const FlockPrintProfile &m_profile;
    bool m_supplement;
    QWidget *m_parent;
    std::unique_ptr<Parts> m_parts;
};

// The folder of the identifiers' files under the data root.
QString flockIdFileFolder(const FlockPrintProfile &profile);

// IspisIzvodaNalog, IspisDopunaNalog, IzvodOvce, DopunaIzvodaO, IspisIzvodaPoKodu1,
// IspisKopijeIzvodaKod and IspisIzvodaPoKoduSvi (after the sort choice and IzborBrojaKopija).
void registerFlockExtractPrints(ui::ProcedureRegistry &registry, const FlockPrintProfile &profile);

} // namespace flock::extracts
